#include "spell/win/check_win_control.h"

#include "spell/verba_spell3_base.h"
#include "tests/spell/win/edit_control_fixture.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/spell/fake_spell_platform.h"
#include "tests/support/temp_folder.h"

namespace {

class CheckWinControlTest : public EditControlTest {
 protected:
  CheckWinControlTest() {
    SaveBytes(Folder.File("American.adm"), CompileWords({"the", "cat", "sat", "on", "mat"}));
    Spell.Platform = &Platform;
    Spell.SetConfigStorage(TConfigStorage::csNone);
    TStringList folders;
    folders.Add(Folder.Path());
    Spell.SetConfigDictionaryDir(folders);
    Spell.OnPromptWord = [this](TObject*, const std::string& word, bool) {
      Prompts.push_back(word);
      Spell.Change(word == "teh" ? Teh : "sat");
    };
  }

  TTempFolder Folder;
  TFakeSpellPlatform Platform;
  TVerbaSpell3Base Spell;
  std::string Teh = "the";
  std::vector<std::string> Prompts;
};

TEST_F(CheckWinControlTest, CorrectsTheWordsOfAnEditControlLineByLine) {
  for (const char* className : {"EDIT", "RichEdit20A"}) {
    Create(className, "teh cat\r\nsatt on teh mat");
    Prompts.clear();
    CheckWinControl(Spell, Control, TVerbaSpell3Base::cmWholeText);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"the cat", "sat on the mat"})) << className;
    EXPECT_EQ(Prompts, (std::vector<std::string>{"teh", "satt", "teh"})) << className;
    EXPECT_FALSE(Spell.Checking());
    DestroyWindow(Window);
    Window = nullptr;
  }
}

TEST_F(CheckWinControlTest, SelectionThenTheRestAfterTheCorrectedSelection) {
  Create("EDIT", "teh cat satt\r\non teh mat");
  SendMessageA(Control, EM_SETSEL, 0, 7);  // "teh cat"
  Teh = "these";                           // longer than the word: the end of the selection moves
  CheckWinControl(Spell, Control, TVerbaSpell3Base::cmSelectionThenRest);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"these cat sat", "on these mat"}));
  EXPECT_EQ(Prompts, (std::vector<std::string>{"teh", "satt", "teh"}));
  EXPECT_EQ(Platform.Questions.size(), 1u);
  EXPECT_FALSE(Spell.CheckCancelled);
}

// The dictionary carries no code page: the words of a Unicode control are read in the code page of
// its language, so Cyrillic text is checked against a Russian dictionary on a Western system, and
// the correction goes back as Cyrillic.
TEST_F(CheckWinControlTest, CyrillicInAUnicodeControlIsCheckedWithARussianDictionary) {
  // "мама мыла рму" with the last word corrected to "раму"; the words in code page 1251.
  SaveMainDictionary(Folder.File("Russian.adm"), "Russian",
                     {"\xEC\xE0\xEC\xE0", "\xEC\xFB\xEB\xE0", "\xF0\xE0\xEC\xF3"}, 0x0419);
  TStringList main;
  main.Add("Russian.adm");
  Spell.SetConfigDefaultMain(main);
  Spell.OnPromptWord = [this](TObject*, const std::string& word, bool) {
    Prompts.push_back(word);
    Spell.Change("\xF0\xE0\xEC\xF3");
  };
  Create("EDIT", "");
  DestroyWindow(Control);
  Control =
      CreateWindowExW(0, L"EDIT", L"\u043C\u0430\u043C\u0430 \u043C\u044B\u043B\u0430 \u0440\u043C\u0443",
                      kEditStyle, 10, 10, 400, 200, Window, nullptr, nullptr, nullptr);
  ASSERT_TRUE(Control && IsWindowUnicode(Control));
  CheckWinControl(Spell, Control, TVerbaSpell3Base::cmWholeText);
  EXPECT_EQ(Prompts, std::vector<std::string>{"\xF0\xEC\xF3"});
  std::wstring text(64, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(Control, text.data(), 64)));
  EXPECT_EQ(text, L"\u043C\u0430\u043C\u0430 \u043C\u044B\u043B\u0430 \u0440\u0430\u043C\u0443");
}

}  // namespace
