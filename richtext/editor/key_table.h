#pragma once

#include <cstdint>

// What a key pressed in the editor means. The meaning is data: one table of rows (key, modifiers,
// condition, action), tried in order, the first row that matches wins. KeyCommand only reads the
// table; RunKeyCommand (key_dispatch.h) carries the command out on the document.

enum class TKeyAction : std::uint8_t {
  kNone,  // the key does nothing in the editor (Enter and characters come as KeyPress)
  kUndo,
  kRedo,
  kDeleteWordBefore,
  kDeleteWordAfter,
  kTypeChar,  // Arg: the character the character processor gets
  kNextCell,  // the cursor to the start of the next paragraph (next cell, or past the table)
  kPriorCell,
  kCtrlTab,     // the control's CtrlTabPressed event
  kShiftTab,    // the control's ShiftTabPressed event
  kMoveCursor,  // Arg: the document's MoveCursor code
  kScrollPage,  // Arg: the document's VertScroll code; the cursor stays
  kCursorLeft,
  kCursorRight,
  kWordLeft,
  kWordRight,
  kCursorUp,
  kCursorDown,
  kCopy,
  kPaste,
  kCut,
  kToggleInsert,
};

// Where the cursor stands and what the control offers, as far as the table asks.
struct TKeyContext {
  std::uint32_t EditOptions = 0;  // TWPEditOption bits
  bool InTable = false;           // the cursor paragraph is a table cell
  bool FirstLine = false;         // the cursor line is the first of the text
  bool LastLine = false;
  bool HasCtrlTabHandler = false;  // CtrlTabPressed is assigned
};

// What follows from a key besides its action.
enum TKeyFlag : std::uint8_t {
  kfHideSelection = 0x1,    // the selection is dropped first (arrows without Shift)
  kfNewUndoGroup = 0x2,     // after the action
  kfUpdateScrollBar = 0x4,  // the vertical scroll bar follows
  kfYPosChanged = 0x8,      // the control's OnYPosChanged fires
  kfConsumeKey = 0x10,      // the key does not go on as a character
};

struct TKeyCommand {
  TKeyAction Action = TKeyAction::kNone;
  int Arg = 0;
  bool Extend = false;  // Shift held: a cursor move extends the selection
  std::uint8_t Flags = 0;

  bool operator==(const TKeyCommand&) const = default;
};

// The command of a key (virtual-key code) with a shift state (EditorShift bits).
TKeyCommand KeyCommand(int key, unsigned shift, const TKeyContext& context);

// Whether the action is an edit the dispatcher makes on the document itself: it runs only when the
// control's change check allows it and is followed by its change notification. Undo, redo, cut and
// paste are the control's own entry points, which ask the check themselves.
bool KeyActionChangesText(TKeyAction action);
