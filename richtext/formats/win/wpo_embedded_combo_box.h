#pragma once

#include "win/combo_box.h"

// The combo box shown over a combo-box field. A combo box is as high as its font makes it: given a
// taller rectangle it sits at the rectangle's bottom with its own height, on the text's base line.
class TWPEmbeddedComboBox : public TComboBox {
 public:
  using TComboBox::TComboBox;
  void SetBounds(int left, int top, int width, int height) override;
};
