#include "win/custom_action.h"

#include "win/custom_action_list.h"

TCustomAction::TCustomAction(TComponent* owner) : TComponent(owner) {}

TCustomAction::~TCustomAction() {
  SetActionList(nullptr);
}

void TCustomAction::SetActionList(TCustomActionList* list) {
  if (list == ActionList_) return;
  if (ActionList_ != nullptr) ActionList_->RemoveAction(this);
  if (list != nullptr) list->AddAction(this);
}

int TCustomAction::Index() const {
  return ActionList_ != nullptr ? ActionList_->IndexOf(this) : -1;
}

void TCustomAction::SetEnabled(bool value) {
  if (value == Enabled_) return;
  Enabled_ = value;
  Changed();
}

void TCustomAction::SetChecked(bool value) {
  if (value == Checked_) return;
  Checked_ = value;
  Changed();
}

void TCustomAction::Changed() {
  if (OnChange) OnChange(this);
}

bool TCustomAction::Update() {
  bool handled = false;
  if (ActionList_ != nullptr && ActionList_->OnUpdate) ActionList_->OnUpdate(this, handled);
  if (handled) return true;
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}
