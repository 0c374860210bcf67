// The recent files in the Open button's drop-down: the entries, each reached by a key of its own and
// shortened to the width the settings allow, then Clear MRU List and Remove Obsolete. The arrow
// opens it only while there is an entry to offer.
#include <string>
#include <vector>

#include "apps/editor/frm_kesto_editor.h"
#include "apps/editor/recent_file_keys.h"
#include "base/ansi_string.h"
#include "base/file_system.h"
#include "base/minimize_name.h"
#include "richtext/editor/win/glyph_bar_button.h"
#include "win/application.h"
#include "win/bars/bar_manager.h"
#include "win/bars/bar_popup_menu.h"
#include "win/bars/bar_sub_item.h"

void TfrmKestoEditor::CreateRecentFilesDropDown(TBarButton& open) {
  dxbliReopenFiles = new TBarListItem(*dxBarManager1);
  dxbliReopenFiles->OnGetData = [this](TObject*) { FillRecentFilesList(); };
  dxbliReopenFiles->OnClick = [this](TObject*) {
    const int entry = dxbliReopenFiles->ItemIndex;
    // No entry stays checked: the one taken leaves the list.
    dxbliReopenFiles->ItemIndex = -1;
    Application.Guard([this, entry] { ReopenFile(entry); });
  };
  const auto command = [this](const char* caption, void (TfrmKestoEditor::*run)()) {
    auto* button = new TBarButton(*dxBarManager1);
    button->Caption = caption;
    button->OnClick = [this, run](TObject*) { Application.Guard([this, run] { (this->*run)(); }); };
    return button;
  };
  TBarButton* clear = command("&Clear MRU List", &TfrmKestoEditor::ClearRecentFiles);
  clear->BeginGroup = true;
  open.DropDownMenu = new TBarPopupMenu(this, *dxBarManager1);
  open.DropDownMenu->ItemLinks = {dxbliReopenFiles, clear,
                                  command("&Remove Obsolete", &TfrmKestoEditor::RemoveObsoleteRecentFiles)};
  RecentFilesChanged();
}

void TfrmKestoEditor::FillRecentFilesList() {
  const std::vector<std::string>& paths = RecentFiles_.Items();
  const std::vector<TBarItem*>& links = dxbbOpen->DropDownMenu->ItemLinks;
  // The list's commands keep their keys in every language; the entries take the keys left.
  const std::vector<char> keys = RecentFileKeys(paths.size(), [this, &links](char key) {
    for (const TBarItem* item : links)
      if (item != dxbliReopenFiles && IsAccel(key, item->Caption)) return true;
    return false;
  });
  dxbliReopenFiles->Items.Clear();
  for (std::size_t index = 0; index < paths.size(); ++index) {
    // "&" in a path is shown, not taken as a key.
    std::string shown = StringReplace(ShownRecentFile(paths[index]), "&", "&&", rfReplaceAll);
    dxbliReopenFiles->Items.Add(keys[index] != '\0' ? std::string("&") + keys[index] + " " + shown : shown);
  }
}

std::string TfrmKestoEditor::ShownRecentFile(const std::string& path) const {
  if (Settings_.MaxMruWidth < 0) return path;
  TCustomCanvas& canvas = MeasureCanvas();
  canvas.Font = Font();
  return MinimizeName(path, canvas, Settings_.MaxMruWidth);
}

void TfrmKestoEditor::RecentFilesChanged() {
  if (dxbbOpen != nullptr) dxbbOpen->SetDropDownEnabled(!RecentFiles_.Empty());
}

void TfrmKestoEditor::ReopenFile(int index) {
  const std::string path = RecentFiles_.Take(index);
  RecentFilesChanged();
  if (!path.empty()) OpenFile(path);
}

void TfrmKestoEditor::ClearRecentFiles() {
  RecentFiles_.Clear();
  RecentFilesChanged();
}

void TfrmKestoEditor::RemoveObsoleteRecentFiles() {
  RecentFiles_.RemoveObsolete([](const std::string& path) { return FileExists(path); });
  RecentFilesChanged();
}
