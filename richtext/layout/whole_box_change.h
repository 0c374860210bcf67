#pragma once

#include "richtext/layout/wprtf_text_paint.h"

// Holds a box's check back while a change of several steps is made, so the box judges the change
// once it is whole; the check also comes when the change ends by an exception.
class TWholeBoxChange {
 public:
  explicit TWholeBoxChange(TWPRTFTextPaint& box) : Box_(box) { Box_.BeginBoxChange(); }
  ~TWholeBoxChange() {
    if (!Ended_) Box_.EndBoxChange();
  }
  TWholeBoxChange(const TWholeBoxChange&) = delete;
  TWholeBoxChange& operator=(const TWholeBoxChange&) = delete;

  // Lays the text out and checks it; answers whether the box took the change back.
  bool End() {
    Ended_ = true;
    return Box_.EndBoxChange();
  }

 private:
  TWPRTFTextPaint& Box_;
  bool Ended_ = false;
};
