#include "richtext/editor/char_table.h"

#include <array>

#include "richtext/editor/editor_keys.h"
#include "richtext/model/wp_types.h"

namespace {

using CharAct = TCharAction;

constexpr char kEnterChar = 13;
constexpr char kLineBreakChar = 10;
constexpr char kDeleteChar = 127;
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
constexpr std::array kCharRows = {
    TCharRow{1, true, 0, CharAct::kSelectAll, true},   // Ctrl+A
    TCharRow{3, true, 0, CharAct::kCopy, true},        // Ctrl+C
    TCharRow{22, true, 0, CharAct::kPaste, true},      // Ctrl+V
    TCharRow{24, true, 0, CharAct::kCut, true},        // Ctrl+X
    TCharRow{25, false, wpActivateRedoHotkey, CharAct::kRedo, false},  // Ctrl+Y
    TCharRow{26, false, wpActivateUndoHotkey, CharAct::kUndo, false},  // Ctrl+Z
};
// clang-format on
constexpr char kEscapeChar = 27;

}  // namespace

TCharCommand CharCommand(char ch, unsigned shift, const TCharContext& context) {
  if ((context.EditOptions & wpNoEditOutsideTable) && !context.InTable) return {};
  if (ch == 0) return {};
  const bool shiftHeld = (shift & EditorShift::kShift) != 0;
  for (const TCharRow& row : kCharRows) {
    if (row.Char != ch) continue;
    if ((row.NoShift && shiftHeld) || (context.EditOptions & row.Options) != row.Options) return {};
    return {row.Action, 0, row.Consume};
  }
  if (ch == kEscapeChar) return {context.HasSelection ? CharAct::kDropSelection : CharAct::kNone, 0, false};
  // Control characters other than Enter, and Delete (a key of its own), are not typed.
  const bool control = static_cast<unsigned char>(ch) < kFirstPrintable && ch != kEnterChar;
  if (control || ch == kDeleteChar) return {};
  return {CharAct::kType, ch == kEnterChar && shiftHeld ? kLineBreakChar : ch, false};
}
