#pragma once

#include "richtext/layout/caret.h"
#include "richtext/layout/editor_host.h"

class TWPCustomRtfEdit;

// The editor control as its document and its caret see it: the client area's size, the refresh
// message posted to the control's window, the window the caret belongs to.
class TWPEditHost : public TEditorHost, public TCaretHost {
 public:
  explicit TWPEditHost(TWPCustomRtfEdit& control) : Control_(control) {}

  int ClientWidth() const override;
  int ClientHeight() const override;
  bool PostChangeMessage() override;
  void SetClientSize(int width, int height) override;
  bool DesignMode() const override;
  int ScreenToClientX(int x) const override;

  bool HasWindow() const override;
  bool Focused() const override;
  std::uintptr_t WindowHandle() const override;

 private:
  TWPCustomRtfEdit& Control_;
};
