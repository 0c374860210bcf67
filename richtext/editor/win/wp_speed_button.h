#pragma once

#include <optional>
#include <string>

#include "win/bitmap.h"
#include "win/speed_button.h"

class TWPCustomRtfEditClass;

// A tool-bar button: a speed button with a glyph that remembers the editor its tool bar is bound to.
class TWPSpeedButton : public TSpeedButton {
 public:
  explicit TWPSpeedButton(TComponent* owner);

  // The editor the button's commands go to; null while none is bound.
  TWPCustomRtfEditClass* RtfEdit = nullptr;
  // The enabled state the button had when its tool bar disabled it first.
  std::optional<bool> SavedEnabled;

  // The picture; its lower left pixel's colour shows the button's face. A picture twice as wide as
  // high holds the enabled and the disabled look side by side.
  TBitmap& Glyph() { return Glyph_; }
  // Loads the glyph from the bitmap resource of that name in the module that holds this code (the
  // program, or the spell library's DLL); false, and no glyph, when there is none.
  bool LoadGlyph(const std::string& resourceName);
  void ClearGlyph();

 protected:
  void Paint(TCustomCanvas& canvas) override;

 private:
  void PaintGlyph(TCanvas& canvas, int x, int y);
  // Draws the glyph's shape only, in one colour, for the disabled look.
  void PaintGlyphShape(TCanvas& canvas, int x, int y, TColor color);

  TBitmap Glyph_;
};
