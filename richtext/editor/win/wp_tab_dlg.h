#pragma once

#include "richtext/editor/win/wp_custom_attr_dlg.h"

class TWPTabDialog;

// Shows the tab stops dialog for the EditBox or, without one, the current editor.
class TWPTabDlg : public TWPCustomAttrDlg {
 public:
  using TWPCustomAttrDlg::TWPCustomAttrDlg;

  // Shows the dialog modally; nothing happens without an editor or when its text may not change.
  // True when it was closed with OK.
  bool Execute();
  // The form while the dialog is open, null otherwise.
  TWPTabDialog* Form() const { return Form_; }

 private:
  TWPTabDialog* Form_ = nullptr;
};
