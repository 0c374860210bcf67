#include "richtext/editor/win/wp_custom_ruler.h"

#include <algorithm>

#include "richtext/editor/win/wp_custom_rtf_edit.h"

namespace {

constexpr int kDefaultSide = 100;
constexpr const char* kRulerFont = "Arial";

}  // namespace

TWPCustomRuler::TWPCustomRuler(TComponent* owner) : TWPBasicRulerType(owner) {
  FallbackClassName_ = "TWPRuler";
  SetParentFont(false);
  Font().SetName(kRulerFont);
  SetBevelInner(bvNone);
  SetBevelWidth(1);
  SetColor(clBtnFace);
  SetCaption("");
  SetBounds(0, 0, kDefaultSide, kDefaultSide);
}

void TWPCustomRuler::AttachEditor(TPersistent* Obj) {
  auto* editor = dynamic_cast<TWPCustomRtfEdit*>(Obj);
  Editor = editor;
  RtfText = editor != nullptr ? &editor->GetRtfText() : nullptr;
  Header = RtfText != nullptr ? &RtfText->Header : nullptr;
  // The link stays when the ruler lets the editor go: the editor may hold the ruler through the same
  // link (the rich-text component does), and taking it away would leave the editor unaware of the
  // ruler's end.
  if (editor != nullptr) editor->FreeNotification(this);
  Invalidate();
}

void TWPCustomRuler::Notification(TComponent* component, TOperation operation) {
  TWPBasicRulerType::Notification(component, operation);
  if (operation != TOperation::opRemove || component != Editor) return;
  // The editor is going: it is only forgotten, never asked anything.
  Editor = nullptr;
  if (!(ComponentState & csDestroying)) AttachEditor(nullptr);
}

void TWPCustomRuler::SetResolution(int PixelsPerInch) {
  if (PixelsPerInch == Resolution_) return;
  Resolution_ = PixelsPerInch;
  Recalc();
  Invalidate();
}

void TWPCustomRuler::SetPageRange(int Top, int Bottom) {
  if (Top == PageTop && Bottom == PageBottom) return;
  PageTop = Top;
  PageBottom = Bottom;
  Invalidate();
}

void TWPCustomRuler::SetUnits(TWPRulerUnit value) {
  if (value == Units_) return;
  Units_ = value;
  Recalc();
  Invalidate();
}

void TWPCustomRuler::SetInnerBorder(int value) {
  value = std::max(value, kMinInnerBorder);
  if (value == InnerBorder_) return;
  InnerBorder_ = value;
  Resized();
  Invalidate();
}

void TWPCustomRuler::SetDrawOptions(TWPRulerDrawOptions value) {
  if (value == DrawOptions_) return;
  DrawOptions_ = value;
  Invalidate();
}

void TWPCustomRuler::ChangeColor(TColor& color, TColor value) {
  if (value == color) return;
  color = value;
  Invalidate();
}

void TWPCustomRuler::SetColorRuler(TColor value) {
  ChangeColor(ColorRuler_, value);
}

void TWPCustomRuler::SetColorTextArea(TColor value) {
  if (value == clBlack) ColorLabel_ = clWhite;
  ChangeColor(ColorTextArea_, value);
}

void TWPCustomRuler::SetColorLabel(TColor value) {
  ChangeColor(ColorLabel_, value);
}

void TWPCustomRuler::SetColorTableMarker(TColor value) {
  ChangeColor(ColorTableMarker_, value);
}

void TWPCustomRuler::BoundsChanged() {
  TWPBasicRulerType::BoundsChanged();
  Resized();
}
