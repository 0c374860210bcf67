#include "richtext/editor/color_selector_grid.h"

namespace ColorSelectorGrid {

TRect CellRect(int index) {
  const int left = kOrigin.X + (index % kColumns) * kCellSize;
  const int top = kOrigin.Y + (index / kColumns) * kCellSize;
  return {left, top, left + kCellSize, top + kCellSize};
}

std::optional<int> SelectionAt(int x, int y, TSize clientSize) {
  // The window's own edge pixels count as outside; the mouse is captured, so points anywhere arrive.
  if (x < 2 || y < 2 || x - 1 >= clientSize.cx || y - 1 >= clientSize.cy) return std::nullopt;
  const int column = (x - kOrigin.X) / kCellSize;
  const int row = (y - kOrigin.Y) / kCellSize;
  if (column >= kColumns || row >= kRows) return kNoCell;
  return row * kColumns + column;
}

int ChoiceOnRelease(int selection) {
  return selection >= 0 && selection < kCells ? selection : kNoChoice;
}

}  // namespace ColorSelectorGrid
