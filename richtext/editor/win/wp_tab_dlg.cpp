#include "richtext/editor/win/wp_tab_dlg.h"

#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_tab_dialog.h"

bool TWPTabDlg::Execute() {
  return ShowForm(Form_);
}
