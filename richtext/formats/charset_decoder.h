#pragma once

#include <cstdint>
#include <string_view>

// Turns text in the character set a file declares into bytes of the active code page, one input
// byte at a time. A character the code page lacks becomes "?", and so does a byte that is no valid
// UTF-8; either marks the text as lossy, so that a reader does not answer it read as a whole. The
// byte-order mark (U+FEFF) gives nothing.
class TCharsetDecoder {
 public:
  enum TCharset : std::uint8_t { csActive, csUtf8, csWestern, csCyrillic };

  // The character set a declared name stands for ("utf-8", "windows-1251", "iso-8859-1", in any
  // case); csActive for a name it does not know, whose bytes are taken as they are.
  static TCharset FromName(std::string_view name);
  // The active code page's byte for a Unicode character; false, with "?", where the page lacks it.
  static bool ByteOf(char32_t codePoint, std::uint8_t& out);

  TCharset Charset() const { return Charset_; }
  void SetCharset(TCharset charset);
  // Takes one byte of the text; true, with `out` set, when it completes a character.
  bool Feed(std::uint8_t byte, std::uint8_t& out);
  // Takes a character its reader decoded itself (an escape); true, with `out` set, unless it names
  // nothing.
  bool FeedCodePoint(char32_t codePoint, std::uint8_t& out);
  bool Lossy() const { return Lossy_; }

 private:
  bool FeedUtf8(std::uint8_t byte, std::uint8_t& out);

  TCharset Charset_ = csActive;
  char32_t Pending_ = 0;
  char32_t Least_ = 0;  // the smallest character the pending sequence may stand for
  int Needed_ = 0;      // continuation bytes still to come
  bool Lossy_ = false;
};
