// The main window's pop-up menus: the editor's, with the page, file, edit, search and word-tool
// commands, and the page tabs', with the commands of the page as a file.
#include <string>
#include <utility>
#include <vector>

#include "apps/editor/add_menu_item.h"
#include "apps/editor/editor_messages.h"
#include "apps/editor/frm_kesto_editor.h"
#include "win/page_control.h"
#include "win/popup_menu.h"

namespace {

using enum TEditorCommand;

void PopupAtMouse(TPopupMenu& menu) {
  POINT mouse{};
  GetCursorPos(&mouse);
  menu.Popup(mouse.x, mouse.y);
}

}  // namespace

void TfrmKestoEditor::CreatePopupMenus() {
  const auto closePage = [this] { PostMessageA(Handle(), EditorMessages::ClosePage, 0, 0); };
  const auto closeAll = [this] { PostMessageA(Handle(), EditorMessages::CloseAllPages, 0, 0); };
  pmEditor = new TPopupMenu(this);
  TMenuItem* items = pmEditor->Items();
  // The edit commands are enabled as the menu bar's are: for a selection, a clipboard text...
  std::vector<std::pair<TMenuItem*, TEditorCommand>> linked;
  const auto command = [&](const std::string& caption, TEditorCommand which) {
    linked.emplace_back(AddItem(items, caption, [this, which] { RunCommand(which); }), which);
  };
  AddItem(items, "&Close", closePage);
  AddItem(items, "Clos&e All", closeAll);
  TMenuItem* file = AddItem(items, "File");
  AddItem(file, "&New", [this] { FileNew(); });
  AddItem(file, "&Open", [this] { FileOpen(); });
  AddItem(file, "-");
  AddItem(file, "&Save", [this] { FileSave(); });
  AddItem(file, "Save &As", [this] { FileSaveAs(); });
  AddItem(file, "&Print", [this] { FilePrint(); });
  AddItem(items, "-");
  command("Undo", Undo);
  command("&Redo", Redo);
  AddItem(items, "-");
  command("C&ut", Cut);
  command("&Copy", Copy);
  command("&Insert", Paste);
  AddItem(items, "-");
  command("D&elete", Delete);
  command("Select &All", SelectAll);
  AddItem(items, "-");
  command("&Find...", Find);
  command("C&hange...", Replace);
  AddItem(items, "-");
  AddItem(items, "&Spell Check", [this] { SpellCheck(); });
  AddItem(items, "&Thesaurus", [this] { LookupThesaurus(); });
  AddItem(items, "&Definitions", [this] { LookupDefinitions(); });
  AddItem(items, "-");
  AddItem(items, "E&xit", [this] { Close(); });
  pmEditor->OnPopup = [this, linked](TObject*) {
    UpdateControls();
    for (const auto& [item, which] : linked) item->Enabled = CommandItem(which)->Enabled;
  };

  pmTabs = new TPopupMenu(this);
  TMenuItem* tabs = pmTabs->Items();
  AddItem(tabs, "&Close", closePage);
  AddItem(tabs, "Clos&e All", closeAll);
  AddItem(tabs, "-");
  AddItem(tabs, "&Save", [this] { FileSave(); });
  AddItem(tabs, "Save A&ll", [this] { FileSaveAll(); });
  AddItem(tabs, "Save &As", [this] { FileSaveAs(); });
  AddItem(tabs, "-");
  AddItem(tabs, "&Print", [this] { FilePrint(); });
  AddItem(tabs, "Print Pre&view", [this] { FilePrintPreview(); });
  pgcEditTab->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int, int) {
    TabsMouseUp(button);
  };
}

void TfrmKestoEditor::EditorMouseUp(TMouseButton button) {
  if (button == mbRight) PopupAtMouse(*pmEditor);
}

void TfrmKestoEditor::TabsMouseUp(TMouseButton button) {
  if (button == mbRight && PageCount() > 0) PopupAtMouse(*pmTabs);
}
