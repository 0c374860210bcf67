// Components built the way a program builds them: no start-up calls install a platform, a macro
// environment or a code page. The Windows build must have installed them by itself.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/file_name.h"
#include "base/scoped_value.h"
#include "base/win/windows_api.h"
#include "common/path_macros.h"
#include "spell/win/check_win_control.h"
#include "spell/win/spell_dialog.h"
#include "spell/win/verba_spell3.h"
#include "tests/spell/win/spell_dialog_fixture.h"
#include "win/application.h"
#include "win/message_box.h"

namespace {

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return ExcludeTrailingPathDelimiter(ExtractFilePath(path));
}

// Subkeys below a key of the current user; -1 when the key is missing.
int SubkeyCount(const std::string& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return -1;
  DWORD count = 0;
  RegQueryInfoKeyA(handle, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr);
  RegCloseKey(handle);
  return static_cast<int>(count);
}

TEST(ComponentsWithoutSetUp, PathMacrosAndCodePageComeFromTheSystem) {
  EXPECT_EQ(ExpandMacros("%AppDir%\\American.adm"), ProgramFolder() + "\\American.adm");
  EXPECT_EQ(ExpandMacros("%AppName%"), "spell_win_tests");
  EXPECT_FALSE(ExpandMacros("%AppData%").empty());
  EXPECT_FALSE(ExpandMacros("%MyDocuments%").empty());
  EXPECT_EQ(ActiveCodePage().Id(), GetACP() == 1251 ? 1251 : 1252);
}

// A non-modal check of an edit control with the shipped dictionary beside the program, the
// configuration in the registry, and the properties a program sets on its form: the dialog waits
// for the user, its Help button opens the application's help without a help file of the
// component, the end message shows, and the configuration is written when the component goes.
constexpr int kSpellDialogTopic = 120;

TEST(ComponentsWithoutSetUp, NonModalCheckEndsWithItsMessageAndSavesTheConfiguration) {
  const std::string key =
      "Software\\Quillmere\\KestoTests\\Defaults" + std::to_string(std::random_device{}());
  HWND window = CreateWindowExA(0, "STATIC", "checked text", WS_POPUP, 40, 40, 420, 120, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  HWND edit = CreateWindowExA(0, "EDIT", "the qick fox", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 420, 120,
                              window, nullptr, GetModuleHandleA(nullptr), nullptr);
  std::vector<std::string> boxes;
  TMessageBoxOverride answer([&boxes](HWND, const std::string& text, const std::string&, unsigned flags) {
    boxes.push_back(text);
    return (flags & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
  });
  const UINT_PTR watchdog = SetTimer(nullptr, 0, 20000, [](HWND, UINT, UINT_PTR, DWORD) {
    ADD_FAILURE() << "the check did not end in time";
    PostQuitMessage(1);
  });
  std::vector<std::string> prompted;
  std::vector<int> helped;
  TScopedValue<std::function<bool(int)>> help(Application.OnHelp, [&helped](int context) {
    helped.push_back(context);
    return true;
  });
  int saved = 0;
  {
    TVerbaSpell3 spell;
    spell.UIType = TSpellUI::suiDialog;
    spell.DialogShowModal = false;
    spell.SetConfigRegistryKey(key);
    spell.OnConfigSaved = [&saved](TObject*) { ++saved; };
    spell.HelpCtxSpellDialog = kSpellDialogTopic;
    TScopedValue<std::function<void(TObject*, bool&)>> idle(Application.OnIdle, [&](TObject*, bool&) {
      auto* dialog = dynamic_cast<TSpellDialog*>(spell.SpellDialogForm);
      if (dialog == nullptr || !dialog->Visible() || prompted.size() == 1) return;
      prompted.push_back(dialog->NotFoundEdit->Text());
      spelltest::PostClick(dialog->HelpButton->Handle());
      spelltest::PostClick(dialog->IgnoreButton->Handle());
    });
    PostMessageA(Application.Handle(), WM_NULL, 0, 0);
    CheckWinControl(spell, edit, TVerbaSpell3Base::cmWholeText);
    EXPECT_FALSE(spell.CheckCancelled);
  }
  KillTimer(nullptr, watchdog);
  DestroyWindow(window);
  Application.ProcessMessages();
  Application.ResetTerminated();

  EXPECT_EQ(prompted, std::vector<std::string>{"qick"});
  EXPECT_EQ(helped, std::vector<int>{kSpellDialogTopic});
  EXPECT_EQ(boxes.size(), 1u) << "the end message";
  EXPECT_GE(saved, 1);
  EXPECT_EQ(SubkeyCount(key), 1) << "the configuration of the user, in the registry";
  RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
}

}  // namespace
