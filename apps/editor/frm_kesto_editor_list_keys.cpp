// The font size and zoom lists take numbers only: a typed letter or sign never reaches their
// fields, while digits and the editing keys below the blank (Backspace, Ctrl+C, Ctrl+V) do.
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "win/bars/bar_combo.h"

namespace {

void KeepDigitsOnly(TObject*, char& key) {
  const auto code = static_cast<unsigned char>(key);
  if (code >= ' ' && (code < '0' || code > '9')) key = 0;
}

}  // namespace

void TfrmKestoEditor::FilterNumberListKeys() {
  dxbcZoom->OnKeyPress = [this](TObject* sender, char& key) {
    KeepDigitsOnly(sender, key);
    // Enter took the typed zoom: the keyboard goes back to the page, as after a pick of a size.
    if (key == '\r' && PageCount() > 0) ActiveEditor()->SetFocus();
  };
  if (TWPTBCombo* sizes = FormatToolBar->List(ToolListTag::FontSize)) sizes->OnKeyPress = KeepDigitsOnly;
}
