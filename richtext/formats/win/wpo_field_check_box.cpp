#include "richtext/formats/win/wpo_field_check_box.h"

void TWPOFieldCheckBox::SetBoxRight(bool value) {
  if (value == BoxRight_) return;
  BoxRight_ = value;
  if (HandleAllocated()) RecreateWnd();
}

void TWPOFieldCheckBox::CreateParams(TCreateParams& params) {
  TCheckBox::CreateParams(params);
  if (BoxRight_) params.Style |= BS_LEFTTEXT;
}
