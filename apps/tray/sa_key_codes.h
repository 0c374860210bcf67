#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The keys a system hot key can use. A hot key stores its key as an index into SaKeyCodes (the
// settings keep that index); index 0 is no key. The table is in the order of the virtual-key codes.
inline constexpr std::size_t SaKeyCount = 114;
extern const std::array<std::uint8_t, SaKeyCount> SaKeyCodes;

// A key as the options window lists it, in list order, with its virtual-key code.
struct TSaKeyName {
  std::string_view Name;
  std::uint8_t Code;
};
std::span<const TSaKeyName> SaKeyNames();

// The name the list gives to no key.
inline constexpr std::string_view SaNoKeyName = "None";

// The key index of a listed name; 0 for "None" and for any name not in the list.
std::uint8_t KeyNameToIndex(std::string_view name);
