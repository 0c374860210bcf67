#pragma once

#include <string>
#include <string_view>

#include "richtext/model/text_header.h"

// Turns the characters of a plain text, handed over in UTF-8, into the bytes of the encoding its
// file came in: UTF-8 as it is, UTF-16 in the file's byte order, or the page or set a web page
// declared. A character the declared page lacks is written as the page's own markup writes it, a
// numeric character reference, which every browser shows as the character. The active code page's
// bytes are no Unicode: the writer hands those on as they are.
class TTextFileEncoder {
 public:
  TTextFileEncoder() = default;
  explicit TTextFileEncoder(const TTextEncoding& encoding) : Encoding_(encoding) {}

  // Whether the file's characters are written from UTF-8 (every encoding but the active page's).
  bool TakesUtf8() const { return Encoding_.Kind != TTextEncoding::TKind::ActivePage; }
  // The byte-order mark the file begins with; empty where it has none.
  std::string_view Mark() const;
  std::string Encode(std::string_view utf8) const;
  // What ends a line of the file, in its encoding.
  std::string LineEnd() const;

 private:
  void AppendInDeclaredPage(std::string& out, char32_t codePoint) const;

  TTextEncoding Encoding_;
};
