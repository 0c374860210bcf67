#pragma once

#include "richtext/editor/win/wp_table_select.h"
#include "tests/support/win/win_test_support.h"
#include "win/canvas.h"

// Drives the table-size pop-up as a user's mouse does.

// The mouse pressed on the grid, moved with the button held to (x, y) and released there.
inline void DragOnTableGrid(TWPTableSelect& popup, int x, int y) {
  HWND grid = popup.Panel2->Handle();
  wintest::MoveMouse(grid, 3, 3);
  PostMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  wintest::Pump();
  wintest::MoveMouse(grid, x / 2, y / 2);
  wintest::Pump();
  wintest::MoveMouse(grid, x, y);
  wintest::Pump();
  PostMessageA(grid, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  wintest::Pump();
}

// The side of a grid cell: the height of a letter in the grid's font.
inline int TableGridCellSize(TWPTableSelect& popup) {
  HDC dc = GetDC(nullptr);
  int size = 0;
  {
    TCanvas canvas(dc);
    canvas.Font = popup.PaintBox1->Font();
    size = canvas.TextHeight("A");
  }
  ReleaseDC(nullptr, dc);
  return size;
}
