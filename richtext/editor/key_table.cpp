#include "richtext/editor/key_table.h"

#include <array>

#include "richtext/editor/editor_keys.h"
#include "richtext/model/wp_types.h"

namespace {

using A = TKeyAction;
using namespace EditorKey;
using EditorShift::kAlt;
using EditorShift::kCtrl;
using EditorShift::kShift;
constexpr unsigned kMods = EditorShift::kModifiers;

enum class TWhen : std::uint8_t {
  kAlways,
  kInTable,
  kOutsideTable,
  kCtrlTabHandler,
  kFirstLine,
  kLastLine,
};

// A row matches when the key is the row's, the held modifiers masked by Mask equal Held, every
// option bit of Options is set and the condition holds.
struct TKeyRow {
  int Key;
  unsigned Mask;
  unsigned Held;
  TWhen When;
  std::uint32_t Options;
  TKeyAction Action;
  int Arg;
  std::uint8_t Flags;
};

constexpr std::uint8_t kMove = kfNewUndoGroup;
constexpr std::uint8_t kArrow = kfHideSelection | kfNewUndoGroup;

// clang-format off
constexpr std::array kRows = {
    // Backspace: undo and redo hot keys, the word before the cursor, else the character itself.
    TKeyRow{kBack, kAlt | kShift, kAlt, TWhen::kAlways, wpActivateUndoHotkey, A::kUndo, 0, 0},
    TKeyRow{kBack, kAlt | kShift, kAlt | kShift, TWhen::kAlways, wpActivateRedoHotkey, A::kRedo, 0, 0},
    TKeyRow{kBack, kCtrl | kShift, kCtrl, TWhen::kAlways, 0, A::kDeleteWordBefore, 0, 0},
    TKeyRow{kBack, 0, 0, TWhen::kAlways, 0, A::kTypeChar, 8, 0},
    // Tab: cell to cell in a spreadsheet table (Ctrl alone types a tab into the cell), then the
    // control's events; Alt alone, or Ctrl without a handler, does nothing.
    TKeyRow{kTab, kMods, kCtrl, TWhen::kInTable, wpSpreadsheetCursorMovement, A::kTypeChar, 9, 0},
    TKeyRow{kTab, kMods, kShift, TWhen::kInTable, wpSpreadsheetCursorMovement, A::kPriorCell, 0, 0},
    TKeyRow{kTab, 0, 0, TWhen::kInTable, wpSpreadsheetCursorMovement, A::kNextCell, 0, 0},
    TKeyRow{kTab, 0, 0, TWhen::kOutsideTable, wpNoEditOutsideTable, A::kNone, 0, 0},
    TKeyRow{kTab, kCtrl, kCtrl, TWhen::kCtrlTabHandler, 0, A::kCtrlTab, 0, 0},
    TKeyRow{kTab, kShift, kShift, TWhen::kAlways, 0, A::kShiftTab, 0, 0},
    TKeyRow{kTab, kMods, 0, TWhen::kAlways, 0, A::kTypeChar, 9, 0},
    // Enter: only the page break here; Enter and Shift+Enter come as characters.
    TKeyRow{kReturn, 0, 0, TWhen::kOutsideTable, wpNoEditOutsideTable, A::kNone, 0, 0},
    TKeyRow{kReturn, kCtrl, kCtrl, TWhen::kAlways, 0, A::kTypeChar, 12, kfConsumeKey},
    TKeyRow{kPageUp, kCtrl, kCtrl, TWhen::kAlways, 0, A::kScrollPage, 2, 0},
    TKeyRow{kPageUp, 0, 0, TWhen::kAlways, 0, A::kMoveCursor, 2, kMove},
    TKeyRow{kPageDown, kCtrl, kCtrl, TWhen::kAlways, 0, A::kScrollPage, 3, 0},
    TKeyRow{kPageDown, 0, 0, TWhen::kAlways, 0, A::kMoveCursor, 3, kMove},
    TKeyRow{kHome, kCtrl, kCtrl, TWhen::kAlways, 0, A::kMoveCursor, 4, kMove | kfUpdateScrollBar},
    TKeyRow{kHome, 0, 0, TWhen::kAlways, 0, A::kMoveCursor, 0, kMove | kfUpdateScrollBar},
    TKeyRow{kEnd, kCtrl, kCtrl, TWhen::kAlways, 0, A::kMoveCursor, 5, kMove | kfUpdateScrollBar},
    TKeyRow{kEnd, 0, 0, TWhen::kAlways, 0, A::kMoveCursor, 1, kMove | kfUpdateScrollBar},
    TKeyRow{kLeft, kCtrl, kCtrl, TWhen::kAlways, 0, A::kWordLeft, 0, kArrow},
    TKeyRow{kLeft, 0, 0, TWhen::kAlways, 0, A::kCursorLeft, 0, kArrow},
    TKeyRow{kRight, kCtrl, kCtrl, TWhen::kAlways, 0, A::kWordRight, 0, kArrow},
    TKeyRow{kRight, 0, 0, TWhen::kAlways, 0, A::kCursorRight, 0, kArrow},
    // Shift+Up on the first line selects to the start of the text, Shift+Down on the last to its end.
    TKeyRow{kUp, kShift, kShift, TWhen::kFirstLine, 0, A::kMoveCursor, 4, kArrow},
    TKeyRow{kUp, 0, 0, TWhen::kAlways, 0, A::kCursorUp, 0, kArrow},
    TKeyRow{kDown, kShift, kShift, TWhen::kLastLine, 0, A::kMoveCursor, 5, kArrow | kfYPosChanged},
    TKeyRow{kDown, 0, 0, TWhen::kAlways, 0, A::kCursorDown, 0, kArrow | kfYPosChanged},
    TKeyRow{kInsert, kCtrl, kCtrl, TWhen::kAlways, 0, A::kCopy, 0, 0},
    TKeyRow{kInsert, kShift, kShift, TWhen::kAlways, 0, A::kPaste, 0, 0},
    TKeyRow{kInsert, kMods, 0, TWhen::kAlways, 0, A::kToggleInsert, 0, 0},
    TKeyRow{kDelete, 0, 0, TWhen::kOutsideTable, wpNoEditOutsideTable, A::kNone, 0, 0},
    TKeyRow{kDelete, kShift, kShift, TWhen::kAlways, 0, A::kCut, 0, 0},
    TKeyRow{kDelete, kCtrl | kShift, kCtrl, TWhen::kAlways, 0, A::kDeleteWordAfter, 0, 0},
    TKeyRow{kDelete, kMods, 0, TWhen::kAlways, 0, A::kTypeChar, 127, 0},
};
// clang-format on

bool Holds(TWhen when, const TKeyContext& context) {
  switch (when) {
    case TWhen::kAlways:
      return true;
    case TWhen::kInTable:
      return context.InTable;
    case TWhen::kOutsideTable:
      return !context.InTable;
    case TWhen::kCtrlTabHandler:
      return context.HasCtrlTabHandler;
    case TWhen::kFirstLine:
      return context.FirstLine;
    case TWhen::kLastLine:
      return context.LastLine;
  }
  return false;
}

bool IsMove(TKeyAction action) {
  switch (action) {
    case A::kMoveCursor:
    case A::kCursorLeft:
    case A::kCursorRight:
    case A::kWordLeft:
    case A::kWordRight:
    case A::kCursorUp:
    case A::kCursorDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

TKeyCommand KeyCommand(int key, unsigned shift, const TKeyContext& context) {
  for (const TKeyRow& row : kRows) {
    if (row.Key != key || (shift & row.Mask) != row.Held) continue;
    if ((context.EditOptions & row.Options) != row.Options || !Holds(row.When, context)) continue;
    TKeyCommand command{row.Action, row.Arg, IsMove(row.Action) && (shift & kShift) != 0, row.Flags};
    // A plain arrow drops the selection; with Shift it grows.
    if (command.Extend) command.Flags &= ~kfHideSelection;
    return command;
  }
  return {};
}

bool KeyActionChangesText(TKeyAction action) {
  switch (action) {
    case A::kDeleteWordBefore:
    case A::kDeleteWordAfter:
    case A::kTypeChar:
      return true;
    default:
      return false;
  }
}
