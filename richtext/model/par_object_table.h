#pragma once

#include <cstdint>
#include <string>

#include "richtext/model/paragraph.h"

// A paragraph object with a rectangle.
class TParRectObject : public TParObject {
 public:
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The cell data of a table cell: its width and left position in 255ths of the row.
class TParObjectTable : public TParRectObject {
 public:
  std::uint8_t Width = 0;
  std::uint8_t CellLeft = 0;
  std::uint8_t Span = 0;  // merged cells; above 239 the cell refuses editing
  std::string CellName;
  std::string CellComment;
  std::int32_t CellValue = 0;
  std::int32_t TableKey = 0;  // key of the table definition
};

// The paragraph's first cell object, created at the head of its objects when it has none.
TParObjectTable* GetTableObject(TParagraph* par);
