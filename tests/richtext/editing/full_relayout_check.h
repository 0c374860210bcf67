#pragma once

#include <string>

#include "richtext/editing/wprtf_text_input.h"

// Whether the layout the edits left equals a complete one: a copy of the document (through the
// document notation, with the same page, numbering styles and double-byte mode) in a window of the
// same size, zoom and canvas is measured, broken and laid out from scratch, and both must place
// every line alike. Empty when they do; otherwise the first line that differs.
std::string FullRelayoutDifference(const TWPRTFTextInput& doc);
