#include "richtext/editor/win/wp_page_prop_dlg.h"

#include "richtext/editor/win/wp_page_prop.h"
#include "richtext/editor/win/wp_rich_text.h"

bool TWPPagePropDlg::Execute() {
  return ShowForm(Form_, (Options & ppoNoPagePreview) == 0);
}
