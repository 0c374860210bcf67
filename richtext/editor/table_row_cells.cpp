#include "richtext/editor/table_row_cells.h"

#include <algorithm>

namespace {

constexpr int kTableRowShares = 255;

}  // namespace

std::vector<TParProps> NewTableRowCells(int columns, bool firstRow, bool lastRow, bool borders,
                                        const TAttr& attr, std::span<const std::string> texts) {
  std::vector<TParProps> cells;
  if (columns < 1) return cells;
  columns = std::min(columns, kMaxTableColumns);
  for (int i = 0; i < columns; ++i) {
    TParProps cell;
    cell.Mask = ppBorders;
    cell.Attr = attr;
    cell.CellWidth = kTableRowShares / columns + (i < kTableRowShares % columns ? 1 : 0);
    if (borders) {
      cell.BorderFlags = CellBorder::On | CellBorder::Top | CellBorder::Left;
      if (lastRow) cell.BorderFlags |= CellBorder::Bottom;
      if (i == columns - 1) cell.BorderFlags |= CellBorder::Right;
    }
    if (firstRow && static_cast<std::size_t>(i) < texts.size())
      cell.Text = texts[static_cast<std::size_t>(i)];
    cells.push_back(std::move(cell));
  }
  return cells;
}
