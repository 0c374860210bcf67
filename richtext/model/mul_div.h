#pragma once

#include <cstdint>

// a × b ÷ c rounded half away from zero in 64-bit arithmetic, as the Windows MulDiv rounds; -1 when
// c is 0 or the result does not fit 32 bits. Every twips-to-device conversion of the engine uses it.
constexpr int WPMulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(a) * b;
  bool negative = (product < 0) != (c < 0);
  std::int64_t num = product < 0 ? -product : product;
  std::int64_t den = c < 0 ? -static_cast<std::int64_t>(c) : c;
  std::int64_t q = (num + den / 2) / den;
  if (q > INT32_MAX) return -1;
  return static_cast<int>(negative ? -q : q);
}
