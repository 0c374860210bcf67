#include "richtext/editor/win/glyph_bar_button.h"

#include "richtext/editor/win/wp_speed_button.h"
#include "win/win_control.h"

namespace {

constexpr int GlyphBarButtonSize = 23;

}  // namespace

TControl* TGlyphBarButton::CreateControl(TWinControl* parent) {
  if (Glyph.empty()) return nullptr;
  return MakeGlyphButton(parent);
}

TWPSpeedButton* TGlyphBarButton::MakeGlyphButton(TWinControl* parent) {
  Button_ = new TWPSpeedButton(parent);
  Button_->SetParent(parent);
  Button_->Flat = true;
  Button_->SetBounds(0, 0, GlyphBarButtonSize, GlyphBarButtonSize);
  Button_->LoadGlyph(Glyph);
  Button_->Hint = ToolTip();
  Button_->ShowHint = true;
  Button_->SetEnabled(Enabled);
  Button_->OnClick = [this](TObject*) { Click(); };
  return Button_;
}

void TGlyphBarButton::ShowEnabled() {
  if (Button_ != nullptr) Button_->SetEnabled(Enabled);
}

void TGlyphBarButton::ShowTexts() {
  if (Button_ != nullptr) Button_->Hint = ToolTip();
}
