#include "spell/spell_ui_text.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/code_page.h"

namespace {

using enum TSpellLanguageType;

TSpellLanguageType Column(int language) {
  return static_cast<TSpellLanguageType>(language);
}

const std::string& English(int id) {
  return SpellUIText(static_cast<TSpellLanguageString>(id), ltEnglish);
}

struct TRowCase {
  TSpellLanguageString Id;
  std::array<const char*, SpellLanguageCount> Texts;  // code-page bytes, in column order
};

// The rows whose every cell is fixed, byte for byte (Russian in code page 1251, the rest in 1252).
const TRowCase kFixedRows[] = {
    {13,
     {"\xCE\xF0\xF4\xEE\xE3\xF0\xE0\xF4\xE8\xFF", "Spelling",
      "Rechtschreibpr\xFC"
      "fung",
      "Stavning", "Spellingscontrole", "Orthographe", "Ortografia", "Ortografia", "Ortografia",
      "Ortograf\xED"
      "a",
      "Stavning"}},
    {56,
     {"\xCF\xF0\xEE\xE2\xE5\xF0\xEA\xE0 \xEE\xF0\xF4\xEE\xE3\xF0\xE0\xF4\xE8\xE8 "
      "\xE7\xE0\xE2\xE5\xF0\xF8\xE5\xED\xE0.",
      "The spelling check is complete.",
      "Die Rechtschreibpr\xFC"
      "fung ist abgeschlossen.",
      "Stavekontrollen er f\xE6rdig.", "Spellingscontrol is voltooid.",
      "La v\xE9rification orthographique est termin\xE9"
      "e.",
      "Controllo ortografico completato.",
      "A corre\xE7\xE3o ortogr\xE1"
      "fica foi conclu\xED"
      "da.",
      "Terminou a verifica\xE7\xE3o ortogr\xE1"
      "fica.",
      "Revisi\xF3n de Ortograf\xED"
      "a Completada.",
      "Stavningskontrollen har avslutats."}},
    {0,
     {"\xCF\xF0\xEE\xE2\xE5\xF0\xFF\xF2\xFC \xEE\xF0&\xF4\xEE\xE3\xF0\xE0\xF4\xE8\xFE \xEF\xF0\xE8 "
      "\xE2\xE2\xEE\xE4\xE5",
      "Check spelling as you type",
      "Automatische Rechtschreibpr\xFC"
      "fung",
      "L\xF8"
      "bende sta&vekontrol",
      "Spelling controleren onder het typen", "V\xE9rifie l'orthographe lors de la frappe",
      "Controllo ortografico durante la digitazione", "Check spelling as you type",
      "Check spelling as you type",
      "Verificar la ortograf\xED"
      "a mientras escribe",
      "Check spelling as you type"}},
    {44, {"&\xCE\xCA", "&OK", "&OK", "&OK", "&OK", "&OK", "&OK", "&OK", "&OK", "Acepta&r", "&OK"}},
};

TEST(SpellUIText, FixedRowsInEveryLanguage) {
  for (const TRowCase& row : kFixedRows)
    for (int language = 0; language < SpellLanguageCount; ++language)
      EXPECT_EQ(SpellUIText(row.Id, Column(language)), row.Texts[language])
          << "id " << int(row.Id) << ", language " << language;
}

TEST(SpellUIText, EnglishTextsKeepTheirBlanksAndAccelerators) {
  EXPECT_EQ(English(32), " O&ptions: ");
  EXPECT_EQ(English(40), " Custom Dictionaries: ");
  EXPECT_EQ(English(58),
            "The selection has been checked.  Would you like to check the remainder of the document?");
  EXPECT_EQ(English(64), "A&uto Correct");
}

TEST(SpellUIText, EveryTextExistsAndOutOfRangeIsEmpty) {
  for (int language = 0; language < SpellLanguageCount; ++language) {
    for (int id = 0; id < SpellTextCount; ++id)
      EXPECT_FALSE(SpellUIText(static_cast<TSpellLanguageString>(id), Column(language)).empty())
          << "id " << id << ", language " << language;
    EXPECT_EQ(SpellUIText(66, Column(language)), "");
    EXPECT_EQ(SpellUIText(255, Column(language)), "");
  }
  EXPECT_EQ(SpellUIText(0, Column(11)), "");
}

struct TEnglishCells {
  TSpellLanguageType Language;
  std::set<int> Ids;  // the cells that read exactly as the English text
};

TEST(SpellUIText, UntranslatedCellsAreExactlyTheEnglishOnes) {
  const std::set<int> common = {7, 16, 38, 39, 44, 47, 50, 54, 58};
  const std::set<int> portuguese = {0, 1, 7, 16, 38, 39, 44, 47, 50, 54, 58};
  const TEnglishCells cases[] = {
      {ltRussian, {58}},
      {ltSpanish, {58}},
      {ltGerman, {34, 44, 58}},
      {ltDutch, {44, 58, 65}},
      {ltDanish, common},
      {ltItalian, common},
      {ltFrench, {7, 16, 23, 32, 38, 39, 44, 47, 50, 54, 58}},
      {ltBrPortuguese, portuguese},
      {ltStdPortuguese, portuguese},
      {ltSwedish, portuguese},
  };
  for (const TEnglishCells& c : cases) {
    std::set<int> same;
    for (int id = 0; id < SpellTextCount; ++id)
      if (SpellUIText(static_cast<TSpellLanguageString>(id), c.Language) == English(id)) same.insert(id);
    EXPECT_EQ(same, c.Ids) << "language " << static_cast<int>(c.Language);
  }
}

TEST(SpellUIText, PortugueseColumnsDifferOnlyWhereTheUsageDoes) {
  std::set<int> differing;
  for (int id = 0; id < SpellTextCount; ++id) {
    const auto textId = static_cast<TSpellLanguageString>(id);
    if (SpellUIText(textId, ltBrPortuguese) != SpellUIText(textId, ltStdPortuguese)) differing.insert(id);
  }
  EXPECT_EQ(differing, (std::set<int>{3, 5, 8, 11, 14, 15, 22, 29, 30, 35, 42, 46, 48, 49, 55, 56, 64}));
}

// The access key of a caption: the character after its first single "&" (0 for none), upper-cased
// in the caption's code page.
char AccessKey(const std::string& Caption, TSpellLanguageType Language) {
  const TCodePage& codePage =
      TCodePage::Get(Language == ltRussian ? TCodePage::cpCyrillic : TCodePage::cpWestern);
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    if (Caption[i + 1] != '&') return codePage.Upper(Caption[i + 1]);
    ++i;
  }
  return 0;
}

TEST(SpellUIText, ButtonsOfOneDialogHaveTheirOwnAccessKeysInEveryLanguage) {
  struct TButtons {
    const char* Dialog;
    std::vector<TSpellText> Ids;
  };
  const TButtons dialogs[] = {
      {"spelling",
       {stUndo, stOptions, stIgnoreAll, stIgnore, stChangeAll, stChange, stAdd, stAutoCorrect, stHelp,
        stCancel}},
      {"options", {stDictionariesButton, stHelp, stOK}},
      {"dictionaries", {stEdit, stDelete, stNew, stHelp, stOK}},
      {"new dictionary", {stOK, stCancel}},
      {"dictionary edit", {stAdd, stDelete, stHelp, stOK}},
      {"suggestion menu",
       {stMenuIgnore, stMenuIgnoreAll, stMenuAdd, stMenuChangeAll, stMenuAutoCorrect, stMenuSpelling}},
  };
  const auto key = [](TSpellText id, TSpellLanguageType language) {
    return AccessKey(SpellUIText(id, language), language);
  };
  for (const TButtons& dialog : dialogs) {
    for (int language = 0; language < SpellLanguageCount; ++language) {
      for (std::size_t a = 0; a < dialog.Ids.size(); ++a) {
        for (std::size_t b = a + 1; b < dialog.Ids.size(); ++b) {
          const char shared = key(dialog.Ids[a], Column(language));
          EXPECT_TRUE(shared == 0 || shared != key(dialog.Ids[b], Column(language)))
              << dialog.Dialog << " dialog, language " << language << ": ids " << int(dialog.Ids[a])
              << " and " << int(dialog.Ids[b]) << " share their access key";
        }
      }
    }
  }
}

TEST(SpellUIText, RussianColumnIsCyrillicCodePageText) {
  const TCodePage& cyrillic = TCodePage::Get(TCodePage::cpCyrillic);
  for (int id = 0; id < SpellTextCount; ++id) {
    if (id == stCheckRemainder) continue;  // left in English
    const std::u16string text =
        cyrillic.ToUtf16(SpellUIText(static_cast<TSpellLanguageString>(id), ltRussian));
    bool hasCyrillic = false;
    for (char16_t c : text) {
      const bool cyrillicLetter = c >= u'\u0401' && c <= u'\u0451';
      EXPECT_TRUE(c < 0x80 || cyrillicLetter) << "id " << id;
      hasCyrillic = hasCyrillic || cyrillicLetter;
    }
    EXPECT_TRUE(hasCyrillic) << "id " << id;
  }
}

}  // namespace
