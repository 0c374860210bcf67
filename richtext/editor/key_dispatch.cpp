#include "richtext/editor/key_dispatch.h"

#include <cstdint>
#include <string>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/editor_input_host.h"
#include "richtext/editor/selects_text.h"
#include "richtext/editor/text_access.h"
#include "richtext/model/word_delimiters.h"

namespace {

bool InTable(const TWPRTFTextInput& doc) {
  return doc.Cursor.Par != nullptr && (doc.Cursor.Par->Flags & parInTable) != 0;
}

void GoToParagraphStart(TWPRTFTextInput& doc, TParagraph* par) {
  if (par == nullptr || par->FirstLine == nullptr) return;
  doc.Cursor = {par, par->FirstLine, 0};
  doc.NotifyChange();
  doc.ScrollToCursor();
}

// What a deletion key changed shows at the cursor: its paragraph or the one after it is another one
// (a join, also with an empty paragraph), or that paragraph's characters, numbering or page break are.
// Backspace at the start of the text or of a cell and Delete at the text's end change none of them.
struct TCursorParagraphMark {
  explicit TCursorParagraphMark(const TWPRTFTextInput& doc)
      : Par(doc.Cursor.Par),
        Next(Par->Next),
        NumberStyle(Par->NumberStyle),
        NumberLevel(Par->NumberLevel),
        PageBreak((Par->Flags & parPageBreak) != 0) {
    for (const TLine* line = Par->FirstLine; line != nullptr; line = line->Next) Length += line->Length;
  }
  bool operator==(const TCursorParagraphMark&) const = default;
  const TParagraph* Par;
  const TParagraph* Next;
  std::uint8_t NumberStyle;
  std::uint8_t NumberLevel;
  bool PageBreak;
  int Length = 0;
};

// The word next to the cursor goes: the anchor at the cursor, the selection grown by a word.
bool DeleteWord(TWPRTFTextInput& doc, bool before) {
  const TTextPosition at = doc.Cursor;
  doc.SetSelectionPoint(at.Par, at.Line, true, false, at.Pos);
  if (before)
    doc.WordLeft(1, true, true);
  else
    doc.WordRight(1, true, true);
  // At either end of the text there is no word to take, only the anchor to drop again.
  int start = 0;
  int length = 0;
  if (!doc.GetSelection(start, length) || length == 0) {
    doc.SetSelectionPoint();
    return false;
  }
  return doc.DeleteSelection();
}

bool DeletesOnly(char ch) {
  return ch == TWPRTFTextInput::kBackspace || ch == TWPRTFTextInput::kDelete;
}

bool DeletesOnly(const TKeyCommand& command) {
  return command.Action == TKeyAction::kDeleteWordBefore || command.Action == TKeyAction::kDeleteWordAfter ||
         (command.Action == TKeyAction::kTypeChar && DeletesOnly(static_cast<char>(command.Arg)));
}

// The control's change check, told when the edit only deletes.
bool MayChange(bool deletesOnly, TEditorInputHost& host) {
  return deletesOnly ? host.ChangingToDelete() : host.Changing();
}

bool RunEdit(const TKeyCommand& command, TWPRTFTextInput& doc) {
  switch (command.Action) {
    case TKeyAction::kDeleteWordBefore:
      return DeleteWord(doc, true);
    case TKeyAction::kDeleteWordAfter:
      return DeleteWord(doc, false);
    case TKeyAction::kTypeChar: {
      const char ch = static_cast<char>(command.Arg);
      if (!DeletesOnly(ch) || SelectsText(doc)) {
        doc.InputText(std::string(1, ch));
        return true;
      }
      const TCursorParagraphMark before(doc);
      doc.InputText(std::string(1, ch));
      return doc.Cursor.Par == nullptr || !(TCursorParagraphMark(doc) == before);
    }
    default:
      return false;
  }
}

void RunMove(const TKeyCommand& command, TWPRTFTextInput& doc) {
  const bool extend = command.Extend;
  switch (command.Action) {
    case TKeyAction::kMoveCursor:
      doc.MoveCursor(command.Arg, extend);
      break;
    case TKeyAction::kCursorLeft:
      doc.CursorLeft(1, extend, true);
      break;
    case TKeyAction::kCursorRight:
      doc.CursorRight(1, extend, true);
      break;
    case TKeyAction::kWordLeft:
      doc.WordLeft(1, extend, true);
      break;
    case TKeyAction::kWordRight:
      doc.WordRight(1, extend, true);
      break;
    case TKeyAction::kCursorUp:
      doc.CursorUp(1, extend, true, true);
      break;
    case TKeyAction::kCursorDown:
      doc.CursorDown(1, extend, true, true);
      break;
    default:
      break;
  }
}

void RunControlAction(const TKeyCommand& command, TWPRTFTextInput& doc, TEditorInputHost& host) {
  switch (command.Action) {
    case TKeyAction::kUndo:
      host.Undo();
      break;
    case TKeyAction::kRedo:
      host.Redo();
      break;
    case TKeyAction::kNextCell:
      GoToParagraphStart(doc, doc.Cursor.Par->Next);
      break;
    case TKeyAction::kPriorCell:
      GoToParagraphStart(doc, doc.Cursor.Par->Prev);
      break;
    case TKeyAction::kCtrlTab:
      host.CtrlTabPressed();
      break;
    case TKeyAction::kShiftTab:
      host.ShiftTabPressed();
      break;
    case TKeyAction::kScrollPage:
      doc.VertScroll(command.Arg, 0);
      break;
    case TKeyAction::kCopy:
      host.CopyToClipboard();
      break;
    case TKeyAction::kPaste:
      host.PasteFromClipboard();
      break;
    case TKeyAction::kCut:
      host.CutToClipboard();
      break;
    case TKeyAction::kToggleInsert:
      doc.InsertMode = (doc.EditOptions & wpAlwaysInsert) != 0 || !doc.InsertMode;
      doc.ShowCursor();
      break;
    default:
      RunMove(command, doc);
      break;
  }
}

// Types one character: its byte, or both bytes of a double-byte pair, which go in as one edit so that
// nothing between them sees half a pair.
void TypeChar(std::string bytes, TTextAccess& text, TEditorInputHost& host) {
  TWPRTFTextInput& doc = text.Doc();
  char& ch = bytes.front();
  const int extra = static_cast<int>(bytes.size()) - 1;
  if (!doc.FitsEditBox(ch, extra) || !MayChange(DeletesOnly(ch), host)) return;
  if (extra == 0 && WordDelimiters[static_cast<unsigned char>(ch)]) host.AfterCompleteWord(ch);
  if (ch == TWPRTFTextInput::kEnter) doc.NewUndoGroup();
  // Typed text is never hidden.
  doc.CurrentAttr.Style &= ~static_cast<WrtStyle>(afsHidden);
  const int takenBack = doc.EditBoxTakeBacks();
  doc.InputString(bytes, true);
  text.Positions().ChangedFrom(doc.Cursor.Par);
  // A box that may not grow took the character back.
  if (doc.EditBoxTakeBacks() == takenBack) host.Change();
}

}  // namespace

TKeyContext KeyContextOf(const TWPRTFTextInput& doc, bool hasCtrlTabHandler) {
  const TTextPosition& c = doc.Cursor;
  TKeyContext context;
  context.EditOptions = doc.EditOptions;
  context.InTable = InTable(doc);
  context.FirstLine = c.Par != nullptr && c.Par->Prev == nullptr && c.Line == c.Par->FirstLine;
  context.LastLine =
      c.Par != nullptr && c.Par->Next == nullptr && c.Line != nullptr && c.Line->Next == nullptr;
  context.HasCtrlTabHandler = hasCtrlTabHandler;
  return context;
}

TCharContext CharContextOf(const TWPRTFTextInput& doc) {
  return {doc.EditOptions, InTable(doc), doc.HasSelection()};
}

bool RunKeyCommand(const TKeyCommand& command, TTextAccess& text, TEditorInputHost& host) {
  TWPRTFTextInput& doc = text.Doc();
  if (command.Action == TKeyAction::kNone || doc.Cursor.Par == nullptr) return false;
  if (KeyActionChangesText(command.Action)) {
    if (!MayChange(DeletesOnly(command), host)) return false;
    const int takenBack = doc.EditBoxTakeBacks();
    if (RunEdit(command, doc) && doc.EditBoxTakeBacks() == takenBack) {
      text.Positions().ChangedFrom(doc.Cursor.Par);
      host.Change();
    }
  } else {
    const bool dropsSelection = (command.Flags & kfHideSelection) != 0;
    if (dropsSelection) host.HideSelection();
    RunControlAction(command, doc, host);
    // Dropping the selection hid the caret and the move only places it: it is shown again where
    // the cursor now stands.
    if (dropsSelection) doc.ShowCursor();
  }
  if (command.Flags & kfNewUndoGroup) doc.NewUndoGroup();
  if (command.Flags & kfUpdateScrollBar) host.UpdateVertScrollBar();
  if (command.Flags & kfYPosChanged) host.YPosChanged();
  return (command.Flags & kfConsumeKey) != 0;
}

bool RunCharCommand(const TCharCommand& command, TTextAccess& text, TEditorInputHost& host) {
  TWPRTFTextInput& doc = text.Doc();
  switch (command.Action) {
    case TCharAction::kNone:
      return false;
    case TCharAction::kSelectAll:
      text.SelectAll();
      host.Repaint();
      break;
    case TCharAction::kCopy:
      host.CopyToClipboard();
      break;
    case TCharAction::kPaste:
      host.PasteFromClipboard();
      break;
    case TCharAction::kCut:
      host.CutToClipboard();
      break;
    case TCharAction::kRedo:
      host.Redo();
      break;
    case TCharAction::kUndo:
      host.Undo();
      break;
    case TCharAction::kDropSelection:
      doc.SetSelectionPoint();
      host.Repaint();
      break;
    case TCharAction::kType:
      if (doc.Cursor.Par != nullptr) TypeChar(std::string(1, command.Char), text, host);
      break;
  }
  return command.ConsumeKey;
}

void RunTypedPair(std::string_view pair, TTextAccess& text, TEditorInputHost& host) {
  TWPRTFTextInput& doc = text.Doc();
  if (pair.size() != 2 || doc.Cursor.Par == nullptr) return;
  if (CharCommand(pair.front(), 0, CharContextOf(doc)).Action == TCharAction::kType)
    TypeChar(std::string(pair), text, host);
}
