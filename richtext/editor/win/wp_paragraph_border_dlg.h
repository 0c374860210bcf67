#pragma once

#include "richtext/editor/win/wp_custom_attr_dlg.h"

class TWPParagraphBord;

// Shows the borders and shading dialog for the EditBox or, without one, the current editor.
class TWPParagraphBorderDlg : public TWPCustomAttrDlg {
 public:
  using TWPCustomAttrDlg::TWPCustomAttrDlg;

  // Without an Update button: OK and Cancel only.
  bool AutoUpdate = false;

  // Shows the dialog modally; nothing happens without an editor or when its text may not change.
  // True when it was closed with OK.
  bool Execute();
  // The form while the dialog is open, null otherwise.
  TWPParagraphBord* Form() const { return Form_; }

 private:
  TWPParagraphBord* Form_ = nullptr;
};
