#include "win/string_grid.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "win/canvas.h"

namespace {
// Far more cells than any screen shows: a bound on what a grid allocates.
constexpr int MaxCells = 1 << 20;
}  // namespace

TStringGrid::TStringGrid(TComponent* owner) : TCustomControl(owner) {
  FallbackClassName_ = "TStringGrid";
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 320, 120);
  Cells_.resize(static_cast<std::size_t>(ColCount_ * RowCount_));
}

void TStringGrid::Resize(int cols, int rows) {
  cols = std::max(cols, 1);
  rows = std::max(rows, 1);
  if (static_cast<long long>(cols) * rows > MaxCells) throw EListError("Grid too large");
  std::vector<std::string> cells(static_cast<std::size_t>(cols * rows));
  for (int r = 0; r < std::min(rows, RowCount_); ++r)
    for (int c = 0; c < std::min(cols, ColCount_); ++c)
      cells[static_cast<std::size_t>(r * cols + c)] =
          std::move(Cells_[static_cast<std::size_t>(r * ColCount_ + c)]);
  Cells_ = std::move(cells);
  ColCount_ = cols;
  RowCount_ = rows;
  FixedCols_ = std::min(FixedCols_, cols - 1);
  FixedRows_ = std::min(FixedRows_, rows - 1);
  Col_ = std::clamp(Col_, FixedCols_, cols - 1);
  Row_ = std::clamp(Row_, FixedRows_, rows - 1);
  Invalidate();
}

void TStringGrid::SetColCount(int value) {
  Resize(value, RowCount_);
}

void TStringGrid::SetRowCount(int value) {
  Resize(ColCount_, value);
}

void TStringGrid::SetFixedCols(int value) {
  FixedCols_ = std::clamp(value, 0, ColCount_ - 1);
  Col_ = FixedCols_;
  Invalidate();
}

void TStringGrid::SetFixedRows(int value) {
  FixedRows_ = std::clamp(value, 0, RowCount_ - 1);
  Row_ = FixedRows_;
  Invalidate();
}

void TStringGrid::SetDefaultColWidth(int value) {
  ColWidth_ = std::max(value, 0);
  Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int value) {
  RowHeight_ = std::max(value, 0);
  Invalidate();
}

void TStringGrid::SetGridLines(bool value) {
  GridLines_ = value;
  Invalidate();
}

std::string TStringGrid::Cells(int col, int row) const {
  if (col < 0 || col >= ColCount_ || row < 0 || row >= RowCount_) return {};
  return Cells_[static_cast<std::size_t>(row * ColCount_ + col)];
}

void TStringGrid::SetCells(int col, int row, const std::string& value) {
  if (col < 0 || col >= ColCount_ || row < 0 || row >= RowCount_)
    throw EListError("Grid index out of range (" + IntToStr(col) + ", " + IntToStr(row) + ")");
  Cells_[static_cast<std::size_t>(row * ColCount_ + col)] = value;
  InvalidateCell(col, row);
}

TRect TStringGrid::CellRect(int col, int row) const {
  const int left = col * Pitch(ColWidth_);
  const int top = row * Pitch(RowHeight_);
  return {left, top, left + ColWidth_, top + RowHeight_};
}

bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  if (x < 0 || y < 0 || Pitch(ColWidth_) == 0 || Pitch(RowHeight_) == 0) return false;
  col = x / Pitch(ColWidth_);
  row = y / Pitch(RowHeight_);
  return col < ColCount_ && row < RowCount_;
}

void TStringGrid::MoveTo(int col, int row) {
  if (col < FixedCols_ || col >= ColCount_ || row < FixedRows_ || row >= RowCount_) return;
  if (col == Col_ && row == Row_) return;
  InvalidateCell(Col_, Row_);
  Col_ = col;
  Row_ = row;
  InvalidateCell(Col_, Row_);
  Click();
}

void TStringGrid::InvalidateCell(int col, int row) {
  if (!HandleAllocated()) return;
  RECT r = ToRECT(CellRect(col, row));
  InvalidateRect(Handle_, &r, TRUE);
}

void TStringGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (CanFocus() && !Focused()) SetFocus();
  TCustomControl::MouseDown(button, shift, x, y);
  // The grid clicks when the current cell changes, not again when the button comes up.
  MouseDownInside_ = false;
  int col = 0;
  int row = 0;
  if (button == mbLeft && MouseToCell(x, y, col, row)) MoveTo(col, row);
}

unsigned TStringGrid::DialogCode(MSG&) {
  return DLGC_WANTARROWS;
}

bool TStringGrid::DoKeyDown(unsigned short& key, TShiftState shift) {
  if (TCustomControl::DoKeyDown(key, shift)) return true;
  switch (key) {
    case VK_LEFT:
      MoveTo(Col_ - 1, Row_);
      return true;
    case VK_RIGHT:
      MoveTo(Col_ + 1, Row_);
      return true;
    case VK_UP:
      MoveTo(Col_, Row_ - 1);
      return true;
    case VK_DOWN:
      MoveTo(Col_, Row_ + 1);
      return true;
    case VK_HOME:
      MoveTo(FixedCols_, (shift & ssCtrl) ? FixedRows_ : Row_);
      return true;
    case VK_END:
      MoveTo(ColCount_ - 1, (shift & ssCtrl) ? RowCount_ - 1 : Row_);
      return true;
    default:
      return false;
  }
}

void TStringGrid::DoEnter() {
  InvalidateCell(Col_, Row_);
  TCustomControl::DoEnter();
}

void TStringGrid::DoExit() {
  InvalidateCell(Col_, Row_);
  TCustomControl::DoExit();
}

void TStringGrid::Paint(TCustomCanvas& canvas) {
  const bool focused = Focused();
  for (int row = 0; row < RowCount_; ++row) {
    for (int col = 0; col < ColCount_; ++col) {
      const TRect cell = CellRect(col, row);
      if (cell.Left >= Width() || cell.Top >= Height()) continue;
      const bool fixed = col < FixedCols_ || row < FixedRows_;
      const bool current = col == Col_ && row == Row_;
      canvas.Brush.Style = bsSolid;
      canvas.Brush.Color = fixed ? clBtnFace : current && focused ? clHighlight : Color();
      canvas.Font = Font();
      if (current && focused) canvas.Font.SetColor(clHighlightText);
      canvas.FillRect(cell);
      TRect text = cell;
      canvas.DrawText(Cells(col, row), text,
                      TextFormat::SingleLine | TextFormat::VCenter | TextFormat::NoPrefix);
      if (current && !focused) {
        if (auto* device = dynamic_cast<TCanvas*>(&canvas)) {
          RECT r = ToRECT(cell);
          DrawFocusRect(device->Handle(), &r);
        }
      }
    }
  }
  if (!GridLines_) return;
  canvas.Pen.Color = clBtnFace;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = psSolid;
  const int right = ColCount_ * Pitch(ColWidth_);
  const int bottom = RowCount_ * Pitch(RowHeight_);
  for (int col = 1; col <= ColCount_; ++col) {
    const int x = col * Pitch(ColWidth_) - 1;
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, bottom);
  }
  for (int row = 1; row <= RowCount_; ++row) {
    const int y = row * Pitch(RowHeight_) - 1;
    canvas.MoveTo(0, y);
    canvas.LineTo(right, y);
  }
}
