#include "common/win/help_window_language.h"

#include <gtest/gtest.h>

#include "common/win/app_language.h"
#include "tests/support/win/win_test_support.h"
#include "win/help_window.h"

namespace {

// The help window's boxes follow the language chosen for the programs, in that language's code page.
TEST(HelpWindowLanguage, MessagesFollowTheChosenLanguage) {
  wintest::TRegistrySandbox sandbox;
  struct TRow {
    std::uint16_t LangID;
    const char* Missing;
  };
  constexpr TRow rows[] = {
      {0x0407, "Die Hilfedatei kann nicht gelesen werden:"},
      {0x040C, "Le fichier d'aide ne peut pas \xEAtre lu :"},
      {0x0409, "The help file cannot be read:"},
  };
  for (const auto& row : rows) {
    ApplyLanguage(row.LangID, nullptr);
    EXPECT_EQ(HelpWindowTexts().Missing, row.Missing) << row.LangID;
  }
  TranslateHelpWindow(TSpellLanguageType::ltRussian);
  EXPECT_EQ(HelpWindowTexts().NoTopics,
            "\xC2 \xF4\xE0\xE9\xEB\xE5 \xF1\xEF\xF0\xE0\xE2\xEA\xE8 \xED\xE5\xF2 "
            "\xF0\xE0\xE7\xE4\xE5\xEB\xEE\xE2:");
  TranslateHelpWindow(TSpellLanguageType::ltEnglish);
}

}  // namespace
