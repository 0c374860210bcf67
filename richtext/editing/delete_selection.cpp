#include <algorithm>
#include <exception>

#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/model/table_rows.h"
#include "richtext/model/wp_object_base.h"

namespace {
// A range ending here leaves no table behind it: it ends outside any cell, or at the end of a
// table's last cell.
bool EndsAfterTable(const TTextPosition& end) {
  return !IsTableCell(end.Par) ||
         (end.Line->Next == nullptr && end.Pos >= end.Line->Length && !IsTableCell(end.Par->Next));
}

// A cell stands in a row while a neighbouring cell links back to it.
bool StandsInRow(const TParagraph* cell) {
  return ((cell->Flags & parCellHasNext) && cell->Next != nullptr && (cell->Next->Flags & parCellHasPrev)) ||
         ((cell->Flags & parCellHasPrev) && cell->Prev != nullptr && (cell->Prev->Flags & parCellHasNext));
}

// A position inside its line: negative positions and positions past the line's end are brought to
// its edges, so nothing outside the selection goes.
void ClampToLine(TTextPosition& p) {
  p.Pos = std::clamp(p.Pos, 0, static_cast<int>(p.Line->Length));
}
}  // namespace

void TWPRTFTextInput::HideObjectControls() {
  for (TTextObj* record = FirstObject(); record != nullptr; record = record->Next) {
    if (record->Object == nullptr) continue;
    // An object whose control fails to hide keeps its record: dropping it would lose the object.
    try {
      record->Object->HideControl();
    } catch (const std::exception&) {
    }
  }
}

bool TWPRTFTextInput::DeleteSelection() {
  HideObjectControls();
  PendingSelStartKnown_ = false;
  PendingSelLengthKnown_ = false;
  if (MarkedCellCount > 0) {
    if (DeleteMarkedCellsHook) {
      // The control empties the cells; what they held comes back with undo.
      for (TParagraph* par = FirstPar; par != nullptr; par = par->Next)
        if (par->Flags & parCellMarked) SaveUndo(par, kUndoText, kReportSelectionDeletion);
      DeleteMarkedCellsHook();
    }
    return true;
  }
  if (SelAnchor.Par == nullptr || SelAnchor.Line == nullptr || SelEnd.Par == nullptr ||
      SelEnd.Line == nullptr || DeletingSelection_)
    return false;
  // Only the text of one field may go; a selection reaching out of it deletes nothing.
  if (EditFieldsOnly() && !InOneField(SelAnchor, SelEnd)) return false;
  bool deleted = false;
  {
    TScopedValue deleting(DeletingSelection_, true);
    try {
      deleted = DeleteSelectedRange();
    } catch (...) {
      SelAnchor.Clear();
      SelEnd.Clear();
      AfterSelectionDeletion();
      throw;
    }
  }
  AfterSelectionDeletion();
  return deleted;
}

bool TWPRTFTextInput::CanDeleteSelection() {
  if (MarkedCellCount > 0) return DeleteMarkedCellsHook != nullptr;
  TTextPosition a;
  TTextPosition b;
  if (DeletingSelection_ || !OrderedSelection(a, b)) return false;
  if (EditFieldsOnly() && !InOneField(SelAnchor, SelEnd)) return false;
  // The protection check leaves the cursor on the first protected character it finds.
  const TScopedValue<TTextPosition> cursor(Cursor, Cursor);
  return !SelectionIsProtected(a, b);
}

bool TWPRTFTextInput::OrderedSelection(TTextPosition& a, TTextPosition& b) const {
  if (SelAnchor.Par == nullptr || SelAnchor.Line == nullptr || SelEnd.Par == nullptr ||
      SelEnd.Line == nullptr)
    return false;
  a = SelAnchor;
  b = SelEnd;
  ClampToLine(a);
  ClampToLine(b);
  if (SelReversed || AbsolutePosition(b) < AbsolutePosition(a)) std::swap(a, b);
  return true;
}

void TWPRTFTextInput::AfterSelectionDeletion() {
  BulkDeletion = false;
  RecheckCursorWord(false);
  PostChange(ChangeBit::EditState);
}

bool TWPRTFTextInput::SelectionIsProtected(const TTextPosition& a, const TTextPosition& b) {
  const bool wholeCheck = (ProtectedProp & ppProtectSelectedTextToo) != 0;
  TTextPosition before = a;
  const bool hasBefore = PriorTextPosition(before.Par, before.Line, before.Pos);
  TTextPosition last = b;
  const bool hasLast = PriorTextPosition(last.Par, last.Line, last.Pos);
  const bool startRisk =
      IsProtectedAt(a.Par, a.Line, a.Pos) && hasBefore && IsProtectedAt(before.Par, before.Line, before.Pos);
  const bool endRisk =
      hasLast && IsProtectedAt(last.Par, last.Line, last.Pos) && IsProtectedAt(b.Par, b.Line, b.Pos);
  if (!wholeCheck && !startRisk && !endRisk) return false;
  // The range is walked from its start; the first protected character refuses it and takes the cursor.
  const int length = AbsolutePosition(b) - AbsolutePosition(a);
  TTextPosition p = a;
  for (int i = 0; i < length; ++i) {
    if (IsProtectedAt(p.Par, p.Line, p.Pos)) {
      Cursor = p;
      return true;
    }
    if (!NextTextPosition(p.Par, p.Line, p.Pos)) break;
  }
  return false;
}

bool TWPRTFTextInput::KeepsTableStructure(const TTextPosition& a, const TTextPosition& b) const {
  // The end paragraph counts too: a range ending inside a row's first cell would otherwise pull
  // that cell's text out of its row and leave the row's other cells without it.
  bool cells = false;
  for (const TParagraph* par = a.Par; par != nullptr && !cells; par = par->Next) {
    cells = IsTableCell(par);
    if (par == b.Par) break;
  }
  if (!cells) return false;
  // A range that covers whole tables takes them away with their structure.
  const bool startsBeforeTable =
      !IsTableCell(a.Par) || (a.Line == a.Par->FirstLine && a.Pos == 0 && !IsTableCell(a.Par->Prev));
  return !(startsBeforeTable && EndsAfterTable(b)) && !CoversWholeRows(a, b);
}

bool TWPRTFTextInput::CoversWholeRows(const TTextPosition& a, const TTextPosition& b) const {
  constexpr std::uint32_t kRowFlags = parInTable | parCellHasPrev | parCellHasNext;
  const bool anchorCell = IsTableCell(a.Par);
  const bool startsRow = a.Line == a.Par->FirstLine && (!anchorCell || a.Pos == 0) &&
                         (a.Par->Prev == nullptr || !(a.Par->Prev->Flags & parCellHasNext));
  if (!startsRow || b.Line->Next != nullptr) return false;
  const bool endGoes = b.Pos >= b.Line->Length;
  const bool upToTheEnd = (!anchorCell || endGoes) && !(a.Par->Next->Flags & parCellHasPrev);
  const bool upToTheNextRow = (!anchorCell || b.Pos == 0) && !(a.Par->Flags & parCellHasPrev);
  if (!upToTheEnd && !upToTheNextRow) return false;
  // The anchor paragraph keeps its own place in a row and takes what is left of the end paragraph:
  // that is sound only when nothing of a row outlives the range, or when both stand alike in
  // their rows. Otherwise cells after the end would be left without the cells before them.
  if (!IsTableCell(b.Par)) return true;
  if (endGoes && !(b.Par->Flags & parCellHasNext)) return true;
  return (a.Par->Flags & kRowFlags) == (b.Par->Flags & kRowFlags);
}

bool TWPRTFTextInput::DeleteSelectedRange() {
  TTextPosition a;
  TTextPosition b;
  OrderedSelection(a, b);
  if (SelectionIsProtected(a, b)) return false;
  Cursor = a;
  const bool fromParagraphStart = a.Line == a.Par->FirstLine && a.Pos == 0;
  if (a.Par != b.Par || fromParagraphStart) DeleteFloatingObjectsOfRange(a, b, fromParagraphStart);
  if (fromParagraphStart) a.Par->EndAttr.Style = 0;
  if (a.Par == b.Par) {
    SaveUndo(a.Par, kUndoText, kReportSelectionDeletion);
    DeleteRange(a.Par, a.Line, a.Pos, b.Par, b.Line, b.Pos);
  } else {
    DeleteAcrossParagraphs(a, b);
  }
  SelAnchor.Clear();
  SelEnd.Clear();
  SelReversed = false;
  Selecting_ = false;
  if (Cursor.Par != nullptr) Cursor.Par->Flags |= parNeedsReformat;
  if (PlaceCaretHook) PlaceCaretHook();
  WordWrapAll(false);
  return true;
}

void TWPRTFTextInput::DeleteFloatingObjectsOfRange(const TTextPosition& a, const TTextPosition& b,
                                                   bool fromParagraphStart) {
  // Numbers before the deletion, highest first, so the records of each go by the number it had.
  const int first = ParagraphNumber(fromParagraphStart ? a.Par : a.Par->Next);
  const int end = ParagraphNumber(b.Par);
  for (int n = end - 1; n >= first; --n) DeleteAnchoredObjects(n);
}

void TWPRTFTextInput::DeleteAcrossParagraphs(TTextPosition a, TTextPosition b) {
  for (const std::uint8_t kind : {kUndoIndents, kUndoSpacing, kUndoAlign, kUndoBorders})
    SaveUndo(a.Par, kind, kReportSelectionDeletion);
  const bool keepTables = KeepsTableStructure(a, b);
  // Paragraphs that go are undone in the reverse order, each coming back after the one before it:
  // so the last is recorded first. Kept table paragraphs only lose their text.
  for (TParagraph* par = b.Par; par != nullptr && par != a.Par; par = par->Prev)
    SaveUndo(par, keepTables ? kUndoText : kUndoDeletedParagraph, kReportSelectionDeletion);
  // Whole paragraphs from one start to the next: what stays shows the later paragraph's format,
  // so undo must bring the anchor paragraph's whole format back, not only its text.
  const bool takesFormat =
      a.Line == a.Par->FirstLine && a.Pos == 0 && b.Line == b.Par->FirstLine && b.Pos == 0;
  SaveUndo(a.Par, IsTableCell(a.Par) || takesFormat ? kUndoParagraph : kUndoText, kReportSelectionDeletion);
  if (takesFormat)
    CopyParagraphProperties(
        *a.Par, *b.Par,
        pcIndents | pcSpacing | pcBorder | pcAlign | pcNumberStyle | pcStyle | pcShading | pcTabs);
  if (!keepTables) {
    const bool cellsGone = IsTableCell(a.Par) || IsTableCell(b.Par);
    DeleteRange(a.Par, a.Line, a.Pos, b.Par, b.Line, b.Pos);
    if (cellsGone && Cursor.Par != nullptr) Cursor.Par->Border = TParBorder{};
    // Whole rows went, up to a row's end: the paragraph that stays stands in no row and is no cell,
    // neither in its flags nor in the cell record it kept (the layout would otherwise measure it as
    // a cell before finding its row gone).
    if (IsTableCell(a.Par) && a.Par == Cursor.Par && !StandsInRow(a.Par)) {
      a.Par->Flags &= ~(parInTable | parCellHasPrev | parCellHasNext);
      FreeParObjects(a.Par);
    }
    return;
  }
  // Each paragraph keeps its record and its place in the table; only the text goes, the anchor
  // paragraph's from the anchor to its end.
  TLine* anchorEnd = LastLine(a.Par);
  DeleteRange(a.Par, a.Line, a.Pos, a.Par, anchorEnd, anchorEnd->Length);
  for (TParagraph* par = a.Par->Next; par != nullptr && par != b.Par; par = par->Next) EmptyParagraph(par);
  DeleteRange(b.Par, b.Par->FirstLine, 0, b.Par, b.Line, b.Pos);
  b.Par->Flags |= parNeedsReformat;
  Cursor = a;
  ClampToLine(Cursor);
}

void TWPRTFTextInput::RemoveDeletedChars(TParagraph* par) {
  if (par == nullptr) return;
  for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
    if (!line->Attrs) continue;
    // Runs of flagged characters go together, from the line's end so the indexes before them hold.
    for (int end = line->Length; end > 0;) {
      if ((line->Attrs[end - 1].Style & afsDelete) == 0) {
        --end;
        continue;
      }
      int start = end - 1;
      while (start > 0 && (line->Attrs[start - 1].Style & afsDelete) != 0) --start;
      ReplaceInLine(par, line, nullptr, {}, end - start, start);
      end = start;
    }
  }
  par->Flags |= parNeedsReformat;
}
