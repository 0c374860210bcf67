#include "win/control.h"

#include "base/ansi_string.h"
#include "win/canvas.h"
#include "win/drag_manager.h"
#include "win/form.h"
#include "win/interface_text.h"
#include "win/win_control.h"

TControl::TControl(TComponent* owner) : TComponent(owner) {
  Font_.OnChange = [this](TFont*) {
    if (!ChangingParentFont_) ParentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  Font_.OnChange = nullptr;
  TDragManager::Instance().Forget(this);
  if (Parent_ != nullptr) Parent_->RemoveControl(this);
  TWinControl::ControlDestroyed(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == Parent_) return;
  if (parent == this) throw EComponentError("A control cannot be its own parent");
  if (Parent_ != nullptr) Parent_->RemoveControl(this);
  if (parent != nullptr) parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (left == Left_ && top == Top_ && width == Width_ && height == Height_) return;
  const bool resized = width != Width_ || height != Height_;
  Invalidate();
  Left_ = left;
  Top_ = top;
  Width_ = width;
  Height_ = height;
  Invalidate();
  BoundsChanged();
  if (Parent_ != nullptr) Parent_->ControlBoundsChanged(this);
  if (resized) Resize();
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

TPoint TControl::ClientOrigin() const {
  if (Parent_ == nullptr) return {Left_, Top_};
  const TPoint origin = Parent_->ClientOrigin();
  return {origin.X + Left_, origin.Y + Top_};
}

TPoint TControl::ClientToScreen(TPoint p) const {
  const TPoint origin = ClientOrigin();
  return {p.X + origin.X, p.Y + origin.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  const TPoint origin = ClientOrigin();
  return {p.X - origin.X, p.Y - origin.Y};
}

void TControl::SetVisible(bool value) {
  if (value == Visible_) return;
  if (!value) Invalidate();
  Visible_ = value;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  Invalidate();
  if (Parent_ != nullptr) Parent_->ControlBoundsChanged(this);
}

bool TControl::Showing() const {
  return Visible_ && Parent_ != nullptr && Parent_->Showing();
}

void TControl::SetEnabled(bool value) {
  if (value == Enabled_) return;
  Enabled_ = value;
  EnabledChanged();
}

void TControl::SetText(const std::string& value) {
  if (value == Text_) return;
  Text_ = value;
  TextChanged();
}

void TControl::SetParentFont(bool value) {
  ParentFont_ = value;
  if (value && Parent_ != nullptr) ParentFontChanged(Parent_->Font());
}

void TControl::ParentFontChanged(const TFont& font) {
  if (!ParentFont_) return;
  ChangingParentFont_ = true;
  Font_.Assign(font);
  ChangingParentFont_ = false;
}

void TControl::SetColor(TColor value) {
  ParentColor_ = false;
  if (value == Color_) return;
  Color_ = value;
  ColorChanged();
}

void TControl::SetParentColor(bool value) {
  ParentColor_ = value;
  if (value && Parent_ != nullptr) ParentColorChanged(Parent_->Color());
}

void TControl::ParentColorChanged(TColor color) {
  if (!ParentColor_ || color == Color_) return;
  Color_ = color;
  ColorChanged();
}

void TControl::SetAlign(TAlign value) {
  if (value == Align_) return;
  Align_ = value;
  if (Parent_ != nullptr) Parent_->ControlBoundsChanged(this);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::Invalidate() {
  if (Parent_ == nullptr || !Parent_->HandleAllocated()) return;
  RECT r = ToRECT(BoundsRect());
  InvalidateRect(Parent_->Handle(), &r, TRUE);
}

void TControl::Update() {
  if (Parent_ != nullptr) Parent_->Update();
}

void TControl::BringToFront() {
  if (Parent_ != nullptr) Parent_->MoveToFront(this);
}

TCustomForm* TControl::ParentForm() const {
  const TControl* top = this;
  while (top->Parent_ != nullptr) top = top->Parent_;
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) MouseDownInside_ = true;
  if (button == mbLeft && DragMode == dmAutomatic && (shift & ssDouble) == 0) BeginDrag(false);
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const bool clicked = ClickEvents_ && button == mbLeft && MouseDownInside_ && ClientRect().Contains({x, y});
  if (button == mbLeft) MouseDownInside_ = false;
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
  if (clicked) Click();
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::BeginDrag(bool immediate, int threshold) {
  TDragManager::Instance().Begin(this, immediate, threshold);
}

void TControl::EndDrag(bool drop) {
  if (TDragManager::Instance().Source() == this) TDragManager::Instance().End(drop);
}

bool TControl::Dragging() const {
  return TDragManager::Instance().Source() == this;
}

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  accept = static_cast<bool>(OnDragOver);
  if (OnDragOver) OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) {
  if (OnDragDrop) OnDragDrop(this, source, x, y);
}

void TControl::DoEndDrag(TObject* target, int x, int y) {
  if (OnEndDrag) OnEndDrag(this, target, x, y);
}

bool TControl::DialogChar(char) {
  return false;
}

void TControl::Loaded() {
  TComponent::Loaded();
}

TSize TControl::CaptionExtent() const {
  TCustomCanvas& canvas = MeasureCanvas();
  canvas.Font = Font();
  TRect rect{0, 0, 0, 0};
  canvas.DrawText(Caption().empty() ? std::string(" ") : Caption(), rect,
                  TextFormat::SingleLine | TextFormat::CalcRect);
  return {rect.Width(), rect.Height()};
}

TCustomCanvas& TControl::MeasureCanvas() const {
  static TCanvas canvas(GetDC(nullptr));
  // The screen's context belongs to no form: the texts measured are this control's.
  canvas.SetTextCodePage(EffectiveCodePage());
  return canvas;
}

bool IsAccel(char key, const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return AnsiUpperChar(caption[i + 1]) == AnsiUpperChar(key);
  }
  return false;
}

std::string StripHotkey(const std::string& caption) {
  std::string result;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // "&x" shows x, "&&" shows one "&", a lone "&" at the end shows nothing.
      if (i + 1 < caption.size()) result += caption[++i];
      continue;
    }
    result += caption[i];
  }
  return result;
}

int TControl::EffectiveCodePage() const {
  return Parent_ != nullptr ? Parent_->EffectiveCodePage() : InterfaceCodePage();
}

std::wstring TControl::ToWideText(std::string_view text) const {
  return CodePageTextToWide(text, EffectiveCodePage());
}

std::string TControl::FromWideText(std::wstring_view text) const {
  return CodePageTextFromWide(text, EffectiveCodePage());
}
