#include "richtext/model/table_rows.h"

bool IsTableCell(const TParagraph* par) {
  return par != nullptr && (par->Flags & parInTable) != 0;
}

TParagraph* FirstCellOfRow(TParagraph* cell) {
  while ((cell->Flags & parCellHasPrev) && IsTableCell(cell->Prev)) cell = cell->Prev;
  return cell;
}

TParagraph* LastCellOfRow(TParagraph* cell) {
  while (NextCellInRow(cell) != nullptr) cell = cell->Next;
  return cell;
}

TParagraph* NextCellInRow(const TParagraph* cell) {
  return (cell->Flags & parCellHasNext) && IsTableCell(cell->Next) ? cell->Next : nullptr;
}
