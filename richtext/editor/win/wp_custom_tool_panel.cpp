#include "richtext/editor/win/wp_custom_tool_panel.h"

#include "richtext/editor/win/wp_custom_rtf_edit_class.h"
#include "richtext/model/wp_defs.h"
#include "win/message_box.h"

namespace {

constexpr int kChainLoopMessageId = 56527;
constexpr const char* kChainLoopMessage = "property NextToolBar was used recursively";

}  // namespace

TWPCustomToolPanel::TWPCustomToolPanel(TComponent* owner) : TWPCustomToolCtrl(owner) {
  FallbackClassName_ = "TWPCustomToolPanel";
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TWPCustomToolPanel::SetBevelInner(TBevelCut value) {
  BevelInner_ = value;
  Realign();
  Invalidate();
}

void TWPCustomToolPanel::SetBevelOuter(TBevelCut value) {
  BevelOuter_ = value;
  Realign();
  Invalidate();
}

void TWPCustomToolPanel::SetBevelWidth(int value) {
  BevelWidth_ = value < 1 ? 1 : value;
  Realign();
  Invalidate();
}

void TWPCustomToolPanel::SetBorderWidth(int value) {
  BorderWidth_ = value < 0 ? 0 : value;
  Realign();
  Invalidate();
}

void TWPCustomToolPanel::SetBevelLines(TWPHorzLines value) {
  BevelLines_ = value;
  Invalidate();
}

void TWPCustomToolPanel::SetNextToolBar(TWPCustomToolCtrl* value) {
  if (value == this) return;
  if (NextToolBar_ != nullptr) NextToolBar_->RemoveFreeNotification(this);
  NextToolBar_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TWPCustomToolPanel::DoRTFEditChanged(TWPCustomRtfEditClass* NewEditor) {
  if (RtfEdit_ != nullptr && RtfEdit_ != NewEditor) RtfEdit_->RemoveFreeNotification(this);
  RtfEdit_ = NewEditor;
  if (NewEditor != nullptr) NewEditor->FreeNotification(this);
  BindControls(NewEditor);
  PassOn([NewEditor](TWPCustomToolCtrl& next) { next.DoRTFEditChanged(NewEditor); });
  TWPCustomToolCtrl::DoRTFEditChanged(NewEditor);
  if (AutoEnabling) {
    SetEnabled(NewEditor != nullptr);
    UpdateEnabledState();
  }
}

void TWPCustomToolPanel::Loaded() {
  TWPCustomToolCtrl::Loaded();
  if (NextToolBar_ == this) NextToolBar_ = nullptr;
}

void TWPCustomToolPanel::ReportChainLoop() {
  std::string text;
  WPLoadStr(kChainLoopMessageId, text);
  ShowMessage(text.empty() ? kChainLoopMessage : text);
}

void TWPCustomToolPanel::Notification(TComponent* component, TOperation operation) {
  TWPCustomToolCtrl::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == NextToolBar_) NextToolBar_ = nullptr;
  if (component == RtfEdit_) {
    RtfEdit_ = nullptr;
    BindControls(nullptr);
  }
}

int TWPCustomToolPanel::BevelSpace() const {
  return (BevelOuter_ != bvNone ? BevelWidth_ : 0) + BorderWidth_ + (BevelInner_ != bvNone ? BevelWidth_ : 0);
}

TRect TWPCustomToolPanel::AlignArea() const {
  TRect rect = ClientRect();
  const int space = BevelSpace();
  rect.Inflate(-space, -space);
  return rect;
}

void TWPCustomToolPanel::Paint(TCustomCanvas& canvas) {
  TRect rect = ClientRect();
  const auto bevel = [&](TBevelCut cut) {
    if (cut == bvNone) return;
    const bool raised = cut == bvRaised;
    Frame3D(canvas, rect, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight,
            BevelWidth_);
  };
  bevel(BevelOuter_);
  Frame3D(canvas, rect, Color(), Color(), BorderWidth_);
  bevel(BevelInner_);
  canvas.Brush.Color = Color();
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(rect);
  const auto groove = [&](int y) {
    canvas.Brush.Color = clBtnShadow;
    canvas.FillRect({0, y, Width(), y + 1});
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, y + 1, Width(), y + 2});
  };
  if (BevelLines_ & wplTop) groove(0);
  if (BevelLines_ & wplBottom) groove(Height() - 2);
}
