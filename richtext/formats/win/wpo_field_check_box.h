#pragma once

#include "win/button.h"

// The check box shown over a check-box field. Its box stands where the field paints it: right of
// the text, unless the field's alignment puts it on the left.
class TWPOFieldCheckBox : public TCheckBox {
 public:
  using TCheckBox::TCheckBox;

  bool BoxRight() const { return BoxRight_; }
  void SetBoxRight(bool value);

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  bool BoxRight_ = true;
};
