#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/language_type.h"

// One interface language of the suite: its Windows language identifier and what it selects in the
// rich-text engine (string offset) and in the spelling and thesaurus engines.
struct TLanguageRow {
  std::uint16_t LangID;
  std::int32_t StringOffset;
  TSpellLanguageType SpellLanguage;
  TThesaurusLanguageType ThesaurusLanguage;
};

constexpr std::uint16_t LangEnglishUS = 0x0409;

// The order matters: look-ups by primary language take the first row that matches.
extern const std::array<TLanguageRow, 11> LanguageTable;

// Row index 0..10: the exact identifier, else the first row of the same primary language, else the
// row of English (United States).
int FindLanguageRow(std::int32_t langID);
// The low ten bits of an identifier.
std::int32_t PrimaryLanguageOf(std::int32_t langID);

// Translation dispatchers name their languages like "English (United States) [$0409]".
// The identifier in the brackets ("$" marks hexadecimal), or 0 when the name carries none.
std::uint16_t LanguageIDFromName(std::string_view name);
// The name without its bracketed identifier, trimmed.
std::string LanguageDisplayName(std::string_view name);
