#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The bytes of a string, for the readers and writers that take byte spans.
inline std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
