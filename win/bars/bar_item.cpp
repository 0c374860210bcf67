#include "win/bars/bar_item.h"

#include "win/bars/bar_manager.h"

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

void TBarButton::SetDown(bool value) {
  if (value == Down_) return;
  if (!value && GroupIndex > 0 && !AllowAllUp) return;
  Down_ = value;
  if (!value || GroupIndex <= 0) return;
  for (TBarItem* item : Manager().Items()) {
    auto* other = dynamic_cast<TBarButton*>(item);
    if (other != nullptr && other != this && other->GroupIndex == GroupIndex) other->Down_ = false;
  }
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
