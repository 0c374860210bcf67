#include "richtext/model/character_attr.h"

void TCharacterAttr::Notify(bool reformat) {
  if (OnChange) OnChange(Kind, reformat);
}

void TCharacterAttr::Store(TThreeState& field, TThreeState value, bool reformat) {
  if (field == value) return;
  field = value;
  Notify(reformat);
}

void TCharacterAttr::Store(bool& field, bool value, bool reformat) {
  if (field == value) return;
  field = value;
  Notify(reformat);
}

void TCharacterAttr::SetBold(TThreeState value) {
  Store(Bold_, value, true);
}
void TCharacterAttr::SetItalic(TThreeState value) {
  Store(Italic_, value, true);
}
void TCharacterAttr::SetUnderline(TThreeState value) {
  Store(Underline_, value, false);
}
void TCharacterAttr::SetStrikeOut(TThreeState value) {
  Store(StrikeOut_, value, false);
}
void TCharacterAttr::SetSuperScript(TThreeState value) {
  Store(SuperScript_, value, true);
}
void TCharacterAttr::SetSubScript(TThreeState value) {
  Store(SubScript_, value, true);
}
void TCharacterAttr::SetHidden(TThreeState value) {
  Store(Hidden_, value, true);
}
void TCharacterAttr::SetUseTextColor(bool value) {
  Store(UseTextColor_, value, false);
}
void TCharacterAttr::SetUseBackgroundColor(bool value) {
  Store(UseBackgroundColor_, value, false);
}

void TCharacterAttr::SetDoubleUnderline(TThreeState value) {
  if (DoubleUnderline_ == value) return;
  DoubleUnderline_ = value;
  // A double underline is an underline; setting it shows the underline too.
  if (value == tsTRUE) Underline_ = tsTRUE;
  Notify(false);
}

void TCharacterAttr::SetUseUnderlineColor(bool value) {
  if (UseUnderlineColor_ == value) return;
  UseUnderlineColor_ = value;
  // The colour only shows on underlined text, so nobody needs to hear about it otherwise.
  if (Underline_ == tsTRUE) Notify(false);
}

void TCharacterAttr::SetUnderlineColor(TColor value) {
  if (UnderlineColor_ == value && UseUnderlineColor_) return;
  UnderlineColor_ = value;
  UseUnderlineColor_ = true;
  Notify(false);
}

void TCharacterAttr::SetTextColor(TColor value) {
  if (TextColor_ == value && UseTextColor_) return;
  TextColor_ = value;
  UseTextColor_ = true;
  Notify(false);
}

void TCharacterAttr::SetBackgroundColor(TColor value) {
  if (BackgroundColor_ == value && UseBackgroundColor_) return;
  BackgroundColor_ = value;
  UseBackgroundColor_ = true;
  Notify(false);
}

void TCharacterAttr::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCharacterAttr*>(&source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  Bold_ = other->Bold_;
  Italic_ = other->Italic_;
  Underline_ = other->Underline_;
  StrikeOut_ = other->StrikeOut_;
  SuperScript_ = other->SuperScript_;
  SubScript_ = other->SubScript_;
  Hidden_ = other->Hidden_;
  UseUnderlineColor_ = other->UseUnderlineColor_;
  UseTextColor_ = other->UseTextColor_;
  UseBackgroundColor_ = other->UseBackgroundColor_;
  UnderlineColor_ = other->UnderlineColor_;
  TextColor_ = other->TextColor_;
  BackgroundColor_ = other->BackgroundColor_;
}
