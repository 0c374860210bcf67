#include "common/language_table.h"

#include <gtest/gtest.h>

namespace {

struct RowCase {
  std::int32_t id;
  int row;
};

TEST(LanguageTableTest, FindsRowsByExactThenPrimaryLanguageThenEnglish) {
  const RowCase cases[] = {
      {0xFFFF, 0},  // only the exact neutral identifier finds row 0 first
      {1030, 1},    {1043, 2}, {1033, 3}, {1036, 4},  {1031, 5},   {1040, 6},
      {1046, 7},    {2070, 8}, {3082, 9}, {1053, 10}, {0x0C07, 5},  // German (Austria) by primary language
      {0x0809, 3},                                                  // English (United Kingdom)
      {0x0C16, 7},              // another Portuguese: the first Portuguese row
      {0x040A, 9},              // Spanish (traditional sort)
      {0x03FF, 0},              // low ten bits all ones: the neutral row by primary language
      {0x13FF, 0},  {1041, 3},  // Japanese has no row
      {0, 3},       {-1, 0},    // -1 keeps 0xFFFF in its low 16 bits
      {0x10407, 5},             // only the low 16 bits count for the primary language
  };
  for (const RowCase& c : cases) EXPECT_EQ(FindLanguageRow(c.id), c.row) << "id " << c.id;
}

TEST(LanguageTableTest, RowsPairEngineLanguagesAndOffsets) {
  for (const TLanguageRow& row : LanguageTable) {
    EXPECT_EQ(static_cast<int>(row.SpellLanguage), static_cast<int>(row.ThesaurusLanguage));
    EXPECT_NE(row.SpellLanguage, TSpellLanguageType::ltRussian);
    EXPECT_NE(row.StringOffset, 1600);
  }
  EXPECT_EQ(LanguageTable[8].StringOffset, 2000);
  EXPECT_EQ(LanguageTable[8].SpellLanguage, TSpellLanguageType::ltStdPortuguese);
  EXPECT_EQ(LanguageTable[7].StringOffset, 1200);
  EXPECT_EQ(LanguageTable[5].StringOffset, 200);
}

TEST(LanguageTableTest, PrimaryLanguageKeepsTheLowTenBits) {
  EXPECT_EQ(PrimaryLanguageOf(0x0C07), 0x07);
  EXPECT_EQ(PrimaryLanguageOf(0xFFFF), 0x3FF);
}

struct NameCase {
  const char* name;
  std::uint16_t id;
  const char* display;
};

TEST(LanguageTableTest, ReadsIdentifierAndDisplayNameFromDispatcherNames) {
  const NameCase cases[] = {
      {"English (United States) [$0409]", 1033, "English (United States)"},
      {"Swedish [$041D]", 1053, "Swedish"},
      {"  Portuguese (Brazil)   [$0416]", 1046, "Portuguese (Brazil)"},
      {"Decimal [1031]", 1031, "Decimal"},
      {"Too long [$00409]", 0, "Too long"},  // six characters between the brackets
      {"Empty []", 0, "Empty"},
      {"No brackets", 0, "No brackets"},
      {"  Unclosed [$0409", 0, "Unclosed"},
      {"Reversed ]$0409[", 0, "Reversed ]$0409"},
      {"Not a number [$04G9]", 0, "Not a number"},
      {"Negative [-1]", 0xFFFF, "Negative"},  // taken as 16 bits
      {"Plain   ", 0, "Plain   "},            // without a bracket the name is kept whole
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(LanguageIDFromName(c.name), c.id) << c.name;
    EXPECT_EQ(LanguageDisplayName(c.name), c.display) << c.name;
  }
}

}  // namespace
