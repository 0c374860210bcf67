#pragma once

#include <cstdint>
#include <string>

#include "richtext/model/paragraph.h"

// A cell whose third byte passes this refuses typing, with a beep.
constexpr std::uint8_t kFullCellSpan = 239;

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
  std::uint8_t Span = 0;  // merged cells; above kFullCellSpan the cell refuses editing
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
