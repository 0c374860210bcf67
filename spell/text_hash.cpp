#include "spell/text_hash.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::int32_t, 24> kHashSizes = {
    251,      509,      1021,     2039,      4093,      8191,      16381,      32749,
    65521,    131071,   262139,   524287,    1048573,   2097143,   4194301,    8388593,
    16777213, 33554393, 67108859, 134217689, 268435399, 536870909, 1073741789, 2147483647};

constexpr std::int32_t kHashSeed = 31415;
constexpr std::int32_t kHashFactor = 27183;
constexpr std::int32_t kProbeModulus = 97;

// Multiplication and addition that wrap around in 32 bits, as the stored hashes were made.
std::int32_t WrapMultiplyAdd(std::int32_t a, std::int32_t b, std::int32_t c) {
  const std::uint32_t r =
      static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b) + static_cast<std::uint32_t>(c);
  return static_cast<std::int32_t>(r);
}

}  // namespace

std::int32_t NextHashSize(std::uint32_t N) {
  const auto it = std::upper_bound(
      kHashSizes.begin(), kHashSizes.end(), N,
      [](std::uint32_t n, std::int32_t size) { return n < static_cast<std::uint32_t>(size); });
  return it == kHashSizes.end() ? kHashSizes.back() : *it;
}

std::int32_t HashText(std::string_view Text, std::int32_t Size) {
  if (Size < 2) return 0;
  std::int32_t h = 0;
  std::int32_t b = kHashSeed;
  for (char ch : Text) {
    const auto c = static_cast<std::uint8_t>(ch);
    if (c == 0) break;
    h = WrapMultiplyAdd(b, h, c) % Size;  // C++ remainder truncates, as the stored hashes expect
    if (h < 0) h = -h % Size;
    b = WrapMultiplyAdd(b, kHashFactor, 0) % (Size - 1);
  }
  return h;
}

std::int32_t HashStep(std::int32_t H) {
  return H % kProbeModulus + 1;
}
