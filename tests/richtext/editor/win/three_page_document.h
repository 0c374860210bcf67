#pragma once

#include <vector>

#include "base/custom_canvas.h"
#include "richtext/editor/editor_document.h"
#include "richtext/model/wp_types.h"
#include "tests/support/richtext/placed_lines.h"

// The three-page document with its header and footer (tests/support/richtext/three_page_document.h)
// laid out on `screen` in `mode`; made where the engine's declarations do not meet the platform's.
TEditorDocument NewThreePageDocument(TCustomCanvas& screen, TWPScreenResMode mode);

// Where the document's layout places its lines.
std::vector<TPlacedLine> PlacedLinesOf(const TWPRTFTextInput& doc);
// The canvas the document is laid out on.
TCustomCanvas* CanvasOf(const TWPRTFTextInput& doc);
