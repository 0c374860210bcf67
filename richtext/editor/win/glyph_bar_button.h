#pragma once

#include <string>

#include "win/bars/bar_item.h"

class TWPSpeedButton;

// A command of the bar manager that a docked bar shows as a picture from the rich-text component's
// glyph set (named by Glyph), with its caption as the tool tip; menus show its caption as usual.
// Only a command with a glyph is shown on bars.
class TGlyphBarButton : public TBarButton {
 public:
  explicit TGlyphBarButton(TBarManager& manager) : TBarButton(manager) {}

  std::string Glyph;

  TControl* CreateControl(TWinControl* parent) override;
  void ForgetControl() override { Button_ = nullptr; }

 protected:
  void ShowEnabled() override;

 private:
  TWPSpeedButton* Button_ = nullptr;
};
