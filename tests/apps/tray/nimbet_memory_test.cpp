// The tray program's word tools run on notepad's selection again and again in the test's own process, as
// through a long working day: the process's private memory ends where a warmed-up run began.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/tray/frm_vantry.h"
#include "base/win/windows_api.h"
#include "reference/win/thes_dialog.h"
#include "reference/win/wl_form.h"
#include "tests/support/win/dialog_answers.h"
#include "tests/support/win/foreign_program.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/run_program.h"
#include "tests/support/win/win_test_support.h"
#include "win/registry.h"

namespace {

// The process's committed private memory, as the system's task list shows it. Wine leaves the
// PrivateUsage field empty; PagefileUsage holds the same figure there and on Windows.
SIZE_T PrivateBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PagefileUsage;
}

// One word tool on notepad's selection, answered as the user answers it, and what notepad then holds.
struct TToolRun {
  const char* Name;
  TVantryAction Action;
  const char* Text;
  int SelStart, SelEnd;
  std::vector<wintest::TDialogAnswers::TStep> Answers;
  const char* After;
};

class NimbetMemoryTest : public testing::Test {
 protected:
  NimbetMemoryTest() {
    CoInitialize(nullptr);
    TRegistry settings;
    settings.OpenKey(VantrySettingsKey, true);
    settings.WriteInteger("SilentSpellMode", 0);
  }
  ~NimbetMemoryTest() override {
    Form.reset();
    wintest::Pump();
    CoUninitialize();
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Quillmere\\Nimbet");
  }

  void Run(const TToolRun& run, HWND edit) {
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(run.Text));
    SendMessageA(edit, EM_SETSEL, run.SelStart, run.SelEnd);
    SetForegroundWindow(GetAncestor(edit, GA_ROOT));
    SetFocus(edit);
    wintest::Pump();
    wintest::TDialogAnswers answers(run.Answers);
    Form->RunAction(run.Action);
    wintest::Pump();
    EXPECT_EQ(answers.Left(), 0U) << run.Name;
    EXPECT_EQ(ControlText(edit), run.After) << run.Name;
  }

  wintest::TWatchdog Watchdog{900000};
  std::unique_ptr<TfrmVantry> Form;
};

// A cycle of the spelling check (corrected, with its closing message), the thesaurus (a word chosen) and
// the definitions (closed): 201 actions after a warm-up that loads the data and the library end within
// 1 MB of where they began. Even a few hundred bytes an action kept between the large buffers a look-up
// frees again split the free space, and the process grows by far more than it keeps.
TEST_F(NimbetMemoryTest, TwoHundredWordToolActionsEndWhereTheyBegan) {
  ASSERT_EQ(wintest::RunRegsvr32("", "Lexivet.dll"), 0U);
  Form = std::make_unique<TfrmVantry>(nullptr);
  TForeignProgram notepad = TForeignProgram::Notepad();
  HWND edit = notepad.FindControl("Edit");
  ASSERT_NE(edit, nullptr);
  const auto chooseGlad = [] {
    TThesDialog* dialog = wintest::FindForm<TThesDialog>(true);
    ASSERT_NE(dialog, nullptr);
    dialog->ReplaceEdit->SetText("glad");
    mouse::Click(*dialog->ReplaceButton);
  };
  const auto closeDefinitions = [] {
    TWLForm* window = wintest::FindForm<TWLForm>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_GT(window->Synonyms->Items().Count(), 0) << "nothing was looked up";
    window->Close();
  };
  const TToolRun cycle[] = {
      {"SpellApp", vaSpellApp, "I recieve it.", 2, 9, {{"C&hange", {}}, {"OK", {}}}, "I receive it."},
      {"ThesApp", vaThesApp, "a happy day", 2, 7, {{"", chooseGlad}}, "a glad day"},
      {"DefApp", vaDefApp, "a dog barks", 2, 5, {{"", closeDefinitions}}, "a dog barks"},
  };
  constexpr int WarmUpCycles = 5;
  constexpr int MeasuredCycles = 67;
  constexpr SIZE_T AllowedGrowth = 1024 * 1024;
  for (int round = 0; round < WarmUpCycles; ++round)
    for (const TToolRun& run : cycle) Run(run, edit);
  const SIZE_T before = PrivateBytes();
  for (int round = 0; round < MeasuredCycles && !HasFailure(); ++round)
    for (const TToolRun& run : cycle) Run(run, edit);
  const SIZE_T after = PrivateBytes();
  EXPECT_LT(after, before + AllowedGrowth) << "from " << before / 1024 << " KB to " << after / 1024 << " KB";
}

}  // namespace
