#pragma once

// Text in several scripts as a document holds it (each run in the code page of its font's character
// set) and as tests write it (UTF-8).
#include <string>
#include <string_view>

#include "base/code_page.h"
#include "common/unicode_text.h"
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
        const TCodePage* page = attr != nullptr
                                    ? TCodePage::Find(CodePageOfCharset(doc.Header.Font(attr->Font).Charset))
                                    : nullptr;
        out += (page != nullptr ? *page : ActiveCodePage()).ToUtf8(std::string_view(&line->Text[i], 1));
      }
  }
  return out;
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
