#pragma once

#include <string>

#include "win/bars/bar_item.h"

class TWPSpeedButton;

// A command of the bar manager that a docked bar shows as a picture from the rich-text component's
// glyph set (named by Glyph), with its hint, or its caption, as the tool tip; menus show its caption as
// usual. Only a command with a glyph is shown on bars; with a DropDownMenu an arrow beside the picture opens
// it.
class TGlyphBarButton : public TBarButton {
 public:
  explicit TGlyphBarButton(TBarManager& manager) : TBarButton(manager) {}

  std::string Glyph;

  TControl* CreateControl(TWinControl* parent) override;
  void ForgetControl() override {
    Button_ = nullptr;
    TBarButton::ForgetControl();
  }
  // The button showing the picture on a docked bar; null while the item stands on none.
  TWPSpeedButton* Button() const { return Button_; }

 protected:
  void ShowEnabled() override;
  void ShowTexts() override;

 private:
  TWPSpeedButton* MakeGlyphButton(TWinControl* parent);

  TWPSpeedButton* Button_ = nullptr;
};
