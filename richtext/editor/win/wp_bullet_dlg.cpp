#include "richtext/editor/win/wp_bullet_dlg.h"

#include "richtext/editor/win/wp_bullet_dialog.h"
#include "richtext/editor/win/wp_rich_text.h"

bool TWPBulletDlg::Execute() {
  return ShowForm(Form_);
}
