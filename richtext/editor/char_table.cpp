#include "richtext/editor/char_table.h"

#include <array>

#include "richtext/editor/editor_keys.h"
#include "richtext/model/wp_types.h"

namespace {

using A = TCharAction;

constexpr char kEnter = 13;
constexpr char kLineBreak = 10;
constexpr char kDelete = 127;
constexpr char kFirstPrintable = 32;

// A control character's command: it applies unless Shift is held (with NoShift) and only with
// every option bit of Options.
struct TCharRow {
  char Char;
  bool NoShift;
  std::uint32_t Options;
  TCharAction Action;
  bool Consume;
};

// clang-format off
constexpr std::array kRows = {
    TCharRow{1, true, 0, A::kSelectAll, true},   // Ctrl+A
    TCharRow{3, true, 0, A::kCopy, true},        // Ctrl+C
    TCharRow{22, true, 0, A::kPaste, true},      // Ctrl+V
    TCharRow{24, true, 0, A::kCut, true},        // Ctrl+X
    TCharRow{25, false, wpActivateRedoHotkey, A::kRedo, false},  // Ctrl+Y
    TCharRow{26, false, wpActivateUndoHotkey, A::kUndo, false},  // Ctrl+Z
};
// clang-format on
constexpr char kEscape = 27;

}  // namespace

TCharCommand CharCommand(char ch, unsigned shift, const TCharContext& context) {
  if ((context.EditOptions & wpNoEditOutsideTable) && !context.InTable) return {};
  if (ch == 0) return {};
  const bool shiftHeld = (shift & EditorShift::kShift) != 0;
  for (const TCharRow& row : kRows) {
    if (row.Char != ch) continue;
    if ((row.NoShift && shiftHeld) || (context.EditOptions & row.Options) != row.Options) return {};
    return {row.Action, 0, row.Consume};
  }
  if (ch == kEscape) return {context.HasSelection ? A::kDropSelection : A::kNone, 0, false};
  // Control characters other than Enter, and Delete (a key of its own), are not typed.
  const bool control = static_cast<unsigned char>(ch) < kFirstPrintable && ch != kEnter;
  if (control || ch == kDelete) return {};
  return {A::kType, ch == kEnter && shiftHeld ? kLineBreak : ch, false};
}
