#include "richtext/editor/table_size_grid.h"

#include <algorithm>

namespace {

// The pop-up grows a cell and two pixels at a time, so the next cell shows whole.
constexpr int kGrowthExtra = 2;

int CellsAt(int offset, int cellSize, int maximum) {
  const int cells = (offset + cellSize / 2) / cellSize;
  return std::clamp(cells, 1, maximum);
}

}  // namespace

TTableSizeGrid::TTableSizeGrid(int cellSize) : CellSize_(std::max(cellSize, 1)) {}

bool TTableSizeGrid::SetFromPoint(int x, int y) {
  const int columns = CellsAt(x, CellSize_, kMaxColumns);
  const int rows = CellsAt(y, CellSize_, kMaxRows);
  if (columns == Columns_ && rows == Rows_) return false;
  Columns_ = columns;
  Rows_ = rows;
  return true;
}

std::string TTableSizeGrid::StatusText() const {
  return std::to_string(Columns_) + " X" + std::to_string(Rows_);
}

TSize TTableSizeGrid::Growth(int boxWidth, int boxHeight, const TRect& form, const TRect& screen) const {
  const int step = CellSize_ + kGrowthExtra;
  TSize growth{0, 0};
  if (Columns_ * CellSize_ >= boxWidth && Columns_ < kMaxColumns && form.Right + step <= screen.Right)
    growth.cx = step;
  if (Rows_ * CellSize_ >= boxHeight && Rows_ < kMaxRows && form.Bottom + step <= screen.Bottom)
    growth.cy = step;
  return growth;
}

TPoint PlacePopupOnScreen(TPoint wanted, TSize size, const TRect& screen) {
  TPoint place = wanted;
  if (place.X + size.cx > screen.Right) place.X = screen.Right - size.cx;
  if (place.Y + size.cy > screen.Bottom) place.Y = screen.Bottom - size.cy;
  place.X = std::max(place.X, screen.Left);
  place.Y = std::max(place.Y, screen.Top);
  return place;
}
