#include "common/language_table.h"

#include "base/ansi_string.h"

namespace {

constexpr TLanguageRow Row(std::uint16_t id, std::int32_t offset, TSpellLanguageType language) {
  return {id, offset, language, static_cast<TThesaurusLanguageType>(language)};
}

// Identifiers whose low ten bits are all ones find the neutral row by primary language.
constexpr std::uint16_t LangNeutral = 0xFFFF;
constexpr int EnglishRow = 3;
constexpr std::size_t MaxBracketedDigits = 5;

}  // namespace

const std::array<TLanguageRow, 11> LanguageTable = {
    Row(LangNeutral, 0, TSpellLanguageType::ltEnglish),
    Row(0x0406, 1400, TSpellLanguageType::ltDanish),
    Row(0x0413, 800, TSpellLanguageType::ltDutch),
    Row(LangEnglishUS, 0, TSpellLanguageType::ltEnglish),
    Row(0x040C, 400, TSpellLanguageType::ltFrench),
    Row(0x0407, 200, TSpellLanguageType::ltGerman),
    Row(0x0410, 1000, TSpellLanguageType::ltItalian),
    Row(0x0416, 1200, TSpellLanguageType::ltBrPortuguese),
    Row(0x0816, 2000, TSpellLanguageType::ltStdPortuguese),
    Row(0x0C0A, 600, TSpellLanguageType::ltSpanish),
    Row(0x041D, 1800, TSpellLanguageType::ltSwedish),
};

std::int32_t PrimaryLanguageOf(std::int32_t langID) {
  return langID & 0x3FF;
}

int FindLanguageRow(std::int32_t langID) {
  const auto id = static_cast<std::uint32_t>(langID);
  for (std::size_t i = 0; i < LanguageTable.size(); ++i) {
    if (LanguageTable[i].LangID == id) return static_cast<int>(i);
  }
  const std::int32_t primary = PrimaryLanguageOf(langID & 0xFFFF);
  for (std::size_t i = 0; i < LanguageTable.size(); ++i) {
    if (PrimaryLanguageOf(LanguageTable[i].LangID) == primary) return static_cast<int>(i);
  }
  return EnglishRow;
}

std::uint16_t LanguageIDFromName(std::string_view name) {
  const std::size_t open = name.find('[');
  const std::size_t close = name.find(']');
  if (open == std::string_view::npos || close == std::string_view::npos || close <= open) return 0;
  const std::size_t length = close - open - 1;
  if (length < 1 || length > MaxBracketedDigits) return 0;
  std::int32_t value = 0;
  if (!TryStrToInt(name.substr(open + 1, length), value)) return 0;
  return static_cast<std::uint16_t>(value);
}

std::string LanguageDisplayName(std::string_view name) {
  const std::size_t open = name.find('[');
  if (open == std::string_view::npos) return std::string(name);
  return std::string(Trim(name.substr(0, open)));
}
