#pragma once

#include "richtext/editor/editor_document.h"

// An editor document laid out on the given paper; made where the engine's declarations do not
// meet the platform's.
TEditorDocument NewDocumentOnPaper(int widthTwips, int heightTwips, bool landscape);
