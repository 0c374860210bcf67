#pragma once

#include <string>

#include "base/geometry.h"
#include "richtext/editor/table_row_cells.h"

// The grid on which the user drags out the size of a new table: columns and rows follow the mouse
// in steps of one cell, within what a table can hold.
class TTableSizeGrid {
 public:
  static constexpr int kMaxColumns = kMaxTableColumns;
  static constexpr int kMaxRows = 255;

  explicit TTableSizeGrid(int cellSize);

  int CellSize() const { return CellSize_; }
  int Columns() const { return Columns_; }
  int Rows() const { return Rows_; }

  // The mouse at (x, y) of the grid sets the size, rounding to the nearest cell edge; answers
  // whether it changed.
  bool SetFromPoint(int x, int y);
  // A table needs at least two columns.
  bool CanConfirm() const { return Columns_ > 1; }
  // The status line, such as "3 X2".
  std::string StatusText() const;
  // The area painted in the highlight colour.
  TRect ChosenArea() const { return {0, 0, Columns_ * CellSize_, Rows_ * CellSize_}; }

  // How much wider and taller the pop-up grows so the grid shows one cell beyond the chosen size,
  // for a grid area of `boxWidth` × `boxHeight` in a form at `form` on a screen `screen`: it stops
  // growing at the screen's edge.
  TSize Growth(int boxWidth, int boxHeight, const TRect& form, const TRect& screen) const;

 private:
  int CellSize_;
  int Columns_ = 1;
  int Rows_ = 1;
};

// Where a pop-up of `size` goes when it should stand at `wanted`: moved left or up so that it ends at
// the screen's right or bottom edge, and never past its left or top edge.
TPoint PlacePopupOnScreen(TPoint wanted, TSize size, const TRect& screen);
