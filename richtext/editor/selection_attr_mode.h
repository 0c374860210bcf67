#pragma once

#include <cstdint>

// Bits of the options byte with which a caller changes the selection's character attributes:
// which parts of the given attribute apply, and how its style bits do.
namespace SelectionAttrOption {
constexpr std::uint8_t Font = 0x1;
constexpr std::uint8_t Size = 0x2;
constexpr std::uint8_t Color = 0x4;
constexpr std::uint8_t Background = 0x8;
constexpr std::uint8_t ReplaceStyles = 0x10;
constexpr std::uint8_t AddStyles = 0x20;
constexpr std::uint8_t RemoveStyles = 0x40;
}  // namespace SelectionAttrOption

// The document's attribute-change mode for an options byte. Of the three ways to treat the style
// bits one applies: adding before removing before replacing.
std::uint32_t SelectionAttrMode(std::uint8_t options);
