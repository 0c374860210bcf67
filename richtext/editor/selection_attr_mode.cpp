#include "richtext/editor/selection_attr_mode.h"

#include "richtext/editing/wprtf_text_input.h"

std::uint32_t SelectionAttrMode(std::uint8_t options) {
  using Input = TWPRTFTextInput;
  std::uint32_t mode = 0;
  if (options & SelectionAttrOption::Font) mode |= Input::acFont;
  if (options & SelectionAttrOption::Size) mode |= Input::acSize;
  if (options & SelectionAttrOption::Color) mode |= Input::acColor;
  if (options & SelectionAttrOption::Background) mode |= Input::acBackground;
  if (options & SelectionAttrOption::AddStyles) {
    mode |= Input::acAddStyles;
  } else if (options & SelectionAttrOption::RemoveStyles) {
    mode |= Input::acRemoveStyles;
  } else if (options & SelectionAttrOption::ReplaceStyles) {
    mode |= Input::acReplaceStyles;
  }
  return mode;
}
