#include "richtext/editor/key_table.h"

#include <array>

#include "richtext/editor/editor_keys.h"
#include "richtext/model/wp_types.h"

namespace {

using KeyAct = TKeyAction;
// Named one by one: a using-directive here would let a like-named constant of another source
// compiled in the same batch take the key's place unnoticed.
using EditorKey::kBack;
using EditorKey::kDelete;
using EditorKey::kDown;
using EditorKey::kEnd;
using EditorKey::kHome;
using EditorKey::kInsert;
using EditorKey::kLeft;
using EditorKey::kPageDown;
using EditorKey::kPageUp;
using EditorKey::kReturn;
using EditorKey::kRight;
using EditorKey::kTab;
using EditorKey::kUp;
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
constexpr std::array kKeyRows = {
    // Backspace: undo and redo hot keys, the word before the cursor, else the character itself.
    TKeyRow{kBack, kAlt | kShift, kAlt, TWhen::kAlways, wpActivateUndoHotkey, KeyAct::kUndo, 0, 0},
    TKeyRow{kBack, kAlt | kShift, kAlt | kShift, TWhen::kAlways, wpActivateRedoHotkey, KeyAct::kRedo, 0, 0},
    TKeyRow{kBack, kCtrl | kShift, kCtrl, TWhen::kAlways, 0, KeyAct::kDeleteWordBefore, 0, 0},
    TKeyRow{kBack, 0, 0, TWhen::kAlways, 0, KeyAct::kTypeChar, 8, 0},
    // Tab: cell to cell in a spreadsheet table (Ctrl alone types a tab into the cell), then the
    // control's events; Alt alone, or Ctrl without a handler, does nothing.
    TKeyRow{kTab, kMods, kCtrl, TWhen::kInTable, wpSpreadsheetCursorMovement, KeyAct::kTypeChar, 9, 0},
    TKeyRow{kTab, kMods, kShift, TWhen::kInTable, wpSpreadsheetCursorMovement, KeyAct::kPriorCell, 0, 0},
    TKeyRow{kTab, 0, 0, TWhen::kInTable, wpSpreadsheetCursorMovement, KeyAct::kNextCell, 0, 0},
    TKeyRow{kTab, 0, 0, TWhen::kOutsideTable, wpNoEditOutsideTable, KeyAct::kNone, 0, 0},
    TKeyRow{kTab, kCtrl, kCtrl, TWhen::kCtrlTabHandler, 0, KeyAct::kCtrlTab, 0, 0},
    TKeyRow{kTab, kShift, kShift, TWhen::kAlways, 0, KeyAct::kShiftTab, 0, 0},
    TKeyRow{kTab, kMods, 0, TWhen::kAlways, 0, KeyAct::kTypeChar, 9, 0},
    // Enter: only the page break here; Enter and Shift+Enter come as characters.
    TKeyRow{kReturn, 0, 0, TWhen::kOutsideTable, wpNoEditOutsideTable, KeyAct::kNone, 0, 0},
    TKeyRow{kReturn, kCtrl, kCtrl, TWhen::kAlways, 0, KeyAct::kTypeChar, 12, kfConsumeKey},
    TKeyRow{kPageUp, kCtrl, kCtrl, TWhen::kAlways, 0, KeyAct::kScrollPage, 2, 0},
    TKeyRow{kPageUp, 0, 0, TWhen::kAlways, 0, KeyAct::kMoveCursor, 2, kMove},
    TKeyRow{kPageDown, kCtrl, kCtrl, TWhen::kAlways, 0, KeyAct::kScrollPage, 3, 0},
    TKeyRow{kPageDown, 0, 0, TWhen::kAlways, 0, KeyAct::kMoveCursor, 3, kMove},
    TKeyRow{kHome, kCtrl, kCtrl, TWhen::kAlways, 0, KeyAct::kMoveCursor, 4, kMove | kfUpdateScrollBar},
    TKeyRow{kHome, 0, 0, TWhen::kAlways, 0, KeyAct::kMoveCursor, 0, kMove | kfUpdateScrollBar},
    TKeyRow{kEnd, kCtrl, kCtrl, TWhen::kAlways, 0, KeyAct::kMoveCursor, 5, kMove | kfUpdateScrollBar},
    TKeyRow{kEnd, 0, 0, TWhen::kAlways, 0, KeyAct::kMoveCursor, 1, kMove | kfUpdateScrollBar},
    TKeyRow{kLeft, kCtrl, kCtrl, TWhen::kAlways, 0, KeyAct::kWordLeft, 0, kArrow},
    TKeyRow{kLeft, 0, 0, TWhen::kAlways, 0, KeyAct::kCursorLeft, 0, kArrow},
    TKeyRow{kRight, kCtrl, kCtrl, TWhen::kAlways, 0, KeyAct::kWordRight, 0, kArrow},
    TKeyRow{kRight, 0, 0, TWhen::kAlways, 0, KeyAct::kCursorRight, 0, kArrow},
    // Shift+Up on the first line selects to the start of the text, Shift+Down on the last to its end.
    TKeyRow{kUp, kShift, kShift, TWhen::kFirstLine, 0, KeyAct::kMoveCursor, 4, kArrow},
    TKeyRow{kUp, 0, 0, TWhen::kAlways, 0, KeyAct::kCursorUp, 0, kArrow},
    TKeyRow{kDown, kShift, kShift, TWhen::kLastLine, 0, KeyAct::kMoveCursor, 5, kArrow | kfYPosChanged},
    TKeyRow{kDown, 0, 0, TWhen::kAlways, 0, KeyAct::kCursorDown, 0, kArrow | kfYPosChanged},
    TKeyRow{kInsert, kCtrl, kCtrl, TWhen::kAlways, 0, KeyAct::kCopy, 0, 0},
    TKeyRow{kInsert, kShift, kShift, TWhen::kAlways, 0, KeyAct::kPaste, 0, 0},
    TKeyRow{kInsert, kMods, 0, TWhen::kAlways, 0, KeyAct::kToggleInsert, 0, 0},
    TKeyRow{kDelete, 0, 0, TWhen::kOutsideTable, wpNoEditOutsideTable, KeyAct::kNone, 0, 0},
    TKeyRow{kDelete, kShift, kShift, TWhen::kAlways, 0, KeyAct::kCut, 0, 0},
    TKeyRow{kDelete, kCtrl | kShift, kCtrl, TWhen::kAlways, 0, KeyAct::kDeleteWordAfter, 0, 0},
    TKeyRow{kDelete, kMods, 0, TWhen::kAlways, 0, KeyAct::kTypeChar, 127, 0},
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
    case KeyAct::kMoveCursor:
    case KeyAct::kCursorLeft:
    case KeyAct::kCursorRight:
    case KeyAct::kWordLeft:
    case KeyAct::kWordRight:
    case KeyAct::kCursorUp:
    case KeyAct::kCursorDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

TKeyCommand KeyCommand(int key, unsigned shift, const TKeyContext& context) {
  for (const TKeyRow& row : kKeyRows) {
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
    case KeyAct::kDeleteWordBefore:
    case KeyAct::kDeleteWordAfter:
    case KeyAct::kTypeChar:
      return true;
    default:
      return false;
  }
}
