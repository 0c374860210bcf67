#pragma once

#include "richtext/model/paragraph.h"

// Walking the rows of a table: a row is a run of cells linked by the has-previous and has-next cell
// flags. Each walk stops where the links or the table end, so damaged flags never run off a chain.

bool IsTableCell(const TParagraph* par);
// The first and last cell of the row `cell` belongs to; a paragraph outside tables answers itself.
TParagraph* FirstCellOfRow(TParagraph* cell);
TParagraph* LastCellOfRow(TParagraph* cell);
// The cell after `cell` in its row; null at the row's end.
TParagraph* NextCellInRow(const TParagraph* cell);
