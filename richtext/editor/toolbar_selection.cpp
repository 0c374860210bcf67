#include "richtext/editor/toolbar_selection.h"

#include <algorithm>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/tool_bar_buttons.h"

namespace {

using TAttrChange = TWPRTFTextInput::TAttrChange;
using TPlanKind = TToolSelectionPlan::TKind;

constexpr int kMinCharSize = 1;
constexpr int kMaxCharSize = 255;
constexpr int kMaxParAlignment = 3;

std::uint8_t ColorByte(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

TToolSelectionPlan ToolbarSelectionPlan(TWpSelNr kind, int value, const TAttr& caret, bool extendedColors) {
  TToolSelectionPlan plan;
  plan.Attr = caret;
  switch (kind) {
    case ToolSelection::FontName:
      plan.Kind = TPlanKind::Attribute;
      plan.Mode = TAttrChange::acFont;
      break;
    case ToolSelection::FontSize:
      plan.Kind = TPlanKind::Attribute;
      plan.Attr.Size = ColorByte(std::clamp(value, kMinCharSize, kMaxCharSize));
      plan.Mode = TAttrChange::acSize;
      break;
    case ToolSelection::FontColor:
      plan.Kind = TPlanKind::Attribute;
      plan.Attr.Color = extendedColors ? ColorByte(value) : ColorByte((caret.Color & 0xF0) | (value & 0x0F));
      plan.Mode = TAttrChange::acColor;
      break;
    case ToolSelection::BackgroundColor:
      plan.Kind = TPlanKind::Attribute;
      if (extendedColors)
        plan.Attr.BGColor = ColorByte(value);
      else
        plan.Attr.Color = ColorByte((caret.Color & 0x0F) | ((value & 0x0F) << 4));
      plan.Mode = TAttrChange::acBackground;
      break;
    case ToolSelection::ParColor:
      plan.Kind = TPlanKind::ParColor;
      plan.Value = value;
      break;
    case ToolSelection::ParAlignment:
      if (value < 0 || value > kMaxParAlignment) break;
      plan.Kind = TPlanKind::ParAlignment;
      plan.Value = value;
      break;
    default:
      break;
  }
  return plan;
}
