#include "win/radio_group.h"

#include <algorithm>

#include "base/scoped_value.h"
#include "win/radio_button.h"

namespace {
constexpr int MaxColumns = 16;
// Room left of the first column and between the frame and the buttons.
constexpr int ButtonIndent = 8;
}  // namespace

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner) {
  FallbackClassName_ = "TRadioGroup";
  Items_.OnChange = [this](TObject*) { ItemsChanged(); };
}

TRadioGroup::~TRadioGroup() {
  Items_.OnChange = nullptr;
  for (TRadioButton* button : Buttons_) delete button;
}

void TRadioGroup::SetColumns(int value) {
  value = std::clamp(value, 1, MaxColumns);
  if (value == Columns_) return;
  Columns_ = value;
  ArrangeButtons();
}

TRadioButton* TRadioGroup::Buttons(int index) const {
  return Buttons_.at(static_cast<std::size_t>(index));
}

void TRadioGroup::SetItemIndex(int value) {
  if (value < 0 || value >= static_cast<int>(Buttons_.size())) {
    ItemIndex_ = -1;
    TScopedValue<bool> choosing(Choosing_, true);
    for (TRadioButton* button : Buttons_) button->SetChecked(false);
    return;
  }
  Buttons_[static_cast<std::size_t>(value)]->SetChecked(true);
}

void TRadioGroup::ButtonClicked(TRadioButton* button) {
  if (Choosing_ || !button->Checked()) return;
  const auto it = std::find(Buttons_.begin(), Buttons_.end(), button);
  if (it == Buttons_.end()) return;
  ItemIndex_ = static_cast<int>(it - Buttons_.begin());
  Click();
}

void TRadioGroup::ItemsChanged() {
  TScopedValue<bool> choosing(Choosing_, true);
  while (static_cast<int>(Buttons_.size()) > Items_.Count()) {
    delete Buttons_.back();
    Buttons_.pop_back();
  }
  while (static_cast<int>(Buttons_.size()) < Items_.Count()) {
    auto* button = new TRadioButton(this);
    button->SetParent(this);
    button->SetEnabled(Enabled());
    button->OnClick = [this, button](TObject*) { ButtonClicked(button); };
    Buttons_.push_back(button);
  }
  for (std::size_t i = 0; i < Buttons_.size(); ++i) {
    Buttons_[i]->SetCaption(Items_[static_cast<int>(i)]);
    Buttons_[i]->SetChecked(static_cast<int>(i) == ItemIndex_);
  }
  if (ItemIndex_ >= Items_.Count()) ItemIndex_ = -1;
  ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
  if (Buttons_.empty()) return;
  const int count = static_cast<int>(Buttons_.size());
  const int perColumn = (count + Columns_ - 1) / Columns_;
  TCustomCanvas& canvas = MeasureCanvas();
  canvas.Font = Font();
  const int textHeight = canvas.TextHeight("0");
  const int columnWidth = std::max((Width() - 2 * ButtonIndent) / Columns_, 0);
  const int usable = std::max(Height() - textHeight - 5, 0);
  const int rowHeight = usable / perColumn;
  const int top = textHeight + 1 + (usable % perColumn) / 2;
  for (int i = 0; i < count; ++i) {
    const int column = i / perColumn;
    const int row = i % perColumn;
    Buttons_[static_cast<std::size_t>(i)]->SetBounds(ButtonIndent + column * columnWidth,
                                                     top + row * rowHeight, columnWidth, rowHeight);
  }
}

void TRadioGroup::BoundsChanged() {
  TGroupBox::BoundsChanged();
  ArrangeButtons();
}

void TRadioGroup::FontChanged() {
  TGroupBox::FontChanged();
  ArrangeButtons();
}

void TRadioGroup::EnabledChanged() {
  TGroupBox::EnabledChanged();
  for (TRadioButton* button : Buttons_) button->SetEnabled(Enabled());
}
