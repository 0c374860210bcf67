#include "win/bars/bar_item.h"

#include <algorithm>

#include "win/bars/bar_manager.h"
#include "win/bars/bar_menu.h"
#include "win/bars/bar_popup_menu.h"
#include "win/panel.h"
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
  if (Arrow_ != nullptr) Arrow_->SetEnabled(value);
}

void TBarButton::ShowEnabled() {
  if (Control_ != nullptr) Control_->SetEnabled(Enabled);
}

TControl* TBarButton::CreateControl(TWinControl* parent) {
  if (DropDownMenu != nullptr)
    return WithDropDown(parent, [this](TWinControl* panel) { return MakeButton(panel); });
  return MakeButton(parent);
}

TControl* TBarButton::WithDropDown(TWinControl* parent,
                                   const std::function<TControl*(TWinControl*)>& makeButton) {
  auto* both = new TPanel(parent);
  both->SetBevelOuter(bvNone);
  both->SetCaption("");
  both->SetParent(parent);
  both->SetBounds(0, 0, ButtonSize + ArrowWidth, ButtonSize);
  makeButton(both);
  auto* arrow = new TDropDownArrow(both);
  Arrow_ = arrow;
  arrow->SetParent(both);
  arrow->Flat = true;
  arrow->SetEnabled(Enabled);
  arrow->SetBounds(ButtonSize, 0, ArrowWidth, ButtonSize);
  arrow->OnClick = [this, both](TObject*) {
    POINT below{0, both->Height()};
    ClientToScreen(both->Handle(), &below);
    DropDownMenu->Popup(below.x, below.y);
  };
  return both;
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
