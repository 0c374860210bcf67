#include "apps/spelllib/library_dictionaries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/file_not_found.h"
#include "richtext/engine_bridge/win/wp_kit_verba_spell.h"
#include "spell/main_dictionary.h"
#include "spell/win/win_spell_platform.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/spell/spell_test_folder.h"
#include "tests/support/temp_folder.h"

namespace {

// Counts how often a main dictionary is opened.
class TCountingSpell : public TWPKitVerbaSpell {
 public:
  std::unique_ptr<TMainDictionary> OpenMainDictionary(const std::string& Name) override {
    ++Opened;
    return TWPKitVerbaSpell::OpenMainDictionary(Name);
  }
  int Opened = 0;
};

// Before a check the library asks whether the component holds a main dictionary: the one it has
// open is not opened again for every check, and where none could be opened the check fails with the
// missing-file error naming the dictionary the configuration asks for.
TEST(RequireMainDictionaryTest, AsksTheComponentAndOpensNothingAgain) {
  struct TCase {
    const char* Name;
    bool DictionaryThere;
  };
  for (const TCase& c : {TCase{"dictionary in the folder", true}, TCase{"no dictionary", false}}) {
    SCOPED_TRACE(c.Name);
    const TTempFolder folder;
    if (c.DictionaryThere) SaveMainDictionary(folder.File("Little.adm"), "Little English", {"the", "cat"});
    TCountingSpell spell;
    spell.Platform = &WinSpellPlatform();
    UseTestFolder(spell, folder);
    TStringList main;
    main.Add("Little.adm");
    spell.SetConfigDefaultMain(main);
    spell.ConfigData().EnsureLoaded();
    const int openedByLoading = spell.Opened;
    for (int check = 0; check < 3; ++check) {
      if (c.DictionaryThere) {
        EXPECT_NO_THROW(RequireMainDictionary(spell));
      } else {
        try {
          RequireMainDictionary(spell);
          ADD_FAILURE() << "a check without a main dictionary went on";
        } catch (const EFileNotFoundAppDir& error) {
          EXPECT_EQ(error.Message, "Little.adm");
        }
      }
    }
    EXPECT_EQ(spell.Opened, openedByLoading);
  }
}

}  // namespace
