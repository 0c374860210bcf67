#pragma once

// Chinese, Japanese and Korean lines, and a document in double-byte mode to read them into.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/format_io.h"
#include "tests/support/richtext/model_invariants.h"

namespace east_asian_lines {

struct TEastAsianLine {
  const char* Script;
  const char* Text;
  int LanguageId;        // as RTF's \langfe names it
  const char* Language;  // as HTML's lang names it
  int Charset;           // of the font its letters need
};

inline constexpr TEastAsianLine kLines[] = {
    {"Japanese", "日本語のテキスト、ｶﾀｶﾅ", 1041, "ja", 128},
    {"Simplified Chinese", "简体中文的文本", 2052, "zh-CN", 134},
    {"Traditional Chinese", "繁體中文的文本", 1028, "zh-TW", 136},
    {"Korean", "한국어 글과 漢字", 1042, "ko", 129},
};

// Reads into a document in double-byte mode whose first font is "Arial".
template <class TReader>
std::uint8_t ReadEastAsian(TWPRTFText& doc, std::string_view text) {
  doc.DBCSMode = wpdb_Enabled;
  doc.Header.AddFontName("Arial");
  TReader reader;
  const std::uint8_t result = ReadDocument(doc, reader, text);
  EXPECT_EQ(CheckModelInvariants(doc), "");
  return result;
}

// Every byte above ASCII of the paragraph stands in a font of the character set, and of the name
// where one is given.
inline void ExpectParagraphCharset(const TWPRTFText& doc, const TParagraph& par, int charset,
                                   std::string_view name = {}) {
  for (const TLine* line = par.FirstLine; line != nullptr; line = line->Next)
    for (int i = 0; i < line->Length; ++i) {
      if (static_cast<unsigned char>(line->Text[i]) < 0x80) continue;
      const TFontEntry& font = doc.Header.Font(line->Attrs[i].Font);
      if (!name.empty()) {
        EXPECT_EQ(font.Name, name);
      }
      EXPECT_EQ(font.Charset, charset) << "byte " << i;
    }
}

inline void ExpectCharset(const TWPRTFText& doc, int charset, std::string_view name = {}) {
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    ExpectParagraphCharset(doc, *par, charset, name);
}

}  // namespace east_asian_lines
