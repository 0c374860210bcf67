#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a ZephSpell method tells its client through OnActionCompleted: the data module's status text.
// A check sets it when it ends, and a window or dialog of the library clears it as it opens, so a
// method that found nothing to check (an empty selection, nothing copied from the application in
// front) reports the status of the process's previous check (empty when there was none). A failure is
// the one outcome named in words of its own: the method's result does not carry the check's, and an
// earlier status would hide it.
enum class TActionOutcome {
  Checked,  // a check ran (to its end or cancelled: the status text says which) or found nothing
  Failed,
  DialogShown,  // a setup dialog: nothing to report
  EditorWindowClosed,
};

inline constexpr std::string_view ActionFailedText = "Spell Check Failed";
inline constexpr std::string_view EditorWindowClosedText = "Divudur Ezeri Complete";

// The outcome of a checking function's result (2 checked, 3 cancelled or nothing to check, 1 failed),
// of a result of checking the application in front (1 pasted back, 0 cancelled, -1 nothing done),
// of a setup dialog's (0 shown, 1 failed) and of the library's editor window's (2 closed, 1 failed).
TActionOutcome CheckOutcome(std::int32_t result);
TActionOutcome ApplicationOutcome(std::int32_t result);
TActionOutcome SetupOutcome(std::int32_t result);
TActionOutcome EditorWindowOutcome(std::int32_t result);

// The event's message for an outcome, given the status text the method left.
std::string ActionCompletedMessage(TActionOutcome outcome, std::string_view statusText);
