#pragma once

#include <functional>

#include "base/component.h"
#include "base/platform_seam.h"
#include "base/win/windows_api.h"

class TCommonDialog;

// Every modal common dialog runs through the runner, so tests can answer a dialog by filling its
// properties instead of showing it. The built-in runner shows the system's dialog.
struct TCommonDialogSeam {
  using TValue = std::function<bool(TCommonDialog& dialog)>;
  static TValue BuiltIn();
};
using TCommonDialogOverride = TPlatformSeam<TCommonDialogSeam>::TOverride;

// A modal system dialog: Execute answers true when the user confirmed it, and then the dialog's
// properties hold the choice.
class TCommonDialog : public TComponent {
 public:
  using TComponent::TComponent;

  bool Execute();
  // Shows the system's dialog, owned by the active window of ours; what the built-in runner calls.
  virtual bool RunSystemDialog() = 0;

 protected:
  static HWND OwnerWindow();
};
