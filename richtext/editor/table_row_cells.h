#pragma once

#include <span>
#include <string>
#include <vector>

#include "richtext/model/attr.h"
#include "richtext/model/par_props.h"

// The cells of a new table's rows: the row's 255 width units shared among them, the border flags of
// a bordered table, and the first row's texts.

// A row shares 255 units among its cells; beyond this many a cell's share becomes too small to hold
// text, so a new table has at most this many columns.
inline constexpr int kMaxTableColumns = 30;

// Border flags of a cell's paragraph.
namespace CellBorder {
constexpr std::uint32_t On = 0x01;
constexpr std::uint32_t Top = 0x04;
constexpr std::uint32_t Bottom = 0x08;
constexpr std::uint32_t Left = 0x10;
constexpr std::uint32_t Right = 0x20;
}  // namespace CellBorder

// One description per cell of a new row of `columns` (cut to kMaxTableColumns; none for fewer than
// one): the typing attribute `attr`, the cells' shares (the first 255 mod columns a unit more), with
// borders on, top and left, bottom in the last row and right in the last cell; cell i of the first
// row holds texts[i] while there is one.
std::vector<TParProps> NewTableRowCells(int columns, bool firstRow, bool lastRow, bool borders,
                                        const TAttr& attr, std::span<const std::string> texts);
