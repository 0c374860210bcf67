#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

// The editor control with what the rich-text component does for two tool-bar commands: bold from
// the bold button, the size from the size list. Every press and choice is recorded.
class TToolBarTestEditor : public TWPCustomRtfEdit {
 public:
  using TWPCustomRtfEdit::TWPCustomRtfEdit;

  std::vector<std::tuple<int, int, int>> Commands;  // code, group, number
  std::vector<std::tuple<int, std::string, int>> Selections;

  void ToolbarCommand(TObject*, TWpSelNr& Typ, const std::string&, int group, int number, int) override {
    Commands.emplace_back(Typ, group, number);
    if (group != ToolGroup::Character || number != 2) return;
    TAttr bold;
    bold.Style = afsBold;
    SetCurrentAttr(bold, Typ == ToolSelection::ButtonDown ? TWPRTFTextInput::acAddStyles
                                                          : TWPRTFTextInput::acRemoveStyles);
  }
  void ToolbarSelection(TObject*, TWpSelNr& Typ, const std::string& text, int number) override {
    Selections.emplace_back(Typ, text, number);
    if (Typ != ToolSelection::FontSize) return;
    TAttr size;
    size.Size = static_cast<std::uint8_t>(number);
    SetCurrentAttr(size, TWPRTFTextInput::acSize);
  }
};
