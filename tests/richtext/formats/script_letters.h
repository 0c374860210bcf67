#pragma once

// Text in several scripts as a document holds it (each run in the code page of its font's character
// set) and as tests write it (UTF-8).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "base/double_byte_code_page.h"
#include "common/unicode_text.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/wprtf_text.h"

namespace script_letters {

// The visible letters of each paragraph in UTF-8, paragraphs separated by "/".
inline std::string Letters(const TWPRTFText& doc) {
  std::string out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (par != doc.FirstPar) out += '/';
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        const TAttr* attr = line->Attrs ? &line->Attrs[i] : nullptr;
        if (attr != nullptr && (attr->Style & afsHidden)) continue;
        const int charset = attr != nullptr ? doc.Header.Font(attr->Font).Charset : -1;
        if (const TDoubleByteCodePage* wide =
                TDoubleByteCodePage::Find(DoubleByteCodePageOfCharset(charset))) {
          const int size =
              wide->IsLeadByte(static_cast<unsigned char>(line->Text[i])) && i + 1 < line->Length ? 2 : 1;
          out += wide->ToUtf8(std::string_view(&line->Text[i], static_cast<std::size_t>(size)));
          i += size - 1;
          continue;
        }
        if (const char16_t own = OwnNoBreakCharacter(line->Text[i]); own != 0) {
          AppendUtf8(out, own);
          continue;
        }
        const TCodePage* page = attr != nullptr ? TCodePage::Find(CodePageOfCharset(charset)) : nullptr;
        out += (page != nullptr ? *page : ActiveCodePage()).ToUtf8(std::string_view(&line->Text[i], 1));
      }
  }
  return out;
}

// The lines of LibreOffice's UTF-8 text, without its byte-order mark and blank lines.
inline std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The letters of each paragraph that has any.
inline std::vector<std::string> LetterLines(const TWPRTFText& doc) {
  std::vector<std::string> lines;
  const std::string letters = Letters(doc);
  std::size_t start = 0;
  while (start <= letters.size()) {
    const std::size_t end = std::min(letters.find('/', start), letters.size());
    if (end > start) lines.push_back(letters.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// "\uN?" for every character above ASCII, as RTF writers give them.
inline std::string RtfEscaped(std::string_view utf8) {
  std::string out;
  for (const char16_t u : DecodeUtf8(utf8).value_or(u"<bad test text>")) {
    if (u < 0x80)
      out += static_cast<char>(u);
    else
      out += "\\u" + std::to_string(u > 0x7FFF ? static_cast<int>(u) - 0x10000 : static_cast<int>(u)) + "?";
  }
  return out;
}

// Lines of every script a single-byte Windows code page holds, with the page each script's letters
// are in.
struct TScriptLine {
  const char* Script;
  const char* Text;
  int Charset;  // of the font its letters need
};

inline constexpr TScriptLine kScriptLines[] = {
    {"Greek", "Αθήνα και Ελλάδα", 161},
    {"Cyrillic", "Москва и Київ", 204},
    {"Central European", "Łódź, Dvořák", 238},
    {"Turkish", "İstanbul ağı", 162},
    {"Hebrew", "שלום עולם", 177},
    {"Arabic", "مرحبا بالعالم", 178},
    {"Baltic", "Lietuvių kalba", 186},
    {"Vietnamese", "Ưu đãi Ơn", 163},
    {"Thai", "สวัสดี", 222},
};

}  // namespace script_letters
