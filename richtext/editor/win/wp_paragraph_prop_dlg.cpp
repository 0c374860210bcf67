#include "richtext/editor/win/wp_paragraph_prop_dlg.h"

#include <memory>

#include "base/scoped_value.h"
#include "richtext/editor/win/wp_paragraph_prop.h"
#include "richtext/editor/win/wp_rich_text.h"

bool TWPParagraphPropDlg::Execute() {
  TWPCustomRichText* editor = DialogTarget(EditBox());
  if (editor == nullptr || !CanChange()) return false;
  const auto form = std::make_unique<TWPParagraphProp>(this, *editor, AutoUpdate);
  const TScopedValue<TWPParagraphProp*> open(Form_, form.get());
  return form->ShowModal() == mrOk;
}
