#include "richtext/editor/win/wp_custom_rtf_edit_host.h"

#include "richtext/editor/win/wp_custom_rtf_edit.h"

int TWPEditHost::ClientWidth() const {
  return Control_.ClientWidth();
}

int TWPEditHost::ClientHeight() const {
  return Control_.ClientHeight();
}

bool TWPEditHost::PostChangeMessage() {
  if (!Control_.HandleAllocated()) return false;
  return PostMessageA(Control_.Handle(), TWPCustomRtfEdit::kChangeMessage, 0, 0) != FALSE;
}

void TWPEditHost::SetClientSize(int width, int height) {
  if (DesignMode()) return;
  const int frameWidth = Control_.Width() - Control_.ClientWidth();
  const int frameHeight = Control_.Height() - Control_.ClientHeight();
  Control_.SetBounds(Control_.Left(), Control_.Top(), width + frameWidth, height + frameHeight);
}

bool TWPEditHost::DesignMode() const {
  return (Control_.ComponentState & csDesigning) != 0;
}

int TWPEditHost::ScreenToClientX(int x) const {
  if (!Control_.HandleAllocated()) return x;
  POINT point{x, 0};
  ScreenToClient(Control_.Handle(), &point);
  return point.x;
}

bool TWPEditHost::HasWindow() const {
  return Control_.HandleAllocated();
}

bool TWPEditHost::Focused() const {
  return Control_.HasKeyboardFocus();
}

std::uintptr_t TWPEditHost::WindowHandle() const {
  return Control_.HandleAllocated() ? reinterpret_cast<std::uintptr_t>(Control_.Handle()) : 0;
}
