// The Edit menu of the main window: undo and redo, the clipboard, select all, find and replace on
// the active page. A focused edit box of a tool bar keeps the clipboard keys for itself.
#include "apps/editor/add_menu_item.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "richtext/editor/win/wp_shared_find_dialogs.h"
#include "win/find_dialog.h"
#include "win/main_menu.h"
#include "win/popup_menu.h"

namespace {

using enum TEditorCommand;

// A selection this short is what the user wants to find; a longer one is not a search text.
constexpr int MaxFindSelection = 29;

// The focused window when it is an edit box (a tool bar's, or a combo's edit field); null otherwise.
HWND FocusedEditBox() {
  HWND focus = GetFocus();
  char className[16] = {};
  if (focus == nullptr || GetClassNameA(focus, className, sizeof className) == 0) return nullptr;
  return lstrcmpiA(className, "Edit") == 0 ? focus : nullptr;
}

bool SendToEditBox(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  HWND edit = FocusedEditBox();
  if (edit == nullptr) return false;
  SendMessageA(edit, message, wParam, lParam);
  return true;
}

}  // namespace

void TfrmKestoEditor::BuildEditMenu() {
  TMenuItem* edit = AddItem(MainMenu->Items(), "&Edit");
  const auto line = [edit] { AddItem(edit, "-"); };
  AddCommand(edit, "Undo\tCtrl+Z", Undo);
  AddCommand(edit, "&Redo\tCtrl+Y", Redo);
  line();
  AddCommand(edit, "C&ut\tCtrl+X", Cut);
  AddCommand(edit, "&Copy\tCtrl+C", Copy);
  AddCommand(edit, "&Insert\tCtrl+V", Paste);
  AddCommand(edit, "D&elete", Delete);
  line();
  AddCommand(edit, "Select &All\tCtrl+A", SelectAll);
  line();
  AddCommand(edit, "&Find...\tCtrl+F", Find);
  AddCommand(edit, "Find &Next\tF3", FindNext);
  AddCommand(edit, "&Change...\tCtrl+H", Replace);
  line();
  AddCommand(edit, "&QuickFind\tF2", QuickFind);
}

void TfrmKestoEditor::EditCut() {
  if (!SendToEditBox(WM_CUT)) ActiveEditor()->CutToClipboard();
}

void TfrmKestoEditor::EditCopy() {
  if (!SendToEditBox(WM_COPY)) ActiveEditor()->CopyToClipboard();
}

void TfrmKestoEditor::EditPaste() {
  if (!SendToEditBox(WM_PASTE)) ActiveEditor()->PasteFromClipboard();
}

void TfrmKestoEditor::EditDelete() {
  TEditorClass& editor = *ActiveEditor();
  // Nothing selected, nothing deleted: the page is not marked modified for nothing.
  if (editor.GetSelLength() <= 0 || editor.GetReadOnly()) return;
  editor.SetSelText("");
  editor.SetModified();
}

void TfrmKestoEditor::EditSelectAll() {
  if (!SendToEditBox(EM_SETSEL, 0, -1)) ActiveEditor()->SelectAll();
}

void TfrmKestoEditor::EditFind(bool replace) {
  TEditorClass& editor = *ActiveEditor();
  TWPSharedFindDialogs& dialogs = TWPSharedFindDialogs::Instance();
  const int selected = editor.GetSelLength();
  if (selected >= 1 && selected <= MaxFindSelection) {
    const std::string text = editor.GetSelText();
    dialogs.FindDialog().FindText = text;
    dialogs.ReplaceDialog().FindText = text;
  }
  if (replace) {
    editor.ShowReplaceDialog();
  } else {
    editor.ShowFindDialog();
  }
}

void TfrmKestoEditor::EditFindNext() {
  TEditorClass& editor = *ActiveEditor();
  TWPSharedFindDialogs& dialogs = TWPSharedFindDialogs::Instance();
  TFindDialog& find = dialogs.FindDialog();
  // Both dialogs search one text: the one typed last in either.
  if (find.FindText.empty()) find.FindText = dialogs.ReplaceDialog().FindText;
  if (find.FindText.empty()) return;
  dialogs.RouteTo(&editor);
  editor.FindDialogFind(&find);
}
