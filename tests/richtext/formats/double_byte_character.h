#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"
#include "base/double_byte_code_page.h"
#include "richtext/formats/script_fonts.h"
#include "richtext/model/wprtf_text.h"

// A letter of a font whose text is in a double-byte page, in UTF-8, and the bytes it takes.
struct TDoubleByteLetter {
  std::string Utf8;
  int Length = 1;
};

// The letter at `i` of a line of a document in double-byte mode, where the run's font holds its text
// in a double-byte page and the byte there is not ASCII: a lead byte and the next byte of the same
// font are one letter (with `intoNextRecord` also where that byte opens the paragraph's next line
// record, which the layout and the plain-text writer join), unless that byte is a footnote's mark,
// which stands for the note and is no letter's half; any other byte stands alone, and bytes that
// stand for nothing are "?", as the page reads them. Empty for any other byte. Word comparisons
// take a pair as one letter: its bytes depend on the page a reader chose for it, and its trail byte
// may look like a blank.
inline TDoubleByteLetter DoubleByteLetterAt(const TWPRTFText& doc, const TLine& line, int i,
                                            bool intoNextRecord = false) {
  const char* at = line.Text.get() + i;
  if (!line.Attrs || static_cast<unsigned char>(*at) < 0x80) return {};
  const std::uint8_t font = line.Attrs[i].Font;
  const TDoubleByteCodePage* page = DoubleBytePageOfFont(doc, font);
  if (page == nullptr) return {};
  if (!page->IsLeadByte(static_cast<unsigned char>(*at))) return {page->ToUtf8(std::string_view(at, 1)), 1};
  const auto partner = [font](const TAttr& attr) {
    return attr.Font == font && !(attr.Style & afsIsFootnote);
  };
  if (i + 1 < line.Length) {
    if (partner(line.Attrs[i + 1])) return {page->ToUtf8(std::string_view(at, 2)), 2};
  } else if (const TLine* next = line.Next; intoNextRecord && next != nullptr && next->Length > 0 &&
                                            next->Attrs && partner(next->Attrs[0])) {
    const char pair[2] = {*at, next->Text[0]};
    return {page->ToUtf8(std::string_view(pair, 2)), 2};
  }
  return {page->ToUtf8(std::string_view(at, 1)), 1};
}

// A byte that is a character of its own, in UTF-8, taken in the code page of its run's font (the
// system's page where the font names none): a round trip may keep a letter in another font's page.
inline std::string SingleByteLetter(const TWPRTFText& doc, const TAttr* attr, char c) {
  const TCodePage* page =
      attr != nullptr ? TCodePage::Find(CodePageOfCharset(doc.Header.Font(attr->Font).Charset)) : nullptr;
  return (page != nullptr ? *page : ActiveCodePage()).ToUtf8(std::string_view(&c, 1));
}
