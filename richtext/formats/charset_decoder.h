#pragma once

#include <cstdint>
#include <string_view>

#include "base/code_page_tables.h"

class TDoubleByteCodePage;

// Turns text in the character set a file declares into Unicode characters, one input byte at a
// time; the reader then places each character in a code page of the document. A byte that is no
// valid UTF-8 becomes "?" and marks the text as lossy, so that a reader does not answer it read as a
// whole; so does a character the reader finds no code page for (MarkLossy). The byte-order mark
// (U+FEFF) gives nothing.
class TCharsetDecoder {
 public:
  // A declared name ("utf-8", "windows-1251", "iso-8859-7", "koi8-r", and the East Asian double-byte
  // sets such as "shift_jis", "gbk", "euc-kr" and "big5", in any case); false, with the character set
  // unchanged, for a name it does not know.
  bool SetCharsetName(std::string_view name);
  // A Windows code page by its number (874, 1250 to 1258); any other number leaves the bytes as they
  // are, in the active code page.
  void SetCodePage(int codePage);
  // The active code page's byte for a Unicode character; false, with "?", where the page lacks it.
  static bool ByteOf(char32_t codePoint, std::uint8_t& out);
  // Back to bytes of the active code page.
  void Reset() { *this = {}; }

  // The bytes are the active code page's own: each is the document's byte for its character.
  bool Transparent() const;
  bool IsUtf8() const { return Utf8_; }
  // The Windows page (single- or double-byte) the bytes are in; 0 for UTF-8, another set, or the
  // active page taken as it is.
  int WindowsPage() const { return Utf8_ || (Wide_ == nullptr && High_ == nullptr) ? 0 : CodePage_; }
  // The set the bytes are in where it is no Windows page ("koi8-r"); null otherwise.
  const THighHalf* NamedSet() const { return Utf8_ || CodePage_ != 0 ? nullptr : High_; }
  // Takes one byte of the text; true, with `out` set, when it completes a character.
  bool Feed(std::uint8_t byte, char32_t& out);
  bool Lossy() const { return Lossy_; }
  // The text, or a stretch of it, has ended: a sequence it ended inside is lost.
  void Finish() {
    if (Needed_ > 0) Lossy_ = true;
    Needed_ = 0;
  }
  void MarkLossy() { Lossy_ = true; }

 private:
  bool FeedUtf8(std::uint8_t byte, char32_t& out);
  bool FeedDoubleByte(std::uint8_t byte, char32_t& out);

  bool Utf8_ = false;
  int CodePage_ = 0;                           // the Windows page the high half is, 0 for another set
  const THighHalf* High_ = nullptr;            // null: the active code page
  const TDoubleByteCodePage* Wide_ = nullptr;  // a double-byte set, whose pending lead is Pending_
  char32_t Pending_ = 0;
  char32_t Least_ = 0;  // the smallest character the pending sequence may stand for
  int Needed_ = 0;      // continuation bytes still to come
  bool Lossy_ = false;
};

// How a page names its character set: "charset=utf-8" in a meta tag or its content type,
// "encoding='utf-8'" in the XML declaration.

// The value after "name=" in a declaration, without quotes; empty where the name is not there.
std::string_view DeclaredValue(std::string_view text, std::string_view name);

// The character set the head of a text declares where the text is a page: an XML declaration at
// its start, else the first meta tag that names one. Empty for text that is no page or names none.
std::string_view PageCharsetDeclaration(std::string_view head);
