#include "reference/thesaurus_ui_text.h"

#include <gtest/gtest.h>

#include <array>

#include "base/code_page.h"

namespace {

using enum TThesaurusLanguageType;

TThesaurusLanguageType Column(int language) {
  return static_cast<TThesaurusLanguageType>(language);
}

struct TRowCase {
  TThesaurusLanguageString Id;
  std::array<const char*, ThesaurusLanguageCount> Texts;  // code-page bytes, in column order
};

// Whole rows, byte for byte: Russian in code page 1251, the rest in 1252.
const TRowCase kRows[] = {
    {tsCaption,
     {"\xD2\xE5\xE7\xE0\xF3\xF0\xF3\xF1: %name%", "Thesaurus: %name%", "Thesaurus: %name%",
      "Synonymordbogen: %name%", "Synoniemenlijst: %name%", "Synonymes: %name%", "Thesaurus: %name%",
      "Sin\xF4nimos: %name%", "Sin\xF4nimos: %name%", "Sin\xF3nimos: %name%", "Synonymer: %name%"}},
    {tsLookedUp,
     {"\xD1\xE8\xED\xEE\xED\xE8\xEC\xFB &\xE4\xEB\xFF:", "Looked &Up:", "N&achgeschlagen:", "Fundet &ord:",
      "Opgezo&cht:", "Recherc&her:", "Termine &ricercato:", "Consult&ar:", "Consult&ado:",
      "Si&n\xF3nimos para:", "S\xF6kt &ord:"}},
    {tsClose,
     {"\xC7\xE0&\xEA\xF0\xFB\xF2\xFC", "&Close",
      "&Schlie\xDF"
      "en",
      "&Luk", "&Sluiten", "F&ermer", "&Chiudi", "&Fechar", "&Fechar", "&Cerrar", "&St\xE4ng"}},
    {tsNotFound,
     {"(\xED\xE5\xF2 \xE2\xE0\xF0\xE8\xE0\xED\xF2\xEE\xE2)", "(not found)", "(nicht gefunden)",
      "(ikke fundet)", "(niet gevonden)", "(mot inconnu)", "(non trovato)", "(n\xE3o encontrado)",
      "(n\xE3o encontrado)", "(no encontrada)", "(finns inte)"}},
};

TEST(ThesaurusUIText, WholeRowsInEveryLanguage) {
  for (const TRowCase& row : kRows)
    for (int language = 0; language < ThesaurusLanguageCount; ++language)
      EXPECT_EQ(ThesaurusUIText(row.Id, Column(language)), row.Texts[language])
          << "id " << int(row.Id) << ", language " << language;
}

TEST(ThesaurusUIText, EnglishButtonsAndLabelsKeepTheirAccelerators) {
  const char* const english[] = {
      "Thesaurus: %name%", "Looked &Up:", "Conte&xts:", "Replace &With:", "&Previous",
      "&Lookup",           "&Replace",    "&Close",     "(not found)"};
  for (int id = 0; id < ThesaurusTextCount; ++id)
    EXPECT_EQ(ThesaurusUIText(static_cast<TThesaurusLanguageString>(id), ltEnglish), english[id]);
}

TEST(ThesaurusUIText, RussianReplaceLabelMixesALatinLetterIntoCyrillic) {
  const std::string& text = ThesaurusUIText(tsReplaceWith, ltRussian);
  EXPECT_EQ(text, "\xC7\xE0\xEC\xE5\xED\xE8\xF2\xFC c&\xE8\xED\xEE\xED\xE8\xEC\xEE\xEC:");
  const std::u16string unicode = TCodePage::Get(TCodePage::cpCyrillic).ToUtf16(text);
  EXPECT_EQ(unicode, u"Заменить c&инонимом:");
}

TEST(ThesaurusUIText, EveryCellHasTextAndOutOfRangeIsEmpty) {
  for (int language = 0; language < ThesaurusLanguageCount; ++language) {
    for (int id = 0; id < ThesaurusTextCount; ++id)
      EXPECT_FALSE(ThesaurusUIText(static_cast<TThesaurusLanguageString>(id), Column(language)).empty())
          << "id " << id << ", language " << language;
    EXPECT_EQ(ThesaurusUIText(9, Column(language)), "");
    EXPECT_EQ(ThesaurusUIText(255, Column(language)), "");
  }
  EXPECT_EQ(ThesaurusUIText(tsCaption, Column(11)), "");
  EXPECT_EQ(ThesaurusUIText(tsCaption, Column(255)), "");
}

TEST(ThesaurusUIText, PortugueseColumnsDifferOnlyInTheLookedUpLabel) {
  for (int id = 0; id < ThesaurusTextCount; ++id) {
    const auto textId = static_cast<TThesaurusLanguageString>(id);
    EXPECT_EQ(ThesaurusUIText(textId, ltBrPortuguese) != ThesaurusUIText(textId, ltStdPortuguese),
              textId == tsLookedUp)
        << "id " << id;
  }
}

}  // namespace
