#pragma once

#include "richtext/editor/mouse_selection.h"

class TWPCustomRtfEdit;

// The editor control as its mouse selection sees it: the window's capture and focus, the change
// check, the class library's drag, the mouse cursor and the hyperlink event.
class TWPEditMouseHost : public TEditorMouseHost {
 public:
  explicit TWPEditMouseHost(TWPCustomRtfEdit& control) : Control_(control) {}

  void CaptureMouse(bool capture) override;
  void TakeFocus() override;
  bool CanModify() override;
  void Change() override;
  void BeginDrag() override;
  void ActivateObject(TTextObj* record) override;
  void SetMouseCursor(TEditorMouseCursor cursor, bool overHyperlink) override;
  void HyperlinkClicked(const THyperlink& link, const TTextPosition& clicked) override;

 private:
  TWPCustomRtfEdit& Control_;
};
