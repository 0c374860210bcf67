#pragma once

#include <cstdint>

#include "richtext/model/attr.h"
#include "richtext/model/wp_events.h"

// What a tool-bar list choice makes the editor do, as data: the parts of the caret's attribute it
// changes (font, size, text or background colour) with the apply mode, or the paragraph colour or
// alignment it sets.
struct TToolSelectionPlan {
  enum class TKind { None, Attribute, ParColor, ParAlignment };
  TKind Kind = TKind::None;
  TAttr Attr;              // the caret's attribute with the chosen part changed; the font number is the
                           // editor's to look up from the chosen name
  std::uint32_t Mode = 0;  // the parts that apply (TWPRTFTextInput::TAttrChange)
  int Value = 0;           // paragraph colour index or alignment (0 left, 1 centre, 2 right, 3 justified)
};

// The plan for a choice of `kind` (1 font, 2 size, 3 text colour, 4 background, 10 paragraph colour,
// 11 alignment) with `value`, over the caret's attribute `caret`. Sizes are kept to 1 to 255, what an
// attribute's size byte holds; without extended colours text and background share the colour byte,
// the text its low and the background its high four bits.
TToolSelectionPlan ToolbarSelectionPlan(TWpSelNr kind, int value, const TAttr& caret, bool extendedColors);
