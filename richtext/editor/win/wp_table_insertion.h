#pragma once

#include <span>
#include <string>

class TWPCustomRtfEdit;

// New tables in an editor's text, as the table-size pop-up and the tool bar's table commands make
// them.

// A table of `columns` (at most 30) × `rows` after the caret's paragraph, the caret in its first cell;
// texts[i] goes into cell i of the first row. Past a table at the caret, after it; nothing when the
// text ends inside a table, or for fewer than one column or row. A paragraph follows the table.
void InsertTableWithTexts(TWPCustomRtfEdit& edit, int columns, int rows, std::span<const std::string> texts,
                          bool borders);
// The same without texts, undone in one step.
void InsertTable(TWPCustomRtfEdit& edit, int columns, int rows, bool borders);
