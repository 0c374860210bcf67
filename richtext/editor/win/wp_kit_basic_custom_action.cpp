#include "richtext/editor/win/wp_kit_basic_custom_action.h"

#include "richtext/editor/win/wp_rich_text.h"

TWPKitBasicCustomAction::~TWPKitBasicCustomAction() {
  SetRtfEdit(nullptr);
}

void TWPKitBasicCustomAction::SetRtfEdit(TWPCustomRichText* value) {
  if (value == RtfEdit_) return;
  if (RtfEdit_ != nullptr) RtfEdit_->RemoveFreeNotification(this);
  RtfEdit_ = value;
  if (RtfEdit_ != nullptr) RtfEdit_->FreeNotification(this);
}

bool TWPKitBasicCustomAction::Update() {
  if (RtfEdit_ == nullptr) return false;
  bool enabled = true;
  bool checked = false;
  if (!RtfEdit_->ButtonStates().ActionState(StyleGroup, StyleNumber, enabled, checked)) return false;
  SetEnabled(enabled);
  SetChecked(checked);
  return true;
}

void TWPKitBasicCustomAction::Notification(TComponent* component, TOperation operation) {
  TCustomAction::Notification(component, operation);
  if (operation == TOperation::opRemove && component == RtfEdit_) RtfEdit_ = nullptr;
}
