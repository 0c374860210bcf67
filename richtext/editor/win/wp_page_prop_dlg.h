#pragma once

#include "richtext/editor/win/wp_custom_attr_dlg.h"

class TWPPageProp;

enum TWPPagePropOption : unsigned { ppoNoPagePreview = 1 };
using TWPPagePropOptions = unsigned;

// Shows the page layout dialog for the EditBox or, without one, the current editor.
class TWPPagePropDlg : public TWPCustomAttrDlg {
 public:
  using TWPCustomAttrDlg::TWPCustomAttrDlg;

  TWPPagePropOptions Options = 0;
  // After OK the document's paper and orientation go into the current printer's settings.
  bool UpdatePrinter = false;

  // Shows the dialog modally; nothing happens without an editor or when its text may not change.
  // True when it was closed with OK.
  bool Execute();
  // The form while the dialog is open, null otherwise.
  TWPPageProp* Form() const { return Form_; }

 private:
  TWPPageProp* Form_ = nullptr;
};
