#pragma once

#include "richtext/model/text_position.h"

// Orders text positions by walking line by line between them, so the cost grows with the distance
// between the positions and not with how far into the document they stand: a selection dragged on
// page 400 must not count its characters from the document's start at every mouse move. Positions
// of one text chain are meant; the end of a line that has a successor counts as index 0 of it.

// Whether `a` stands before `b`. Walks out from both at once and stops where one meets the other.
bool StandsBefore(const TTextPosition& a, const TTextPosition& b);

// Whether `p` stands after `from` and not after `to`, for `from` not after `to`.
bool LiesWithin(const TTextPosition& p, const TTextPosition& from, const TTextPosition& to);
