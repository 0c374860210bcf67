#pragma once

#include "richtext/editor/set_mode_control.h"

class TWPCustomRichText;

// The rich-text component as its attribute facade sees it: its change protocol, and the tool bar
// and horizontal ruler bound to it.
class TWPRichTextModeHost : public TWPModeControlHost {
 public:
  explicit TWPRichTextModeHost(TWPCustomRichText& editor) : Editor_(editor) {}

  bool Changing() override;
  void Change() override;
  void ShowCursor() override;
  bool CanRefresh(bool needsWindow) override;
  void SetButtonDown(int group, int number, bool down) override;
  void SetButtonEnabled(int group, int number, bool enabled) override;
  void ShowSelection(int kind, const std::string& text, int number) override;
  void ShowRulerIndents(const TParagraph& par, int tableKey, bool repaint) override;
  void RepaintRuler() override;
  void HiddenStateChanged(bool hidden) override;
  void ParagraphAttrChanged() override;
  void CharacterAttrChanged() override;

 private:
  TWPCustomRichText& Editor_;
};
