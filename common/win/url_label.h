#pragma once

#include <string>

#include "win/label.h"

class TPopupMenu;

// The program's own hand cursor, installed under this number.
constexpr TCursor crLinkHand = 5;

// A hyperlink: a click opens URL (or the caption when URL is blank) in the browser; its context
// menu copies the caption.
class TUrlLabel : public TCustomLabel {
 public:
  explicit TUrlLabel(TComponent* owner);

  std::string URL;
  TColor ActiveColor = clPurple;

  void Click() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  TPopupMenu* ContextMenu() const { return Menu_; }

 private:
  TPopupMenu* Menu_;
  TColor SavedColor_ = clBlue;
};
