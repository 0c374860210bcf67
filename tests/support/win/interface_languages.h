#pragma once

#include <array>
#include <cstddef>
#include <tuple>

#include "common/language_table.h"
#include "common/language_type.h"

namespace wintest {

// How many interface languages the suite has: one row of the language table each.
inline constexpr std::size_t kInterfaceLanguageCount = std::tuple_size_v<decltype(LanguageTable)>;

// The interface languages in the order of the text tables' columns, as layout cases and screenshot
// names call them.
inline constexpr std::array<const char*, kInterfaceLanguageCount> kInterfaceLanguageNames = {
    "Russian",    "English", "German", "Danish", "Dutch", "French", "Italian", "Brazilian Portuguese",
    "Portuguese", "Spanish", "Swedish"};

// The code page a language's interface texts are written in.
constexpr int InterfaceCodePageOf(std::size_t language) {
  return language == static_cast<std::size_t>(TSpellLanguageType::ltRussian) ? 1251 : 1252;
}

}  // namespace wintest
