#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The definitions database addresses synsets and index blocks with unsigned 24-bit little-endian
// offsets.
constexpr std::uint32_t kMaxOffset24 = 0xFFFFFF;

// The offset at bytes[at .. at + 2]; the caller has checked that they exist.
inline std::uint32_t ReadOffset24(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16);
}

// Overwrites bytes[at .. at + 2] with the low 24 bits of the value.
inline void PutOffset24(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 3; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
