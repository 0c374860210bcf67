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
  if (value) Release();
}

void TCaret::SetBounds(int x, int y, int height, int width) {
  x = ToPixels(x);
  y = ToPixels(y);
  height = ToPixels(height);
  width = ToPixels(width);
  if (width <= 0) width = 1;
  if (Shown && height != Height && height <= 3) height = kMinShownHeight;
  const bool resized = height != Height || width != Width;
  X = x;
  Y = y;
  Height = height;
  Width = width;
  if (Shown && resized)
    SetShown(true);
  else
    UpdatePosition();
}

void TCaret::SetWidth(int width) {
  width = ToPixels(width);
  if (width <= 0) width = 1;
  if (width == Width) return;
  Width = width;
  if (Shown) SetShown(true);
}

void TCaret::SetShown(bool value) {
  if (!CanShow()) return;
  if (!value) {
    if (Shown) System_.Hide(Window);
    Shown = false;
    return;
  }
  // The focus is asked once for the whole show: each question is a round trip to the window
  // system on some platforms, and every key shows the caret.
  if (!Control->Focused()) return;
  // A new caret starts hidden.
  const bool made = !Created || SystemWidth_ != Width || SystemHeight_ != Height;
  if (made) CreateSystemCaret();
  if (!Created) return;
  MoveSystemCaret();
  if (made || !Shown) System_.Show(Window);
  Shown = true;
}

void TCaret::Release() {
  if (Created) System_.Destroy();
  Created = false;
  Shown = false;
}

void TCaret::UpdatePosition() {
  if (Created && Active && Control != nullptr && Control->Focused()) MoveSystemCaret();
}

void TCaret::CreateSystemCaret() {
  Created = CanCreate() && System_.Create(Window, Width, Height);
  SystemWidth_ = Width;
  SystemHeight_ = Height;
  SystemPlaced_ = false;
}

void TCaret::MoveSystemCaret() {
  if (SystemPlaced_ && SystemX_ == X && SystemY_ == Y) return;
  System_.SetPosition(X, Y);
  SystemX_ = X;
  SystemY_ = Y;
  SystemPlaced_ = true;
}
