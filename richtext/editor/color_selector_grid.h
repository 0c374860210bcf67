#pragma once

#include <optional>

#include "base/geometry.h"

// The colour selector's grid: two rows of eight cells, one per colour of the document's first sixteen.
namespace ColorSelectorGrid {

constexpr int kColumns = 8;
constexpr int kRows = 2;
constexpr int kCells = kColumns * kRows;
constexpr int kCellSize = 16;
// The grid's top-left corner in the selector window.
constexpr TPoint kOrigin{1, 1};
// The selector window's client size: the grid and a small margin.
constexpr TSize kClientSize{130, 34};

// What a cancelled selector answers: above 15, the callers' test for "no choice", and outside the
// 256-entry colour table, so no caller can take it for a colour.
constexpr int kNoChoice = 256;
// The selection while the mouse stands in the window but on no cell.
constexpr int kNoCell = kCells;

// Where cell `index` stands in the selector window.
TRect CellRect(int index);

// The selection the mouse at (x, y) of the window makes in a window of `clientSize`: a cell, kNoCell
// for the margin beside or below the cells, none outside the window (the selection stays).
std::optional<int> SelectionAt(int x, int y, TSize clientSize = kClientSize);

// What the selector answers when the mouse button is released with `selection` made.
int ChoiceOnRelease(int selection);

}  // namespace ColorSelectorGrid
