#include "apps/spelllib/com_action_outcome.h"

#include "apps/spelllib/check_text.h"
#include "apps/spelllib/instant_spell_execute.h"
#include "apps/spelllib/setup_dialogs.h"

TActionOutcome CheckOutcome(std::int32_t result) {
  return result == CheckFailed ? TActionOutcome::Failed : TActionOutcome::Checked;
}

// -1 is both "nothing copied" and a failure, which the result cannot tell apart: both report the status.
TActionOutcome ApplicationOutcome(std::int32_t) {
  return TActionOutcome::Checked;
}

TActionOutcome SetupOutcome(std::int32_t result) {
  return result == SetupFailed ? TActionOutcome::Failed : TActionOutcome::DialogShown;
}

TActionOutcome EditorWindowOutcome(std::int32_t result) {
  return result == InstantSpellClosed ? TActionOutcome::EditorWindowClosed : TActionOutcome::Failed;
}

std::string ActionCompletedMessage(TActionOutcome outcome, std::string_view statusText) {
  switch (outcome) {
    case TActionOutcome::Failed:
      return std::string(ActionFailedText);
    case TActionOutcome::DialogShown:
      return {};
    case TActionOutcome::EditorWindowClosed:
      return std::string(EditorWindowClosedText);
    case TActionOutcome::Checked:
      return std::string(statusText);
  }
  return {};
}
