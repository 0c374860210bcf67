#pragma once

#include <string>
#include <vector>

#include "win/win_control.h"

// A table of text cells with a current cell the user moves with the mouse and the arrow keys. The
// first FixedRows rows and FixedCols columns are headings that cannot become current. Every change
// of the current cell, the user's or the program's, fires OnClick. The grid does not scroll: cells
// beyond its size are not shown.
class TStringGrid : public TCustomControl {
 public:
  explicit TStringGrid(TComponent* owner);

  int ColCount() const { return ColCount_; }
  void SetColCount(int value);
  int RowCount() const { return RowCount_; }
  void SetRowCount(int value);
  int FixedCols() const { return FixedCols_; }
  void SetFixedCols(int value);
  int FixedRows() const { return FixedRows_; }
  void SetFixedRows(int value);
  int DefaultColWidth() const { return ColWidth_; }
  void SetDefaultColWidth(int value);
  int DefaultRowHeight() const { return RowHeight_; }
  void SetDefaultRowHeight(int value);
  bool GridLines() const { return GridLines_; }
  void SetGridLines(bool value);

  // Cells outside the grid read as empty; writing one raises EListError.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& value);

  int Col() const { return Col_; }
  int Row() const { return Row_; }
  // Moves the current cell; a heading or a cell outside the grid changes nothing.
  void SetCol(int value) { MoveTo(value, Row_); }
  void SetRow(int value) { MoveTo(Col_, value); }
  TRect CellRect(int col, int row) const;
  // The cell at a client point; false outside every cell.
  bool MouseToCell(int x, int y, int& col, int& row) const;

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  unsigned DialogCode(MSG& msg) override;

 protected:
  void Paint(TCustomCanvas& canvas) override;
  bool DoKeyDown(unsigned short& key, TShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  void MoveTo(int col, int row);
  void Resize(int cols, int rows);
  void InvalidateCell(int col, int row);
  int Pitch(int size) const { return size + (GridLines_ ? 1 : 0); }

  int ColCount_ = 5;
  int RowCount_ = 5;
  int FixedCols_ = 1;
  int FixedRows_ = 1;
  int ColWidth_ = 64;
  int RowHeight_ = 24;
  bool GridLines_ = true;
  int Col_ = 1;
  int Row_ = 1;
  std::vector<std::string> Cells_;
};
