#include "win/bars/bar_edit.h"

void TBarEdit::SetText(const std::string& value) {
  if (value == Text_) return;
  Text_ = value;
  if (Control_ != nullptr && Control_->Text() != Text_) Control_->SetText(Text_);
  if (OnChange) OnChange(this);
}

void TBarEdit::SetEnabled(bool value) {
  Enabled = value;
  if (Control_ != nullptr) Control_->SetEnabled(Enabled);
}

bool TBarEdit::Focused() const {
  return Control_ != nullptr && Control_->Focused();
}

void TBarEdit::ShowTexts() {
  if (Control_ != nullptr) Control_->Hint = ToolTip();
}

TControl* TBarEdit::CreateControl(TWinControl* parent) {
  Control_ = new TEdit(parent);
  Control_->SetParent(parent);
  Control_->SetWidth(Width);
  Control_->Hint = ToolTip();
  Control_->ShowHint = true;
  Control_->SetText(Text_);
  Control_->SetEnabled(Enabled);
  Control_->OnChange = [this](TObject*) { SetText(Control_->Text()); };
  return Control_;
}
