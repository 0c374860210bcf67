#pragma once

#include <cstdint>
#include <string_view>

class TStream;

// Tells text in UTF-8 from text in a code page, for files that do not say which they are. Text of
// a code page with letters above 127 is almost never well-formed UTF-8, while UTF-8 always is; text
// of ASCII alone reads the same either way and counts as no UTF-8, so that it stays in the code page.
class TUtf8Check {
 public:
  // Takes the next byte; false once the bytes so far are no UTF-8.
  bool Feed(std::uint8_t byte);
  // The bytes so far are whole UTF-8 characters, some of them above 127.
  bool IsUtf8Text() const { return Valid_ && Needed_ == 0 && SawMultiByte_; }

 private:
  bool Valid_ = true;
  bool SawMultiByte_ = false;
  int Needed_ = 0;        // continuation bytes still to come
  std::uint8_t Low_ = 0;  // the range of the next continuation byte, narrower after some leads
  std::uint8_t High_ = 0;
};

// Whether the bytes are UTF-8 text with letters above 127.
bool IsUtf8Text(std::string_view bytes);
// Whether the stream holds such text from its position on, up to its end or to a byte 0 where
// `zeroEnds` (a page ends at one); the position is where it was. Reads each byte once, and stops
// at the first one that is no UTF-8.
bool StreamHoldsUtf8Text(TStream& stream, bool zeroEnds);
