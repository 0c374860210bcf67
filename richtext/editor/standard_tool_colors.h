#pragma once

#include "richtext/model/text_header.h"

// The colours tool lists show without an editor's own table: black, red, green, blue, yellow,
// fuchsia, purple, maroon, lime, aqua, teal, navy, white, silver, grey and black, each in use.
const TWPColorTable& StandardToolColors();
