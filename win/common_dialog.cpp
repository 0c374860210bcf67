#include "win/common_dialog.h"

#include "win/application.h"

TCommonDialogSeam::TValue TCommonDialogSeam::BuiltIn() {
  return [](TCommonDialog& dialog) { return dialog.RunSystemDialog(); };
}

bool TCommonDialog::Execute() {
  return TPlatformSeam<TCommonDialogSeam>::Current()(*this);
}

HWND TCommonDialog::OwnerWindow() {
  HWND active = GetActiveWindow();
  return active ? active : Application.Handle();
}
