#pragma once

#include <cstdint>

#include "base/code_page.h"

// The interface languages of the spelling and thesaurus engines. Their values choose the column of
// the engines' text tables, so the order is fixed. They are scoped because both types share their
// value names.
enum class TSpellLanguageType : std::uint8_t {
  ltRussian,
  ltEnglish,
  ltGerman,
  ltDanish,
  ltDutch,
  ltFrench,
  ltItalian,
  ltBrPortuguese,
  ltStdPortuguese,
  ltSpanish,
  ltSwedish
};

enum class TThesaurusLanguageType : std::uint8_t {
  ltRussian,
  ltEnglish,
  ltGerman,
  ltDanish,
  ltDutch,
  ltFrench,
  ltItalian,
  ltBrPortuguese,
  ltStdPortuguese,
  ltSpanish,
  ltSwedish
};

// The code page a language's texts are kept in: Cyrillic for Russian, Western for the others.
constexpr int LanguageCodePage(TSpellLanguageType language) {
  return language == TSpellLanguageType::ltRussian ? TCodePage::cpCyrillic : TCodePage::cpWestern;
}
constexpr int LanguageCodePage(TThesaurusLanguageType language) {
  return language == TThesaurusLanguageType::ltRussian ? TCodePage::cpCyrillic : TCodePage::cpWestern;
}

// A component whose texts follow the suite's interface language implements the matching interface;
// the language holder finds it by a cast, so components without it are left alone.
class TSpellLanguageTarget {
 public:
  virtual ~TSpellLanguageTarget() = default;
  virtual void SetUILanguage(TSpellLanguageType language) = 0;
};

class TThesaurusLanguageTarget {
 public:
  virtual ~TThesaurusLanguageTarget() = default;
  virtual void SetUILanguage(TThesaurusLanguageType language) = 0;
};
