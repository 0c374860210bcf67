#include "win/bars/bar_item.h"

#include <algorithm>

#include "win/bars/bar_manager.h"
#include "win/bars/bar_menu.h"
#include "win/bars/bar_popup_menu.h"
#include "win/speed_button.h"
#include "win/win_control.h"

namespace {

constexpr int ButtonSize = 23;
constexpr int ArrowWidth = 12;
constexpr int ArrowHalfWidth = 2;

// The narrow button beside a command that opens its drop-down: a small triangle pointing down.
class TDropDownArrow : public TSpeedButton {
 public:
  using TSpeedButton::TSpeedButton;

 protected:
  void Paint(TCustomCanvas& canvas) override {
    TSpeedButton::Paint(canvas);
    const int x = Width() / 2;
    const int y = Height() / 2 - 1;
    const TPoint tip[] = {{x - ArrowHalfWidth, y}, {x + ArrowHalfWidth, y}, {x, y + ArrowHalfWidth}};
    const TColor color = Enabled() ? clBtnText : clGrayText;
    canvas.Pen.Color = color;
    canvas.Brush.Color = color;
    canvas.Brush.Style = bsSolid;
    canvas.Polygon(tip);
  }
};

}  // namespace

TBarItem::TBarItem(TBarManager& manager) : TComponent(&manager), Manager_(manager) {
  Manager_.AddItem(this);
}

TBarItem::~TBarItem() {
  Manager_.RemoveItem(this);
}

void TBarItem::SetCaption(const std::string& caption) {
  Caption = caption;
  ShowTexts();
}

void TBarItem::SetHint(const std::string& hint) {
  Hint = hint;
  ShowTexts();
}

std::string TBarItem::ToolTip() const {
  return Hint.empty() ? StripHotkey(Caption) : Hint;
}

void TBarItem::Click() {
  if (!Enabled) return;
  if (OnClick) OnClick(this);
}

void TBarItem::AddToMenu(TBarMenu& menu, HMENU parent) {
  AddEntry(menu, parent, false);
}

void TBarItem::AddEntry(TBarMenu& menu, HMENU parent, bool checked) {
  const std::string keys = ShortCutToText(ShortCut);
  menu.AddCommand(parent, keys.empty() ? Caption : Caption + "\t" + keys, Enabled, checked,
                  [this] { Click(); });
}

void TBarButton::AddToMenu(TBarMenu& menu, HMENU parent) {
  AddEntry(menu, parent, Down_);
}

void TBarButton::SetDown(bool value) {
  if (value == Down_) return;
  if (!value && GroupIndex > 0 && !AllowAllUp) return;
  Down_ = value;
  ShowDown();
  if (!value || GroupIndex <= 0) return;
  for (TBarItem* item : Manager().Items()) {
    auto* other = dynamic_cast<TBarButton*>(item);
    if (other == nullptr || other == this || other->GroupIndex != GroupIndex) continue;
    other->Down_ = false;
    other->ShowDown();
  }
}

void TBarButton::ShowDown() {
  if (Control_ != nullptr) Control_->SetDown(Down_);
}

void TBarButton::SetEnabled(bool value) {
  Enabled = value;
  ShowEnabled();
  ShowDropDownEnabled();
}

void TBarButton::SetDropDownEnabled(bool value) {
  DropDownEnabled_ = value;
  ShowDropDownEnabled();
}

void TBarButton::ShowDropDownEnabled() {
  if (Arrow_ != nullptr) Arrow_->SetEnabled(Enabled && DropDownEnabled_);
}

TControl* TBarButton::DropDownArrow() const {
  return Arrow_;
}

void TBarButton::ShowTexts() {
  if (Control_ == nullptr) return;
  Control_->SetCaption(Caption);
  Control_->Hint = Hint;
}

void TBarButton::ShowEnabled() {
  if (Control_ != nullptr) Control_->SetEnabled(Enabled);
}

int TBarItem::PlaceOnBar(TWinControl* row, int left, int top) {
  TControl* control = CreateControl(row);
  if (control == nullptr) return 0;
  control->SetBounds(left, top, control->Width(), control->Height());
  return control->Width();
}

TControl* TBarButton::CreateControl(TWinControl* parent) {
  return MakeButton(parent);
}

int TBarButton::PlaceOnBar(TWinControl* row, int left, int top) {
  const int buttonWidth = TBarItem::PlaceOnBar(row, left, top);
  if (buttonWidth == 0 || DropDownMenu == nullptr) return buttonWidth;
  auto* arrow = new TDropDownArrow(row);
  Arrow_ = arrow;
  arrow->SetParent(row);
  arrow->Flat = true;
  ShowDropDownEnabled();
  arrow->SetBounds(left + buttonWidth, top, ArrowWidth, ButtonSize);
  // The menu opens below the button, at its left edge.
  arrow->OnClick = [this, row, arrow, buttonWidth](TObject*) {
    const TPoint below = row->ClientToScreen({arrow->Left() - buttonWidth, arrow->Top() + arrow->Height()});
    DropDownMenu->Popup(below.X, below.Y);
  };
  return buttonWidth + ArrowWidth;
}

TSpeedButton* TBarButton::MakeButton(TWinControl* parent) {
  Control_ = new TSpeedButton(parent);
  Control_->SetParent(parent);
  Control_->SetCaption(Caption);
  Control_->Hint = Hint;
  Control_->ShowHint = true;
  Control_->Flat = true;
  Control_->SetBounds(0, 0, ButtonSize, ButtonSize);
  // The item keeps the state: the button only shows it and reports the click. A speed button shows
  // a down state only inside a group, so each checked item gets a group of its own.
  if (ButtonStyle == bsChecked) {
    const auto& items = Manager().Items();
    Control_->SetGroupIndex(static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin()) +
                            1);
    Control_->AllowAllUp = true;
  }
  Control_->SetDown(Down_);
  Control_->SetEnabled(Enabled);
  Control_->OnClick = [this](TObject*) {
    Click();
    ShowDown();
  };
  return Control_;
}

void TBarButton::Click() {
  if (!Enabled) return;
  if (ButtonStyle == bsChecked) {
    // A grouped button that is down stays down unless its group allows all up.
    if (GroupIndex > 0 && !AllowAllUp)
      SetDown(true);
    else
      SetDown(!Down_);
  }
  TBarItem::Click();
}
