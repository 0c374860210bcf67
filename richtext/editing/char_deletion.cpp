#include "richtext/editing/wprtf_text_input.h"

#include "base/scoped_value.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/model/table_rows.h"

namespace {
bool AtParagraphEnd(const TTextPosition& p) {
  return p.Line->Next == nullptr && p.Pos >= p.Line->Length;
}
// A cell keeps its row: deleting at its end joins nothing, so nothing is recorded for the next one.
bool JoinsNext(const TParagraph* par) {
  return par->Next != nullptr && !IsTableCell(par);
}
}  // namespace

void TWPRTFTextInput::Backspace() {
  FireSaveForUndo(false);
  if (DeleteSelection()) {
    Run_.Changed = true;
    AfterDeletion();
    return;
  }
  // Right after a field's opening marker nothing more of the string is typed.
  if (EditFieldsOnly() && (EditFieldState() & 1)) {
    Run_.Stop = true;
    return;
  }
  if (Cursor.Pos > 0) {
    --Cursor.Pos;
    DeleteAtCursor();
    return;
  }
  TParagraph* par = Cursor.Par;
  TLine* line = Cursor.Line;
  const bool numbered = IsNumbered(*par);
  if (line == par->FirstLine && par->Prev == nullptr && HandOverToNeighbour(true, kBackspace)) {
    Run_.Stop = true;
    return;
  }
  if (line->Next == nullptr && line->Length == 0 && numbered &&
      (par->Prev == nullptr || par->Prev->FirstLine == nullptr || par->Prev->FirstLine->Length != 0)) {
    // An empty numbered paragraph first loses its number and stays.
    SaveUndo(par, kUndoParagraph, kReportDeleting);
    par->NumberStyle = 0;
    par->NumberLevel = 0;
    Run_.Changed = true;
    AfterDeletion();
    return;
  }
  if (line == par->FirstLine) {
    if (par->Prev == nullptr || IsTableCell(par)) {
      if (par->Prev == nullptr && (par->Flags & parPageBreak)) {
        SaveUndo(par, kUndoParagraph, kReportDeleting);
        par->Flags &= ~parPageBreak;
      }
      line->Flags |= lfChanged;
      return;
    }
    JoinWithPrevious();
    return;
  }
  CutPreviousLine();
}

void TWPRTFTextInput::JoinWithPrevious() {
  TParagraph* prev = Cursor.Par->Prev;
  if (prev->Flags & parHidden) {
    // Paragraphs that cannot be entered are passed; Delete then takes the last character of the
    // paragraph reached.
    while (prev->Prev != nullptr && (prev->Flags & parHidden)) prev = prev->Prev;
    TLine* last = LastLine(prev);
    Cursor = {prev, last, std::max(0, last->Length - 1)};
  } else {
    TLine* last = LastLine(prev);
    Cursor = {prev, last, last->Length};
  }
  DeleteAtCursor();
}

void TWPRTFTextInput::CutPreviousLine() {
  TParagraph* par = Cursor.Par;
  TLine* prev = Cursor.Line->Prev;
  Cursor = {par, prev, prev->Length};
  if (prev->Length == 0) return;
  int pos = prev->Length - 1;
  if (prev->Attrs && (prev->Attrs[pos].Style & afsDBCSTwo) && pos > 0) --pos;
  if (IsProtectedAt(par, prev, pos)) return;
  // Recorded before the cut, so undo brings the character back.
  SaveUndo(par, kUndoText, kReportDeleting);
  Cursor.Pos = pos;
  {
    // The cut counts bytes: a pair deleted as one character would leave the second deletion to
    // join the lines and take the cursor line's first character.
    TScopedValue bytes(BulkDeletion, true);
    DeleteChars(prev->Length - pos);
  }
  Rewrap(par);
  LayoutText(par);
  Run_.Scope = rsWindow;
  AfterDeletion();
}

void TWPRTFTextInput::DeleteKey() {
  if (SelectedObjectRecord != nullptr && (EditOptions & wpObjectDeletion) &&
      FindObject(SelectedObjectId) != nullptr) {
    // The placeholders go with the record: left behind, they would take the id of the next object
    // made, and an undo step could bring back a placeholder without its record.
    const int id = SelectedObjectId;
    SelectObject(nullptr);
    DeleteObjectEverywhere(id);
    Invalidate();
    Run_.Stop = true;
    return;
  }
  FireSaveForUndo(false);
  if (DeleteSelection()) {
    Run_.Changed = true;
    AfterDeletion();
    return;
  }
  DeleteAtCursor();
}

void TWPRTFTextInput::DeleteAtCursor() {
  if (EditFieldsOnly() && (EditFieldState() & 2)) {
    Run_.Stop = true;
    return;
  }
  TParagraph* par = Cursor.Par;
  if (AtParagraphEnd(Cursor) && par->Next != nullptr && (par->Next->Flags & parHidden)) {
    TParagraph* next = par->Next;
    while (next != nullptr && (next->Flags & parHidden)) next = next->Next;
    if (next != nullptr) Cursor = {next, next->FirstLine, 0};
    par = Cursor.Par;
  }
  TLine* line = Cursor.Line;
  if (Cursor.Pos < line->Length || line->Length > 0) {
    DeleteCharacter();
  } else {
    DeleteEmptyLine();
  }
  AfterDeletion();
}

void TWPRTFTextInput::DeleteCharacter() {
  TParagraph* par = Cursor.Par;
  TLine* line = Cursor.Line;
  const bool joins = AtParagraphEnd(Cursor) && JoinsNext(par);
  if (joins && IsProtectedAt(par->Next, par->Next->FirstLine, 0)) return;
  if (joins) {
    // The paragraph takes over properties of the one it absorbs (all of a cell's), so undo must
    // bring its properties back too, not only its text.
    SaveUndo(par->Next, kUndoDeletedParagraph, kReportDeleting);
    SaveUndo(par, kUndoParagraph, kReportDeleting);
  } else {
    SaveUndo(par, kUndoText, kReportDeleting);
  }
  if (line->Attrs && Cursor.Pos > 0 && Cursor.Pos < line->Length &&
      (line->Attrs[Cursor.Pos].Style & afsDBCSTwo))
    --Cursor.Pos;
  const int height = line->Height;
  const int parHeight = ParagraphHeight(*par);
  DeleteChars(1);
  par = Cursor.Par;
  if (par->FirstLine->Length == 0 && par->FirstLine->Next == nullptr) par->EndAttr = CurrentAttr;
  Rewrap(par);
  LayoutText(par);
  // A join, or a paragraph a line shorter, moves the text below it up: the whole window is stale.
  if (joins || Cursor.Line->Height != height || ParagraphHeight(*par) != parHeight) Run_.Scope = rsWindow;
  NotifyChange();
  if (PlaceCaretHook) PlaceCaretHook();
}

void TWPRTFTextInput::DeleteEmptyLine() {
  TParagraph* par = Cursor.Par;
  TLine* line = Cursor.Line;
  if (line->Next == nullptr && par->Next == nullptr && par->Prev == nullptr) {
    // The document's only, empty line: the paragraph goes back to a plain one, recorded first so
    // that undo brings its format back.
    SaveUndo(par, kUndoParagraph, kReportDeleting);
    FreeParObjects(par);
    par->Border = TParBorder{};
    par->Shading = 0;
    par->ShadingColor = 0;
    par->Style = 0;
    par->Flags = parNeedsReformat;
    par->NumberStyle = 0;
    par->NumberLevel = 0;
    Run_.Changed = true;
    return;
  }
  const bool lastLine = line->Next == nullptr;
  // The last line of a cell, or of the last paragraph, has nothing after it to take.
  if (lastLine && !JoinsNext(par)) return;
  if (par->Next != nullptr && IsProtectedAt(par->Next, par->Next->FirstLine, 0)) return;
  // On the last line a paragraph goes (the empty one or the next); on an earlier line only the
  // lines of this one join.
  if (lastLine) SaveUndo(par->Next, kUndoDeletedParagraph, kReportDeleting);
  SaveUndo(par, kUndoParagraph, kReportDeleting);
  const int number = ParagraphNumber(par);
  // The empty paragraph may go as a whole: what follows is measured where the cursor now stands.
  DeleteChars(1);
  if (lastLine) ShiftObjectAnchors(number + 1, false);
  Rewrap(Cursor.Par);
  Run_.Scope = rsWindow;
  LayoutText(Cursor.Par);
  NotifyChange();
  PostChange(ChangeBit::Paragraph);
  if (PlaceCaretHook) PlaceCaretHook();
}

void TWPRTFTextInput::AfterDeletion() {
  if (Run_.Changed) Run_.Scope = rsWindow;
  if (Run_.Scope == rsNothing) {
    Run_.Scope = rsChangedLines;
    if (Cursor.Line != nullptr) Cursor.Line->Flags |= lfChanged;
  }
  CheckEditBox();
  ForgetChecksAroundCursor();
  NotifyChange();
}
