#include "richtext/editor/win/wp_page_prop_dlg.h"

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/paper_setup.h"
#include "richtext/editor/win/wp_page_prop.h"
#include "richtext/editor/win/wp_rich_text.h"

namespace {

// Only the fields the paper changes are set and declared; copies, collation and duplex stay.
void WritePaperToPrinter(const TTextHeader& header) {
  TWPPrinterWrapper& printer = WPPrinter();
  TWPPrinterSettings settings = printer.GetPrinter();
  if (!settings.Mode.Valid) return;
  if (ApplyPaper(settings.Mode, {header.GetPageWidth(), header.GetPageHeight(), header.GetLandscape()}) != 0)
    printer.SetPrinter(settings);
}

}  // namespace

bool TWPPagePropDlg::Execute() {
  if (!ShowForm(Form_, (Options & ppoNoPagePreview) == 0)) return false;
  TWPCustomRichText* editor = DialogTarget(EditBox());
  if (UpdatePrinter && editor != nullptr) WritePaperToPrinter(editor->Document().Header);
  return true;
}
