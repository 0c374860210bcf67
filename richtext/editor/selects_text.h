#pragma once

#include "richtext/model/wprtf_text.h"

// Whether the document's selection holds any text: a selection whose ends meet (Shift+Down on the
// last line makes one) leaves nothing to cut or delete, and an edit on it changes nothing.
inline bool SelectsText(const TWPRTFText& doc) {
  return doc.HasSelection() && !(doc.SelAnchor == doc.SelEnd);
}
