#include "richtext/editor/key_table.h"

#include <gtest/gtest.h>

#include "richtext/editor/char_table.h"
#include "richtext/editor/editor_keys.h"
#include "richtext/model/wp_types.h"

namespace {

using namespace EditorKey;
using EditorShift::kAlt;
using EditorShift::kCtrl;
using EditorShift::kShift;
using A = TKeyAction;

constexpr std::uint32_t kDefaultOptions = wpObjectDeletion | wpActivateUndoHotkey;

TKeyContext Plain() {
  return {kDefaultOptions, false, false, false, false};
}
TKeyContext With(std::uint32_t options) {
  return {kDefaultOptions | options, false, false, false, false};
}
TKeyContext SpreadsheetCell() {
  return {kDefaultOptions | wpSpreadsheetCursorMovement, true, false, false, false};
}

TEST(KeyTableTest, KeysAndModifiersGiveTheirCommands) {
  struct TCase {
    int Key;
    unsigned Shift;
    TKeyContext Context;
    TKeyCommand Expected;
  };
  const TKeyContext firstLine{kDefaultOptions, false, true, false, false};
  const TKeyContext lastLine{kDefaultOptions, false, false, true, false};
  const TKeyContext ctrlTabHandler{kDefaultOptions, false, false, false, true};
  const std::uint8_t arrow = kfHideSelection | kfNewUndoGroup;
  for (const TCase& c : {
           // Backspace: hot keys only with their options, the word before, else the character.
           TCase{kBack, kAlt, Plain(), {A::kUndo}},
           TCase{
               kBack, kAlt, {wpObjectDeletion, false, false, false, false}, {A::kTypeChar, 8}},  // no hot key
           TCase{kBack, kAlt | kShift, Plain(), {A::kTypeChar, 8}},
           TCase{kBack, kAlt | kShift, With(wpActivateRedoHotkey), {A::kRedo}},
           TCase{kBack, kCtrl, Plain(), {A::kDeleteWordBefore}},
           TCase{kBack, kCtrl | kShift, Plain(), {A::kTypeChar, 8}},
           TCase{kBack, 0, Plain(), {A::kTypeChar, 8}},
           // Tab: cells of a spreadsheet table, then the events, then the character.
           TCase{kTab, 0, SpreadsheetCell(), {A::kNextCell}},
           TCase{kTab, kShift, SpreadsheetCell(), {A::kPriorCell}},
           TCase{kTab, kShift | kAlt, SpreadsheetCell(), {A::kNextCell}},
           TCase{kTab, kCtrl, SpreadsheetCell(), {A::kTypeChar, 9}},
           TCase{kTab, 0, {wpSpreadsheetCursorMovement, false, false, false, false}, {A::kTypeChar, 9}},
           TCase{kTab, 0, {kDefaultOptions, true, false, false, false}, {A::kTypeChar, 9}},
           TCase{kTab, 0, With(wpNoEditOutsideTable), {A::kNone}},
           TCase{kTab, kCtrl, ctrlTabHandler, {A::kCtrlTab}},
           TCase{kTab, kCtrl, Plain(), {A::kNone}},
           TCase{kTab, kShift, Plain(), {A::kShiftTab}},
           TCase{kTab, kAlt, Plain(), {A::kNone}},
           TCase{kTab, 0, Plain(), {A::kTypeChar, 9}},
           // Enter: only Ctrl+Enter, a page break; Enter itself comes as a character.
           TCase{kReturn, kCtrl, Plain(), {A::kTypeChar, 12, false, kfConsumeKey}},
           TCase{kReturn, kCtrl, With(wpNoEditOutsideTable), {A::kNone}},
           TCase{kReturn, 0, Plain(), {A::kNone}},
           TCase{kReturn, kShift, Plain(), {A::kNone}},
           // Moves: Shift extends, Ctrl takes the larger step.
           TCase{kPageUp, 0, Plain(), {A::kMoveCursor, 2, false, kfNewUndoGroup}},
           TCase{kPageDown, kShift, Plain(), {A::kMoveCursor, 3, true, kfNewUndoGroup}},
           TCase{kPageDown, kCtrl, Plain(), {A::kScrollPage, 3}},
           TCase{kPageUp, kCtrl | kShift, Plain(), {A::kScrollPage, 2}},
           TCase{kHome, 0, Plain(), {A::kMoveCursor, 0, false, kfNewUndoGroup | kfUpdateScrollBar}},
           TCase{
               kHome, kCtrl | kShift, Plain(), {A::kMoveCursor, 4, true, kfNewUndoGroup | kfUpdateScrollBar}},
           TCase{kEnd, 0, Plain(), {A::kMoveCursor, 1, false, kfNewUndoGroup | kfUpdateScrollBar}},
           TCase{kEnd, kCtrl, Plain(), {A::kMoveCursor, 5, false, kfNewUndoGroup | kfUpdateScrollBar}},
           TCase{kLeft, 0, Plain(), {A::kCursorLeft, 0, false, arrow}},
           TCase{kLeft, kShift, Plain(), {A::kCursorLeft, 0, true, kfNewUndoGroup}},
           TCase{kLeft, kCtrl, Plain(), {A::kWordLeft, 0, false, arrow}},
           TCase{kRight, kCtrl | kShift, Plain(), {A::kWordRight, 0, true, kfNewUndoGroup}},
           TCase{kRight, 0, Plain(), {A::kCursorRight, 0, false, arrow}},
           TCase{kUp, 0, firstLine, {A::kCursorUp, 0, false, arrow}},
           TCase{kUp, kShift, firstLine, {A::kMoveCursor, 4, true, kfNewUndoGroup}},
           TCase{kUp, kShift, Plain(), {A::kCursorUp, 0, true, kfNewUndoGroup}},
           TCase{kDown, kShift, lastLine, {A::kMoveCursor, 5, true, kfNewUndoGroup | kfYPosChanged}},
           TCase{kDown, 0, lastLine, {A::kCursorDown, 0, false, arrow | kfYPosChanged}},
           // Insert and Delete: the clipboard with a modifier.
           TCase{kInsert, kCtrl, Plain(), {A::kCopy}},
           TCase{kInsert, kShift, Plain(), {A::kPaste}},
           TCase{kInsert, 0, Plain(), {A::kToggleInsert}},
           TCase{kDelete, kShift, Plain(), {A::kCut}},
           TCase{kDelete, kCtrl, Plain(), {A::kDeleteWordAfter}},
           TCase{kDelete, 0, Plain(), {A::kTypeChar, 127}},
           TCase{kDelete, kAlt, Plain(), {A::kNone}},
           TCase{kDelete, 0, With(wpNoEditOutsideTable), {A::kNone}},
           TCase{kDelete, 0, {wpNoEditOutsideTable, true, false, false, false}, {A::kTypeChar, 127}},
           TCase{'A', kCtrl, Plain(), {A::kNone}},
       }) {
    EXPECT_EQ(KeyCommand(c.Key, c.Shift, c.Context), c.Expected) << "key " << c.Key << " shift " << c.Shift;
  }
}

TEST(CharTableTest, ControlCharactersAreCommandsAndOthersAreTyped) {
  using C = TCharAction;
  struct TCase {
    char Char;
    unsigned Shift;
    TCharContext Context;
    TCharCommand Expected;
  };
  const TCharContext plain{kDefaultOptions, false, false};
  const TCharContext selected{kDefaultOptions, false, true};
  const TCharContext redo{kDefaultOptions | wpActivateRedoHotkey, false, false};
  const TCharContext noUndo{0, false, false};
  const TCharContext outsideTable{wpNoEditOutsideTable, false, false};
  const TCharContext inTable{wpNoEditOutsideTable, true, false};
  for (const TCase& c : {
           TCase{1, 0, plain, {C::kSelectAll, 0, true}},
           TCase{1, kShift, plain, {C::kNone}},
           TCase{3, 0, plain, {C::kCopy, 0, true}},
           TCase{22, 0, plain, {C::kPaste, 0, true}},
           TCase{24, 0, plain, {C::kCut, 0, true}},
           TCase{24, kShift, plain, {C::kNone}},
           TCase{25, 0, plain, {C::kNone}},  // redo hot key off by default
           TCase{25, 0, redo, {C::kRedo}},
           TCase{26, kShift, plain, {C::kUndo}},
           TCase{26, 0, noUndo, {C::kNone}},
           TCase{27, 0, selected, {C::kDropSelection}},
           TCase{27, 0, plain, {C::kNone}},
           TCase{8, 0, plain, {C::kNone}},  // Backspace is a key of its own
           TCase{9, 0, plain, {C::kNone}},
           TCase{10, 0, plain, {C::kNone}},
           TCase{127, 0, plain, {C::kNone}},
           TCase{0, 0, plain, {C::kNone}},
           TCase{13, 0, plain, {C::kType, 13}},
           TCase{13, kShift, plain, {C::kType, 10}},  // a line break inside the paragraph
           TCase{'a', 0, plain, {C::kType, 'a'}},
           TCase{'\xe9', 0, plain, {C::kType, '\xe9'}},
           TCase{'a', 0, outsideTable, {C::kNone}},
           TCase{1, 0, outsideTable, {C::kNone}},
           TCase{'a', 0, inTable, {C::kType, 'a'}},
       }) {
    EXPECT_EQ(CharCommand(c.Char, c.Shift, c.Context), c.Expected) << "char " << int(c.Char);
  }
}

}  // namespace
