// The Search bar's QuickFind box and command: the next occurrence of a word without the find dialog.
// The box and the find and replace dialogs share one search text.
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "richtext/editor/win/wp_shared_find_dialogs.h"
#include "win/bars/bar_edit.h"
#include "win/find_dialog.h"

namespace {

// As wide as the Search bar shows it.
constexpr int QuickFindBoxWidth = 120;
// A selection this short is what the user wants to find; a longer one is not a search text.
constexpr int MaxQuickFindSelection = 29;

}  // namespace

TBarEdit* TfrmKestoEditor::CreateQuickFindBox() {
  dxbeQuickFind = new TBarEdit(*dxBarManager1);
  dxbeQuickFind->SetName("dxbeQuickFind");
  dxbeQuickFind->Caption = "QuickFind";
  dxbeQuickFind->Width = QuickFindBoxWidth;
  return dxbeQuickFind;
}

void TfrmKestoEditor::EditQuickFind() {
  TEditorClass& editor = *ActiveEditor();
  // A word the user is typing into the box wins over whatever the page has selected.
  const int selected = editor.GetSelLength();
  if (!dxbeQuickFind->Focused() && selected >= 1 && selected <= MaxQuickFindSelection)
    dxbeQuickFind->SetText(editor.GetSelText());
  if (dxbeQuickFind->Text().empty()) return;
  TWPSharedFindDialogs& dialogs = TWPSharedFindDialogs::Instance();
  dialogs.FindDialog().FindText = dxbeQuickFind->Text();
  dialogs.ReplaceDialog().FindText = dxbeQuickFind->Text();
  EditFindNext();
}
