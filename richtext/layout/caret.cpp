#include "richtext/layout/caret.h"

#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kMinShownHeight = 4;

}  // namespace

int TCaret::ToPixels(int value) const {
  return Document != nullptr ? Document->LayoutToScreen(value) : value;
}

void TCaret::SetActive(bool value) {
  Active = value;
  if (value && Control != nullptr) Window = Control->WindowHandle();
}

void TCaret::SetDisabled(bool value) {
  Disabled = value;
  if (!value) return;
  System_.Destroy();
  Created = false;
  Shown = false;
}

void TCaret::SetBounds(int x, int y, int height, int width) {
  x = ToPixels(x);
  y = ToPixels(y);
  height = ToPixels(height);
  width = ToPixels(width);
  if (width <= 0) width = 1;
  bool hidden = false;
  if (Shown && height != Height) {
    SetShown(false);
    hidden = true;
    if (height <= 3) height = kMinShownHeight;
  }
  if (Shown && width != Width) {
    SetShown(false);
    hidden = true;
  }
  X = x;
  Y = y;
  Height = height;
  Width = width;
  UpdatePosition();
  if (hidden) SetShown(true);
}

void TCaret::SetWidth(int width) {
  width = ToPixels(width);
  if (width <= 0) width = 1;
  if (width == Width) return;
  Width = width;
  if (Created) {
    System_.Destroy();
    Created = false;
    CreateSystemCaret();
  }
}

void TCaret::SetShown(bool value) {
  if (!CanShow()) return;
  if (value) {
    // The focus is asked once for the whole show: each question is a round trip to the window
    // system on some platforms, and every key shows the caret.
    if (!Control->Focused()) return;
    if (CanCreate()) Created = System_.Create(Window, Width, Height);
    if (!Created) return;
    System_.SetPosition(X, Y);
    System_.Show(Window);
    Shown = true;
    return;
  }
  Created = false;
  System_.Destroy();
  Shown = false;
}

void TCaret::UpdatePosition() {
  if (Created && Active && Control != nullptr && Control->Focused()) System_.SetPosition(X, Y);
}

void TCaret::CreateSystemCaret() {
  if (CanCreate() && Control->Focused()) Created = System_.Create(Window, Width, Height);
}
