#include <cmath>

#include "base/scoped_value.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/table_rows.h"

namespace {

TParagraph* RowStart(TParagraph* cell) {
  while (cell->Prev != nullptr && (cell->Flags & parCellHasPrev)) cell = cell->Prev;
  return cell;
}

TParagraph* RowEnd(TParagraph* cell) {
  while (cell->Next != nullptr && (cell->Flags & parCellHasNext)) cell = cell->Next;
  return cell;
}

TParagraph* CellAt(TParagraph* rowStart, int index) {
  TParagraph* cell = rowStart;
  for (int i = 0; i < index; ++i) {
    if (!(cell->Flags & parCellHasNext) || cell->Next == nullptr) return nullptr;
    cell = cell->Next;
  }
  return cell;
}

}  // namespace

bool TWPRTFTextPaint::ShiftCellShare(TParagraph* cell, int width) {
  TParagraph* right = cell->Next;
  if (!(cell->Flags & parCellHasNext) || !IsTableCell(right)) return false;
  TParObjectTable* own = GetTableObject(cell);
  TParObjectTable* neighbour = GetTableObject(right);
  int left = 0, current = 0;
  GetCellRange(cell, left, current);
  const int change = width - current;
  if (change == 0) return false;
  if (own->Width == 0) own->Width = 1;
  double unit = static_cast<double>(current) / own->Width;
  if (unit <= 0) unit = 1;
  if (change < 0) {
    // To the nearest share, halves to even.
    const int n = static_cast<int>(std::nearbyint(-change / unit));
    if (n <= 0 || n >= own->Width) return false;
    own->Width = static_cast<std::uint8_t>(own->Width - n);
    neighbour->Width = static_cast<std::uint8_t>(neighbour->Width + n);
    neighbour->CellLeft = static_cast<std::uint8_t>(neighbour->CellLeft - n);
  } else {
    const int n = static_cast<int>(change / unit);
    if (n <= 0 || n >= neighbour->Width) return false;
    own->Width = static_cast<std::uint8_t>(own->Width + n);
    neighbour->Width = static_cast<std::uint8_t>(neighbour->Width - n);
    neighbour->CellLeft = static_cast<std::uint8_t>(neighbour->CellLeft + n);
  }
  cell->Flags |= parNeedsReformat;
  right->Flags |= parNeedsReformat;
  if (cell->Prev != nullptr) cell->Prev->Flags |= parNeedsReformat;
  return true;
}

int TWPRTFTextPaint::SetColumnWidth(TParagraph* cell, int width, bool wholeColumn) {
  if (!IsTableCell(cell)) return 0;
  TScopedValue<bool> setting(SettingCells, true);
  int left = 0, before = 0;
  GetCellRange(cell, left, before);
  const TParObjectTable* own = GetTableObject(cell);
  const std::uint8_t share = own->Width;
  const std::uint8_t start = own->CellLeft;
  // The cell itself goes first: when it cannot change, neither does its column.
  if (!ShiftCellShare(cell, width)) return 0;
  if (wholeColumn) {
    const int index = CellIndex(cell);
    auto sameColumn = [&](TParagraph* other) {
      if (other == nullptr) return false;
      const TParObjectTable* t = GetTableObject(other);
      return t->Width == share && t->CellLeft == start;
    };
    for (TParagraph* row = RowStart(cell)->Prev; IsTableCell(row); row = RowStart(row)->Prev) {
      TParagraph* other = CellAt(RowStart(row), index);
      if (!sameColumn(other)) break;
      ShiftCellShare(other, width);
    }
    for (TParagraph* row = RowEnd(cell)->Next; IsTableCell(row); row = RowEnd(row)->Next) {
      TParagraph* other = CellAt(row, index);
      if (!sameColumn(other)) break;
      ShiftCellShare(other, width);
    }
  }
  WordWrapAll(true);
  int after = 0;
  GetCellRange(cell, left, after);
  Invalidate();
  return after - before;
}

void TWPRTFTextPaint::MarkCell(TParagraph* cell) {
  if (cell->Flags & parCellMarked) return;
  cell->Flags |= parCellMarked;
  ++MarkedCellCount;
}

void TWPRTFTextPaint::MarkColumn(TParagraph* par) {
  if (!IsTableCell(par)) {
    if (MarkedCellCount > 0) {
      UnmarkCells();
      Invalidate();
    }
    return;
  }
  if (MarkedCellCount > 0) UnmarkCells();
  const TParObjectTable* own = GetTableObject(par);
  const std::uint8_t share = own->Width;
  const std::uint8_t start = own->CellLeft;
  const int index = CellIndex(par);
  if (index < 0) return;
  auto sameColumn = [&](TParagraph* other) {
    if (other == nullptr) return false;
    const TParObjectTable* t = GetTableObject(other);
    return t->Width == share && t->CellLeft == start;
  };
  // The selection runs forward from the column's top cell to its bottom one.
  SelAnchor = {par, par->FirstLine, 0};
  SelEnd = SelAnchor;
  for (TParagraph* row = RowStart(par)->Prev; IsTableCell(row); row = RowStart(row)->Prev) {
    TParagraph* other = CellAt(RowStart(row), index);
    if (!sameColumn(other)) break;
    MarkCell(other);
    SelAnchor = {other, other->FirstLine, 0};
  }
  for (TParagraph* row = RowEnd(par)->Next; IsTableCell(row); row = RowEnd(row)->Next) {
    TParagraph* other = CellAt(row, index);
    if (!sameColumn(other)) break;
    MarkCell(other);
    SelEnd = {other, other->FirstLine, 0};
  }
  MarkCell(par);
  Invalidate();
}

void TWPRTFTextPaint::MarkRows(TParagraph* par, int count) {
  UnmarkCells();
  for (int row = 0; row < count && IsTableCell(par); ++row) {
    TParagraph* cell = RowStart(par);
    if (row == 0) SelAnchor = {cell, cell->FirstLine, 0};
    for (;; cell = cell->Next) {
      MarkCell(cell);
      TLine* last = LastLine(cell);
      SelEnd = {cell, last, last->Length};
      if (!(cell->Flags & parCellHasNext) || !IsTableCell(cell->Next)) break;
    }
    par = cell->Next;
  }
  Invalidate();
}
