#include "richtext/editor/win/wp_custom_tool_ctrl.h"

void TWPCustomToolCtrl::DoRTFEditChanged(TWPCustomRtfEditClass* NewEditor) {
  if (RTFEditChanged) RTFEditChanged(this, NewEditor);
}
