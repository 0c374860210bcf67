#include <gtest/gtest.h>

#include "apps/spelllib/com_action_outcome.h"

namespace {

// What OnActionCompleted tells a client after each kind of call, from the result of the library's
// function and the status text the call left (a call that checked nothing leaves the previous one).
TEST(ActionOutcomeTest, TheEventNamesWhatTheCallDidOrTheStatusItLeft) {
  struct TCase {
    const char* Name;
    TActionOutcome Outcome;
    const char* Status;
    const char* Message;
  };
  const TCase cases[] = {
      {"checked to the end", CheckOutcome(2), "Spell Check Complete", "Spell Check Complete"},
      {"cancelled", CheckOutcome(3), "Spell Check Cancelled", "Spell Check Cancelled"},
      {"nothing to check: no check ran", CheckOutcome(3), "", ""},
      {"a check that failed", CheckOutcome(1), "", "Spell Check Failed"},
      {"failed after the check had ended", CheckOutcome(1), "Spell Check Complete", "Spell Check Failed"},
      {"pasted back", ApplicationOutcome(1), "Spell Check Complete", "Spell Check Complete"},
      {"the application's check cancelled", ApplicationOutcome(0), "Spell Check Cancelled",
       "Spell Check Cancelled"},
      {"nothing copied from the application: the previous check's status", ApplicationOutcome(-1),
       "Spell Check Cancelled", "Spell Check Cancelled"},
      {"nothing copied, and no check before", ApplicationOutcome(-1), "", ""},
      {"a setup dialog", SetupOutcome(0), "", ""},
      {"a setup dialog that failed", SetupOutcome(1), "", "Spell Check Failed"},
      {"the editor window closed after its own checks", EditorWindowOutcome(2), "Spell Check Complete",
       "Divudur Ezeri Complete"},
      {"the editor window refused", EditorWindowOutcome(1), "", "Spell Check Failed"},
  };
  for (const TCase& c : cases) EXPECT_EQ(ActionCompletedMessage(c.Outcome, c.Status), c.Message) << c.Name;
}

}  // namespace
