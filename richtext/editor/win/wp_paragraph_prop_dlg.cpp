#include "richtext/editor/win/wp_paragraph_prop_dlg.h"

#include "richtext/editor/win/wp_paragraph_prop.h"
#include "richtext/editor/win/wp_rich_text.h"

bool TWPParagraphPropDlg::Execute() {
  return ShowForm(Form_, AutoUpdate);
}
