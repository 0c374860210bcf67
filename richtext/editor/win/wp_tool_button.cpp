#include "richtext/editor/win/wp_tool_button.h"

#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_custom_rtf_edit_class.h"
#include "richtext/editor/win/wp_custom_tool_ctrl.h"

namespace {

constexpr std::size_t kToolButtonMaxStyleName = 99;
// Stand-alone buttons keep their groups clear of the tool bars': the alignments share one, every
// other button has its own after it.
constexpr int kToolButtonAlignmentGroup = 3000;
constexpr int kToolButtonOwnGroupBase = 3001;

}  // namespace

void TWPToolButton::SetStyleName(const std::string& value) {
  if (value.empty()) {
    if (!UseOwnGylph) ClearGlyph();
    StyleName_.clear();
    StyleGroup_ = 0;
    StyleNumber_ = 0;
    return;
  }
  StyleName_ = value.substr(0, kToolButtonMaxStyleName);
  if (!UseOwnGylph) LoadGlyph(StyleName_);
  if (StyleGroup_ == ToolGroup::Alignment) {
    AllowAllUp = false;
    SetGroupIndex(kToolButtonAlignmentGroup);
    if (StyleNumber_ == 1) SetDown(true);
  } else {
    AllowAllUp = true;
    SetGroupIndex(ComponentIndex() + kToolButtonOwnGroupBase);
  }
}

void TWPToolButton::SetStyleGroup(int value) {
  if (StyleGroup_ == 0) StyleGroup_ = value;
}

void TWPToolButton::SetStyleNumber(int value) {
  if (StyleNumber_ == 0) StyleNumber_ = value;
}

void TWPToolButton::Click() {
  TWPSpeedButton::Click();
  if (RtfEdit == nullptr || StyleName_.empty()) return;
  TWpSelNr typ = Down() ? ToolSelection::ButtonDown : ToolSelection::ButtonUp;
  RtfEdit->ToolbarCommand(this, typ, StyleName_, StyleGroup_, StyleNumber_, static_cast<int>(Tag));
}

void TWPToolButton::ToolMessage(int message, std::intptr_t first, std::intptr_t second) {
  switch (message) {
    case TWPCustomToolCtrl::kBindEditorMessage:
      RtfEdit = reinterpret_cast<TWPCustomRtfEditClass*>(second);
      break;
    case TWPCustomToolCtrl::kButtonDownMessage:
      if (second == StyleGroup_ + StyleNumber_) SetDown(first != 0);
      break;
    case TWPCustomToolCtrl::kButtonsEnabledMessage:
      if (second == StyleGroup_ + StyleNumber_) SetEnabled(first != 0);
      break;
    default:
      break;
  }
}
