#pragma once

#include <map>
#include <string>
#include <utility>

#include "richtext/editor/set_mode_control.h"

// The component's side: the change protocol counted (and refusable), the tool bar's buttons and
// lists as they were last set, the ruler's indents.
class TRecordingModeHost : public TWPModeControlHost {
 public:
  bool Allow = true;
  int Askings = 0;
  int Changes = 0;
  std::map<std::pair<int, int>, bool> Down;
  std::map<std::pair<int, int>, bool> Enabled;
  std::map<int, int> Shown;
  std::string ShownFont;
  std::string RulerIndents;
  int ParagraphEvents = 0;
  int CharacterEvents = 0;

  bool Changing() override {
    ++Askings;
    return Allow;
  }
  void Change() override { ++Changes; }
  void ShowCursor() override {}
  bool CanRefresh(bool) override { return true; }
  void SetButtonDown(int group, int number, bool down) override { Down[{group, number}] = down; }
  void SetButtonEnabled(int group, int number, bool enabled) override { Enabled[{group, number}] = enabled; }
  void ShowSelection(int kind, const std::string& text, int number) override {
    Shown[kind] = number;
    if (kind == 1) ShownFont = text;
  }
  void ShowRulerIndents(const TParagraph& par, int tableKey, bool) override {
    RulerIndents = std::to_string(par.FirstIndent) + "/" + std::to_string(par.LeftIndent) + "/" +
                   std::to_string(par.RightIndent) + "/" + std::to_string(tableKey);
  }
  void RepaintRuler() override {}
  void HiddenStateChanged(bool) override {}
  void ParagraphAttrChanged() override { ++ParagraphEvents; }
  void CharacterAttrChanged() override { ++CharacterEvents; }

  // The buttons of a group that are down, as "n n n".
  std::string DownIn(int group) const {
    std::string out;
    for (const auto& [button, down] : Down)
      if (button.first == group && down) out += (out.empty() ? "" : " ") + std::to_string(button.second);
    return out;
  }
};
