#include "richtext/editor/win/wp_custom_attr_dlg.h"

#include "richtext/editor/win/wp_rich_text.h"

TWPCustomAttrDlg::~TWPCustomAttrDlg() {
  if (EditBox_ != nullptr) EditBox_->RemoveFreeNotification(this);
}

void TWPCustomAttrDlg::SetEditBox(TWPCustomRichText* value) {
  if (value == EditBox_) return;
  if (EditBox_ != nullptr) EditBox_->RemoveFreeNotification(this);
  EditBox_ = value;
  if (EditBox_ != nullptr) EditBox_->FreeNotification(this);
}

bool TWPCustomAttrDlg::CanChange() {
  return EditBox_ == nullptr || EditBox_->Changing();
}

TWPCustomRichText* TWPCustomAttrDlg::DialogTarget(TWPCustomRichText* editor) {
  return editor != nullptr ? editor : TWPCustomRichText::CurrentEditor();
}

void TWPCustomAttrDlg::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == EditBox_) EditBox_ = nullptr;
}
