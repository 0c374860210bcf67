#pragma once

#include "richtext/model/attr.h"

struct TParagraph;
struct TLine;

// Steps a text position (a paragraph, one of its lines, an index in the line) one place at a
// time. Unlike the document's own cursor steps, every paragraph has one place more here: its end,
// just after the last character of its last line, so a walk meets each paragraph mark once.
// Empty lines that have a successor are passed over; they are the same place as the next line's
// start. A null paragraph or line does not move.

// One place forward; false at the end of the last paragraph, where the position stays.
bool NextTextPosition(TParagraph*& par, TLine*& line, int& pos);
// One place back; false at the start of the text, where the position stays.
bool PriorTextPosition(TParagraph*& par, TLine*& line, int& pos);

// The character at a position; a carriage return (13) at a paragraph end or outside the line.
char CharAtPosition(const TLine* line, int pos);
// The attribute of the character at a position. At a paragraph end, outside the line or in a line
// without attributes: the attribute of the paragraph's end.
TAttr AttrAtPosition(const TParagraph* par, const TLine* line, int pos);
