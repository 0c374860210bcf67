#pragma once

#include "win/label.h"

// A label of the formatting dialogs whose caption is one of the rich-text component's texts in the
// interface language: once its form has set it up (Loaded), a label with a ResourceBase above 0
// takes the text ResourceBase + ResourceIndex of the component's captions. A text that does not
// exist leaves the caption the form gave it.
class TWPResLabel : public TLabel {
 public:
  // The component's captions start at this string number.
  static constexpr int kCaptionBase = 52000;

  using TLabel::TLabel;

  int ResourceBase = 0;
  int ResourceIndex = 0;

  void Loaded() override;
};
