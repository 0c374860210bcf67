#include "spell/win/win_spell_platform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_name.h"
#include "base/safe_save.h"
#include "common/path_macros.h"
#include "common/win/win_macro_environment.h"
#include "spell/verba_spell3_base.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/spell/fake_config_owner.h"
#include "tests/support/temp_folder.h"
#include "win/application.h"
#include "win/message_box.h"
#include "win/screen.h"

namespace {

constexpr UINT kAnswerMessage = WM_APP + 1;

// A spelling component on the Windows platform whose spelling "form" is a message-only window:
// the prompt posts a message to it, and the window answers when the check's wait dispatches it.
class WinSpellHost : public testing::Test {
 protected:
  WinSpellHost() {
    SaveBytes(Folder.File("American.adm"), CompileWords({"the", "cat"}));
    Spell.Platform = &WinSpellPlatform();
    Spell.SetConfigStorage(TConfigStorage::csNone);
    TStringList folders;
    folders.Add(Folder.Path());
    Spell.SetConfigDictionaryDir(folders);
    Spell.UIType = TSpellUI::suiDialog;
    Spell.EndMessage = TSpellEndMessage::emNever;
    Spell.OnCreateSpellDialog = [this](TObject*, TComponent*& form, bool create) {
      form = create ? &Form : nullptr;
    };
    Spell.OnCompleteCheck = [this](TObject*) {
      Completed.push_back(Spell.CheckCancelled ? "cancelled" : "done");
    };

    WNDCLASSA wc{};
    wc.lpfnWndProc = AnswerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TKestoSpellAnswer";
    RegisterClassA(&wc);
    Window =
        CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrA(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~WinSpellHost() override { DestroyWindow(Window); }

  static LRESULT CALLBACK AnswerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kAnswerMessage) {
      auto* self = reinterpret_cast<WinSpellHost*>(GetWindowLongPtrA(window, GWLP_USERDATA));
      self->Spell.Change("wrong");
      return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }

  TTempFolder Folder;
  TComponent Form;
  TVerbaSpell3Base Spell;
  HWND Window = nullptr;
  std::vector<std::string> Completed;
};

TEST_F(WinSpellHost, SynchronousCheckWaitsOnTheMessageLoopForTheFormsAnswer) {
  Spell.OnPromptWord = [this](TObject*, const std::string&, bool) {
    PostMessageA(Window, kAnswerMessage, 0, 0);
  };
  std::string text = "the wrng cat wrnng ";
  Spell.CheckString(text);
  EXPECT_EQ(text, "the wrong cat wrong ");
  EXPECT_EQ(Completed, std::vector<std::string>{"done"});
}

TEST_F(WinSpellHost, QuitWhileWaitingCancelsTheCheckAndReachesTheOuterLoop) {
  Spell.OnPromptWord = [](TObject*, const std::string&, bool) { PostQuitMessage(3); };
  std::string text = "the wrng cat ";
  Spell.CheckString(text);
  EXPECT_EQ(text, "the wrng cat ");
  EXPECT_EQ(Completed, std::vector<std::string>{"cancelled"});
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
  EXPECT_FALSE(Application.Terminated()) << "the ending outlived the loop it ended";
  Application.ResetTerminated();
  // A terminating application does not wait at all.
  PostQuitMessage(0);
  Application.ProcessMessages();
  ASSERT_TRUE(Application.Terminated());
  Spell.OnPromptWord = nullptr;
  Completed.clear();
  Spell.CheckString(text);
  EXPECT_EQ(Completed, std::vector<std::string>{"cancelled"});
  Application.ResetTerminated();
}

TEST_F(WinSpellHost, QuestionsAndMessagesAreInformationBoxes) {
  std::vector<unsigned> flags;
  std::vector<std::string> texts;
  TMessageBoxOverride answer([&](HWND, const std::string& text, const std::string& caption, unsigned f) {
    flags.push_back(f);
    texts.push_back(caption + ": " + text);
    return (f & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
  });
  EXPECT_TRUE(WinSpellPlatform().AskYesNo("Go on?", "Spelling", TCodePage::cpWestern));
  WinSpellPlatform().ShowMessage("Done.", "Spelling", TCodePage::cpWestern);
  EXPECT_EQ(flags, (std::vector<unsigned>{MB_YESNO | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION}));
  EXPECT_EQ(texts, (std::vector<std::string>{"Spelling: Go on?", "Spelling: Done."}));
}

TEST_F(WinSpellHost, BusyCursorIsTheHourglassUntilRestored) {
  Screen.SetCursor(crIBeam);
  WinSpellPlatform().SetBusyCursor(true);
  EXPECT_EQ(Screen.Cursor(), crHourGlass);
  WinSpellPlatform().SetBusyCursor(false);
  EXPECT_EQ(Screen.Cursor(), crIBeam);
  Screen.SetCursor(crDefault);
  const char separator = WinSpellPlatform().DecimalSeparator();
  EXPECT_TRUE(separator == '.' || separator == ',');
}

TEST_F(WinSpellHost, WordCustomDictionariesFromTheRegistryAndTheProofFolder) {
  TMacroEnvironmentOverride installed(&WinMacroEnvironment());
  const std::string proof = CombinePath(CombinePath(GetSpecialFolder(sfAppData), "Microsoft"), "Proof");
  std::filesystem::create_directories(proof);
  const std::string relative = CombinePath(proof, "kesto-test.dic");
  SafeSaveFile(relative, "Quillmere\r\n");
  const std::string full = Folder.File("full.dic");
  SafeSaveFile(full,
               "\xEF\xBB\xBF"
               "Nimbet\n");
  const char* key = TWinSpellPlatform::MSWordCustomDictionariesKey;
  const auto set = [key](const char* name, const std::string& value) {
    RegSetKeyValueA(HKEY_CURRENT_USER, key, name, REG_SZ, value.c_str(),
                    static_cast<DWORD>(value.size() + 1));
  };
  set("1", full);
  set("2", "kesto-test.dic");
  set("3", Folder.File("missing.dic"));
  set("5", Folder.File("beyond-the-gap.dic"));

  TStringList listed;
  WinSpellPlatform().ReadMSWordCustomDictionaryList(listed);
  EXPECT_EQ(Items(listed), (std::vector<std::string>{full, "kesto-test.dic", Folder.File("missing.dic")}));
  EXPECT_EQ(Items(Spell.GetMSWordCustomDictionaries()), (std::vector<std::string>{full, relative}));
  Spell.IncludeMSWordCustom(full, true);
  Spell.IncludeMSWordCustom(relative, true);
  EXPECT_TRUE(Spell.InAnyDictionary("Nimbet"));
  EXPECT_TRUE(Spell.InAnyDictionary("Quillmere"));

  RegDeleteTreeA(HKEY_CURRENT_USER, key);
  std::filesystem::remove(relative);
}

}  // namespace
