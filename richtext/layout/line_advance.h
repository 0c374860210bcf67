#pragma once

#include "richtext/model/wprtf_text_io.h"

// The one routine that says how far each character of a line advances. Painting places glyphs
// with it and hit testing and the caret measure with it, so a glyph and the caret in front of it
// can never drift apart: stored widths, blanks of a justified line stretched (the first
// StretchRemainder of them one unit more), tabs by their resolved width.
class TLineAdvance {
 public:
  TLineAdvance(TWPRTFTextIo& doc, TParagraph* par, TLine* line);

  // The advance of character i; characters must be asked for in order, from 0.
  int Next(int i);

 private:
  TWPRTFTextIo& Doc_;
  TParagraph* Par_;
  TLine* Line_;
  bool TabsResolved_;
  bool Stretched_;
  int RemainderLeft_;
  int X_ = 0;  // from the line's start, for tabs without stored widths
  int LineOffset_ = 0;
};
