#pragma once

#include "base/color.h"
#include "base/geometry.h"

// What painting one line needs, worked out before anything is drawn: where the characters stand
// on the canvas, the row the line fills, its base line and the selected part of it.
struct TLineFrame {
  TRect Row;   // the whole width of the window over the line, its page-gap room included
  TRect Text;  // Left: where the first character starts; Top/Bottom: the line itself
  int BaseY = 0;
  int SelStart = 0;  // selected characters [SelStart, SelEnd) of the line
  int SelEnd = 0;
  bool EndSelected = false;  // the selection runs on past the line's end
  TColor Paper = clWindow;
  TColor Shading = clNone;  // the paragraph's background, when it has one
};
