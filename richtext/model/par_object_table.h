#pragma once

#include <cstdint>
#include <string>

#include "richtext/model/paragraph.h"

// A cell whose third byte passes this refuses typing, with a beep.
constexpr std::uint8_t kFullCellSpan = 239;

// A cell's span byte holds two counts: in its low half the cells to its right that were joined
// into it, in its high half the rows below whose cells merge into it. A high half of kCoveredRows
// marks a cell that a cell above covers; such a byte passes kFullCellSpan, so it takes no typing.
constexpr int kMostColumnsRight = 0xF;
constexpr int kCoveredRows = 0xF;
constexpr int kMostRowsBelow = kCoveredRows - 1;
constexpr int ColumnsRight(std::uint8_t span) {
  return span & 0x0F;
}
constexpr int RowsBelow(std::uint8_t span) {
  return span >> 4;
}
constexpr bool IsCoveredCell(std::uint8_t span) {
  return RowsBelow(span) == kCoveredRows;
}
// Each count is kept within its half.
constexpr std::uint8_t CellSpan(int columnsRight, int rowsBelow) {
  return static_cast<std::uint8_t>((columnsRight & 0x0F) | (rowsBelow & 0x0F) << 4);
}

// A paragraph object with a rectangle.
class TParRectObject : public TParObject {
 public:
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The band of a merge-start or merge-end paragraph, with the merge text a program that fills the
// document from a database keeps for it.
class TParBandObject : public TParObject {
 public:
  std::string Text;
};

// Cell widths and positions are counted in 255ths of the row.
constexpr int kRowShares = 255;

// The cell data of a table cell: its width and left position in 255ths of the row.
class TParObjectTable : public TParRectObject {
 public:
  std::uint8_t Width = 0;
  std::uint8_t CellLeft = 0;
  std::uint8_t Span = 0;  // merged cells (see CellSpan); above kFullCellSpan the cell refuses editing
  std::string CellName;
  std::string CellComment;
  std::int32_t CellValue = 0;
  std::int32_t TableKey = 0;  // key of the table definition
};

// The paragraph's first cell object, created at the head of its objects when it has none.
TParObjectTable* GetTableObject(TParagraph* par);
// The paragraph's first cell object; null when it has none.
TParObjectTable* FindTableObject(const TParagraph* par);
// The band object of a merge-start or merge-end paragraph; null for other paragraphs or when it has
// none.
TParBandObject* GetBandObject(const TParagraph* par);
// The paragraph's band object, whatever its marks, created at the head of its objects when it has
// none (a file may give the band before the marks).
TParBandObject* MakeBandObject(TParagraph* par);
// Gives `to` the cell data of `from`, keeping its other objects; when `from` has none, `to` loses
// its own, so a paragraph never keeps a width and place that belong to another row.
void CopyCellData(TParagraph& to, const TParagraph& from);
// A table cell whose cell object refuses editing.
bool IsFullCell(const TParagraph* par);
