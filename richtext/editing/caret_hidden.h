#pragma once

#include "richtext/layout/wprtf_text_paint.h"

// Hides the caret for a change of the window and shows it again however the change ends.
class TCaretHidden {
 public:
  explicit TCaretHidden(TWPRTFTextPaint& layer) : Layer_(layer) {
    if (Layer_.HideCaretHook) Layer_.HideCaretHook();
  }
  ~TCaretHidden() {
    if (Layer_.ShowCaretHook) Layer_.ShowCaretHook();
  }
  TCaretHidden(const TCaretHidden&) = delete;
  TCaretHidden& operator=(const TCaretHidden&) = delete;

 private:
  TWPRTFTextPaint& Layer_;
};
