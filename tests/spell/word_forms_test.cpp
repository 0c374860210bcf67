// Written forms of dictionary words that the word test accepts without their own entry: capitals
// of a capitalised word, possessives with either apostrophe, and ordinals in digits.
#include <gtest/gtest.h>

#include "spell/number_word.h"
#include "tests/spell/spell_component_fixture.h"

namespace {

struct TWordCase {
  const char* Word;
  bool Correct;
};

struct WordForms : testing::Test, TSpellComponentFixture {
  WordForms() {
    MakeMain("American.adm", {"London", "Ahab", "another", "cat", "fishermen", "the", "McDonald"});
  }

  void ExpectJudged(const std::vector<TWordCase>& cases) {
    for (const TWordCase& c : cases) EXPECT_EQ(Spell.IsWordCorrect(c.Word), c.Correct) << c.Word;
  }
};

TEST_F(WordForms, CapitalsOfACapitalisedWord) {
  ExpectJudged({
      {"LONDON", true},
      {"AHAB", true},
      {"London", true},
      {"CAT", true},  // the lower-case retry
      {"london", false},
      {"LoNDON", false},
      {"LONDONS", false},
      {"MCDONALD", false},  // only the first letter may be in capitals in the form looked up
      {"McDonald", true},
  });
}

TEST_F(WordForms, PossessivesWithEitherApostrophe) {
  ExpectJudged({
      {"another's", true},
      {"another\x92s", true},
      {"fishermen\x92s", true},
      {"London\x92s", true},
      {"LONDON\x92S", true},
      {"CAT'S", true},
      {"cat\x92S", true},
      {"cat\x92s\x92s", false},
      {"cat\x92", false},
      {"zebra\x92s", false},
      {"\x92s", false},
  });
}

TEST_F(WordForms, OrdinalsWithTheirOwnSuffix) {
  ExpectJudged({
      {"1st", true},   {"2nd", true},   {"3rd", true},    {"4th", true},   {"11th", true},
      {"12th", true},  {"13th", true},  {"21st", true},   {"22nd", true},  {"101st", true},
      {"111th", true}, {"0th", true},   {"275th", true},  {"1ST", true},   {"2th", false},
      {"11st", false}, {"12nd", false}, {"113rd", false}, {"1th", false},  {"21th", false},
      {"1St", false},  {"st", false},   {"1s", false},    {"1sts", false}, {"-1st", false},
  });
}

TEST_F(WordForms, OrdinalsNeedAnEnglishDictionary) {
  MakeMain("Other.adm", {"katze"}, 0x0407);
  UseMain({"Other.adm"});
  EXPECT_FALSE(Spell.IsWordCorrect("21st"));
}

TEST_F(WordForms, ACheckStopsOnlyAtTheWrongForms) {
  std::string text = "ENGLISH LONDON and another\x92s 7th 2th, 21st 11st fishermen\x92s CAT.\r\n";
  MakeMain("American.adm", {"English", "London", "and", "another", "cat", "fishermen"});
  Answer("2th", IgnoreIt);
  Answer("11st", IgnoreIt);
  Spell.CheckString(text);
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"prompt:2th", "prompt:11st"}));
}

}  // namespace
