#include "richtext/editor/text_access.h"
#include "richtext/editor/win/update_lock_scope.h"
#include "richtext/editor/win/wp_basic_ruler_type.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_table_insertion.h"
#include "richtext/model/table_rows.h"
#include "richtext/model/undo_snapshot_scope.h"

namespace {

// A cell step recorded as a whole-text snapshot, so splitting, combining and deleting cells is
// undone in one step.
constexpr std::uint8_t kCellsUndoStep = 11;

bool BottomBordered(const TParagraph& cell) {
  constexpr std::uint16_t kBordered = kBorderSet | kBorderBottom;
  return (cell.Border.Flag & kBordered) == kBordered;
}

void SetRowBottom(TParagraph* cellOfRow, bool on) {
  for (TParagraph* cell = FirstCellOfRow(cellOfRow); cell != nullptr; cell = NextCellInRow(cell)) {
    if (on)
      cell->Border.Flag |= kBorderBottom;
    else
      cell->Border.Flag &= static_cast<std::uint16_t>(~kBorderBottom);
  }
}

// Marking a row selects its cells' text; the row goes only with its paragraph ends, so the
// selection runs on to the start of what follows the row, or from the end of what precedes it.
void SelectWholeRow(TWPRTFTextInput& doc, TParagraph* cell) {
  TParagraph* first = FirstCellOfRow(cell);
  TParagraph* after = LastCellOfRow(cell)->Next;
  if (after != nullptr) {
    doc.SelEnd = {after, after->FirstLine, 0};
  } else if (TParagraph* before = first->Prev) {
    TLine* last = LastLine(before);
    doc.SelAnchor = {before, last, last->Length};
  }
}

}  // namespace

bool TWPCustomRichText::CaretInTableCell() {
  return IsTableCell(Document().Cursor.Par);
}

void TWPCustomRichText::InsertTable(int Columns, int Rows, bool Borders) {
  ::InsertTable(*this, Columns, Rows, Borders);
}

void TWPCustomRichText::InsertTableWithTexts(int Columns, int Rows, std::span<const std::string> Texts,
                                             bool Borders) {
  ::InsertTableWithTexts(*this, Columns, Rows, Texts, Borders);
}

bool TWPCustomRichText::InsertTableRow() {
  TWPRTFTextInput& doc = Document();
  TParagraph* cell = doc.Cursor.Par;
  if (!IsTableCell(cell) || !Changing()) return false;
  {
    const TUpdateLockScope lock(*this);
    const TUndoSnapshotScope snapshot(doc);
    // Only the table's new last row keeps the bottom line.
    const bool bottom = BottomBordered(*cell);
    TParagraph* oldRow = FirstCellOfRow(cell);
    doc.InsertRow(cell);
    if (bottom) SetRowBottom(oldRow, false);
  }
  TextAccess().Positions().Forget();
  Change();
  return true;
}

bool TWPCustomRichText::DeleteTableRow() {
  TWPRTFTextInput& doc = Document();
  TParagraph* cell = doc.Cursor.Par;
  if (!IsTableCell(cell) || !Changing()) return false;
  bool deleted = false;
  {
    const TUpdateLockScope lock(*this);
    HideSelection();
    const TUndoSnapshotScope snapshot(doc);
    // The row above, when there is one, becomes the table's last and takes over its bottom line.
    TParagraph* above = FirstCellOfRow(cell)->Prev;
    if (BottomBordered(*cell) && !IsTableCell(LastCellOfRow(cell)->Next) && IsTableCell(above))
      SetRowBottom(above, true);
    doc.MarkRows(cell, 1);
    SelectWholeRow(doc, cell);
    doc.NewUndoGroup();
    deleted = doc.DeleteMarked();
  }
  TextAccess().Positions().Forget();
  if (!deleted) return false;
  Reformat();
  if (WPRuler() != nullptr) WPRuler()->Invalidate();
  Change();
  return true;
}

bool TWPCustomRichText::InsertTableColumn() {
  if (!CaretInTableCell()) return false;
  {
    const TUpdateLockScope lock(*this);
    const TUndoSnapshotScope snapshot(Document());
    MarkCurrentColumn();
    SplitTableCells();
    HideSelection();
  }
  ShowCursor();
  return true;
}

bool TWPCustomRichText::DeleteTableColumn() {
  if (!CaretInTableCell()) return false;
  {
    const TUpdateLockScope lock(*this);
    HideSelection();
    const TUndoSnapshotScope snapshot(Document());
    MarkCurrentColumn();
    DeleteTableCells();
    HideSelection();
  }
  ShowCursor();
  return true;
}

void TWPCustomRichText::RunCellOperation(void (TWPRTFTextIo::*operation)()) {
  TWPRTFTextInput& doc = Document();
  doc.NewUndoGroup();
  doc.SaveUndo(doc.Cursor.Par, kCellsUndoStep, TUndoSnapshotScope::kTableChange);
  (doc.*operation)();
  TextAccess().Positions().Forget();
}

void TWPCustomRichText::SplitTableCells() {
  RunCellOperation(&TWPRTFTextIo::SplitCells);
}

void TWPCustomRichText::CombineTableCells() {
  RunCellOperation(&TWPRTFTextIo::CombineCells);
}

void TWPCustomRichText::DeleteTableCells() {
  RunCellOperation(&TWPRTFTextIo::DeleteCells);
}

void TWPCustomRichText::MarkCurrentColumn() {
  Document().MarkColumn(Document().Cursor.Par);
}

bool TWPCustomRichText::AutoInsertRowKey(unsigned short key, TShiftState shift) {
  constexpr TShiftState kModifiers = ssShift | ssAlt | ssCtrl;
  if ((EditOptions() & wpAutoInsertRow) == 0 || key != VK_TAB || (shift & kModifiers) != 0) return false;
  TParagraph* cell = Document().Cursor.Par;
  return IsTableCell(cell) && LastCellOfRow(cell) == cell && FirstCellOfRow(cell) != cell &&
         !IsTableCell(cell->Next);
}

bool TWPCustomRichText::DoKeyDown(unsigned short& key, TShiftState shift) {
  if (AutoInsertRowKey(key, shift)) {
    key = 0;
    TParagraph* cameFrom = Document().Cursor.Par;
    if (InsertTableRow()) {
      SetRowBottom(cameFrom, false);
      Invalidate();
    }
  }
  return TWPCustomRtfEdit::DoKeyDown(key, shift);
}
