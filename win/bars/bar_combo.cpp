#include "win/bars/bar_combo.h"

void TBarCombo::SetText(const std::string& value) {
  if (value == Text_) return;
  Text_ = value;
  ShowText();
  if (OnChange) OnChange(this);
}

int TBarCombo::ItemIndex() const {
  return Items.IndexOf(Text_);
}

void TBarCombo::SetItemIndex(int index) {
  if (index < 0 || index >= Items.Count()) return;
  SetText(Items.Get(index));
}

void TBarCombo::ShowText() {
  if (Control_ == nullptr || Control_->Text() == Text_) return;
  const int index = ItemIndex();
  if (index >= 0)
    Control_->SetItemIndex(index);
  else
    Control_->SetText(Text_);
}

void TBarCombo::ShowTexts() {
  if (Control_ != nullptr) Control_->Hint = ToolTip();
}

void TBarCombo::SetEnabled(bool value) {
  Enabled = value;
  if (Control_ != nullptr) Control_->SetEnabled(Enabled);
}

TControl* TBarCombo::CreateControl(TWinControl* parent) {
  Control_ = new TComboBox(parent);
  Control_->SetStyle(Style);
  Control_->SetDropDownCount(DropDownCount);
  Control_->SetParent(parent);
  Control_->SetWidth(Width);
  for (int index = 0; index < Items.Count(); ++index) Control_->Items().Add(Items.Get(index));
  Control_->Hint = ToolTip();
  Control_->ShowHint = true;
  Control_->SetEnabled(Enabled);
  ShowText();
  // The control reports only the user's changes; the item turns them into its own.
  Control_->OnSelect = [this](TObject*) { SetText(Control_->Text()); };
  Control_->OnChange = [this](TObject*) {
    if (!TypedTextOnEnter) SetText(Control_->Text());
  };
  Control_->OnExit = [this](TObject*) {
    if (TypedTextOnEnter) SetText(Control_->Text());
  };
  Control_->OnKeyPress = [this](TObject*, char& key) {
    if (TypedTextOnEnter && key == '\r') SetText(Control_->Text());
    if (OnKeyPress) OnKeyPress(this, key);
    // The field has no use for Enter: it would only sound the bell.
    if (TypedTextOnEnter && key == '\r') key = 0;
  };
  return Control_;
}
