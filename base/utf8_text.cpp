#include "base/utf8_text.h"

#include <array>

#include "base/stream.h"

namespace {

constexpr std::size_t kScanChunk = 4096;
constexpr std::uint8_t kContinuationLow = 0x80;
constexpr std::uint8_t kContinuationHigh = 0xBF;

}  // namespace

// The well-formed sequences as the Unicode standard lists them: no overlong form, no surrogate,
// nothing beyond U+10FFFF.
bool TUtf8Check::Feed(std::uint8_t byte) {
  if (!Valid_) return false;
  if (Needed_ > 0) {
    if (byte < Low_ || byte > High_) {
      Valid_ = false;
      return false;
    }
    --Needed_;
    Low_ = kContinuationLow;
    High_ = kContinuationHigh;
    return true;
  }
  if (byte < 0x80) return true;
  SawMultiByte_ = true;
  Low_ = kContinuationLow;
  High_ = kContinuationHigh;
  if (byte >= 0xC2 && byte <= 0xDF) {
    Needed_ = 1;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    Needed_ = 2;
    if (byte == 0xE0) Low_ = 0xA0;
    if (byte == 0xED) High_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    Needed_ = 3;
    if (byte == 0xF0) Low_ = 0x90;
    if (byte == 0xF4) High_ = 0x8F;
  } else {
    Valid_ = false;
  }
  return Valid_;
}

bool IsUtf8Text(std::string_view bytes) {
  TUtf8Check check;
  for (const char c : bytes)
    if (!check.Feed(static_cast<std::uint8_t>(c))) return false;
  return check.IsUtf8Text();
}

bool StreamHoldsUtf8Text(TStream& stream, bool zeroEnds) {
  const std::int64_t start = stream.Position();
  TUtf8Check check;
  std::array<std::uint8_t, kScanChunk> chunk{};
  bool ended = false;
  bool valid = true;
  while (valid && !ended) {
    const std::size_t got = stream.Read(chunk.data(), chunk.size());
    ended = got == 0;
    for (std::size_t i = 0; i < got && valid; ++i) {
      if (zeroEnds && chunk[i] == 0) {
        ended = true;
        break;
      }
      valid = check.Feed(chunk[i]);
    }
  }
  stream.SetPosition(start);
  return valid && check.IsUtf8Text();
}
