#include "richtext/editor/win/wp_paragraph_border_dlg.h"

#include "richtext/editor/win/wp_paragraph_bord.h"
#include "richtext/editor/win/wp_rich_text.h"

bool TWPParagraphBorderDlg::Execute() {
  return ShowForm(Form_, AutoUpdate);
}
