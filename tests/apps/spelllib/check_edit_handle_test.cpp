#include "apps/spelllib/check_edit_handle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/spelllib/check_text.h"
#include "apps/spelllib/data_spell.h"
#include "tests/support/win/dialog_answers.h"
#include "tests/support/win/foreign_program.h"
#include "tests/support/win/win_test_support.h"

namespace {

using wintest::TDialogAnswers;

constexpr char Mistakes[] = "I recieve it becuase it wroks.";
constexpr char Corrected[] = "I receive it because it works.";
// A few seconds over the time the system takes to call a program not responding.
constexpr char SlowOnce[] = "Edit 0 narrow 6500";
// Busy far longer than the test's limit for an answer.
constexpr char HungForGood[] = "Edit 0 narrow 600000";
constexpr UINT TestAnswerLimitMs = 1500;

class CheckEditHandleTest : public testing::Test {
 protected:
  ~CheckEditHandleTest() override { FreeDataSpell(); }

  wintest::TWatchdog Watchdog{60000};
  const wintest::TRegistrySandbox Registry;
};

// Checked in place, another program's control: one that is slow to answer while it makes the first
// correction is waited for, and every word is offered; one that closes during the check, or does not
// answer within the limit, ends the check as failed, without the end message that says it completed.
TEST_F(CheckEditHandleTest, ASlowProgramIsWaitedForAndALostOneFailsTheCheck) {
  std::unique_ptr<TForeignProgram> program;
  struct TCase {
    const char* Name;
    const char* Host;
    UINT AnswerLimitMs;
    std::vector<TDialogAnswers::TStep> Answers;
    std::size_t AnswersLeft;  // the end message's OK is left when the box never shows
    std::int32_t Result;
    const char* After;  // nothing when the program cannot be read any more
  };
  const std::function<void()> endProgram = [&] { program->End(); };
  const TCase cases[] = {
      {"slow once, answering after a few seconds",
       SlowOnce,
       TForeignWindow::DefaultTimeoutMs,
       {{"C&hange", {}}, {"C&hange", {}}, {"C&hange", {}}, {"OK", {}}},
       0,
       CheckedToTheEnd,
       Corrected},
      {"closed during the check",
       "Edit",
       TForeignWindow::DefaultTimeoutMs,
       {{"C&hange", {}}, {"", endProgram}, {"C&hange", {}}, {"OK", {}}},
       1,
       CheckFailed,
       nullptr},
      {"hung for good",
       HungForGood,
       TestAnswerLimitMs,
       {{"C&hange", {}}, {"OK", {}}},
       1,
       CheckFailed,
       nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    program = std::make_unique<TForeignProgram>(HostCommandLines(c.Host));
    HWND edit = program->FindControl("Edit");
    ASSERT_NE(edit, nullptr);
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Mistakes));
    SendMessageA(edit, EM_SETSEL, 0, 0);
    TDialogAnswers answers(c.Answers);
    EXPECT_EQ(CheckEditHandleDirect(edit, false, false, c.AnswerLimitMs), c.Result);
    EXPECT_EQ(answers.Left(), c.AnswersLeft);
    if (c.After != nullptr) {
      EXPECT_EQ(ControlText(edit), c.After);
    }
    program.reset();
  }
}

}  // namespace
