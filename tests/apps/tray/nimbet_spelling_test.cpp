// The tray program's spelling tools in the test's own process, through the spell library's COM class:
// the library registered as an installation registers it, or missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/tray/frm_vantry.h"
#include "apps/tray/tray_busy_guard.h"
#include "common/file_not_found.h"
#include "tests/support/win/dialog_answers.h"
#include "tests/support/win/foreign_program.h"
#include "tests/support/win/run_program.h"
#include "tests/support/win/win_test_support.h"
#include "win/clipboard.h"
#include "win/registry.h"

namespace {

constexpr char LibraryFile[] = "Lexivet.dll";

class NimbetSpellingTest : public testing::Test {
 protected:
  NimbetSpellingTest() {
    CoInitialize(nullptr);
    // The library's end-of-check message would wait for an answer of its own.
    TRegistry settings;
    settings.OpenKey(VantrySettingsKey, true);
    settings.WriteInteger("SilentSpellMode", 1);
    Clipboard().Clear();
  }
  ~NimbetSpellingTest() override {
    Form.reset();
    Application.OnIdle = nullptr;
    wintest::Pump();
    CoUninitialize();
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Quillmere\\Nimbet");
  }

  void Start() { Form = std::make_unique<TfrmVantry>(nullptr); }
  static void Register() { ASSERT_EQ(wintest::RunRegsvr32("", LibraryFile), 0U); }

  // The icon as the user sees it while the library's dialog waits.
  std::function<void()> ExpectBusy() {
    return [this] {
      EXPECT_EQ(Form->SysTrayIcon95->State(), tsAnimated);
      EXPECT_EQ(Form->SysTrayIcon95->Hint(), BusyTrayHint);
    };
  }
  void ExpectIdle() {
    EXPECT_EQ(Form->SysTrayIcon95->State(), tsDisabled);
    EXPECT_EQ(Form->SysTrayIcon95->Hint(), IdleTrayHint);
    EXPECT_TRUE(Form->SysTrayIcon95->AutoPopup);
  }

  wintest::TWatchdog Watchdog;
  std::unique_ptr<TfrmVantry> Form;
};

TEST_F(NimbetSpellingTest, TheClipboardIsCheckedAndCorrectedWithTheIconBusyMeanwhile) {
  Register();
  Start();
  ASSERT_TRUE(Form->chkSilentSpellMode->Checked());
  Clipboard().SetAsText("Thier words.");
  wintest::TDialogAnswers answers({{"", ExpectBusy()}, {"C&hange", {}}});
  Form->RunAction(vaSpellClip);
  EXPECT_EQ(answers.Left(), 0U);
  EXPECT_EQ(Clipboard().AsText(), "Their words.");
  ExpectIdle();
}

TEST_F(NimbetSpellingTest, AnEmptyClipboardIsReportedWithoutReachingTheLibrary) {
  Start();
  for (const char* text : {"", "   "}) {
    Clipboard().SetAsText(text);
    EXPECT_THROW(Form->RunAction(vaSpellClip), EClipboardEmpty) << '"' << text << '"';
    ExpectIdle();
  }
}

TEST_F(NimbetSpellingTest, AMissingLibraryIsNamedAndTheProgramIsIdleAgain) {
  ASSERT_EQ(wintest::RunRegsvr32("/u ", LibraryFile), 0U);
  Start();
  Clipboard().SetAsText("Thier words.");
  try {
    Form->RunAction(vaSpellClip);
    ADD_FAILURE() << "no error";
  } catch (const EFileNotFound& error) {
    EXPECT_STREQ(error.what(), "Lexivet.dll");
  }
  ExpectIdle();
  EXPECT_EQ(Clipboard().AsText(), "Thier words.");
}

// The selection of notepad in front is checked and the correction pasted over it; with nothing selected
// nothing is checked or pasted. The picture the clipboard held is there again afterwards.
TEST_F(NimbetSpellingTest, TheSelectionInNotepadIsCorrectedAndTheClipboardKept) {
  Register();
  Start();
  TForeignProgram notepad = TForeignProgram::Notepad();
  HWND edit = notepad.FindControl("Edit");
  ASSERT_NE(edit, nullptr);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("I recieve it."));
  Clipboard().Open();
  Clipboard().Clear();
  Clipboard().SetAsHandle(CF_BITMAP, CreateBitmap(4, 4, 1, 1, nullptr));
  Clipboard().Close();
  struct TCase {
    const char* Why;
    int SelStart, SelEnd;
    std::vector<wintest::TDialogAnswers::TStep> Answers;
    const char* After;
  };
  const TCase cases[] = {
      {"nothing selected", 2, 2, {}, "I recieve it."},
      {"a misspelled word selected", 2, 9, {{"C&hange", {}}}, "I receive it."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Why);
    SendMessageA(edit, EM_SETSEL, c.SelStart, c.SelEnd);
    SetForegroundWindow(GetAncestor(edit, GA_ROOT));
    SetFocus(edit);
    wintest::Pump();
    wintest::TDialogAnswers answers(c.Answers);
    Form->RunAction(vaSpellApp);
    wintest::Pump();
    EXPECT_EQ(answers.Left(), 0U);
    EXPECT_EQ(ControlText(edit), c.After);
    EXPECT_TRUE(Clipboard().HasFormat(CF_BITMAP)) << "the picture survives";
    ExpectIdle();
  }
}

}  // namespace
