// The part of speech of a thesaurus context shows in the interface language, while a file that
// names its kinds in its own words keeps them.
#include <gtest/gtest.h>

#include "reference/thesaurus_entry.h"
#include "reference/thesaurus_kind_text.h"

namespace {

TEST(ThesaurusKindText, TheShippedKindNamesSpeakTheInterfaceLanguage) {
  struct TCase {
    int Kind;
    const char* Name;
    TThesaurusLanguageType Language;
    const char* Shown;  // code page 1251 for Russian, 1252 for the rest
  };
  const TCase cases[] = {
      {3, "adjective", TThesaurusLanguageType::ltEnglish, "adjective"},
      {3, "adjective", TThesaurusLanguageType::ltGerman, "Adjektiv"},
      {1, "noun", TThesaurusLanguageType::ltSpanish, "sustantivo"},
      {4, "adverb", TThesaurusLanguageType::ltBrPortuguese, "adv\xE9rbio"},
      {3, "adjective", TThesaurusLanguageType::ltRussian, "\xEF\xF0\xE8\xEB."},
      {0, "other", TThesaurusLanguageType::ltSwedish, "\xF6vrigt"},
      // A file of its own: a kind named otherwise, or a number outside the five, shows as named.
      {3, "Eigenschaftswort", TThesaurusLanguageType::ltGerman, "Eigenschaftswort"},
      {1, "verb", TThesaurusLanguageType::ltGerman, "verb"},
      {7, "adjective", TThesaurusLanguageType::ltGerman, "adjective"},
      {-1, "noun", TThesaurusLanguageType::ltFrench, "noun"},
  };
  for (const TCase& c : cases) {
    TThesaurusEntry context;
    context.KindNumber = c.Kind;
    context.KindName = c.Name;
    EXPECT_EQ(ThesaurusKindText(context, c.Language), c.Shown)
        << c.Name << " in " << static_cast<int>(c.Language);
  }
}

}  // namespace
