// The File commands of the main window: opening, saving with its questions, closing pages and the
// recent-files list. A page is closed only when nothing of it can be lost: a Yes to "save changes?"
// that ends without the file written keeps the page.
#include <utility>

#include "apps/editor/editor_class.h"
#include "apps/editor/editor_messages.h"
#include "apps/editor/frm_kesto_editor.h"
#include "apps/editor/save_file_name.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "base/scoped_value.h"
#include "common/win/force_foreground_window.h"
#include "common/win/long_file_name.h"
#include "richtext/model/wprtf_strings.h"
#include "win/application.h"
#include "win/file_dialog.h"
#include "win/main_menu.h"
#include "win/page_control.h"
#include "win/popup_menu.h"
#include "win/screen.h"
#include "win/shell.h"
#include "win/windows_shell_api.h"

namespace {

constexpr int ReadInPart = 3;

struct TFileOnDisk {
  bool Exists = false;
  bool ReadOnly = false;
};

// Both answers of one look-up: the refresh after every keystroke asks them.
TFileOnDisk FileOnDisk(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {};
  return {(attributes & FILE_ATTRIBUTE_DIRECTORY) == 0, (attributes & FILE_ATTRIBUTE_READONLY) != 0};
}

}  // namespace

void TfrmKestoEditor::OpenFile(const std::string& name) {
  const std::string path = ExpandLongFileName(name);
  ReportUnreadFile(OpenFileUnreported(path), path);
}

int TfrmKestoEditor::OpenFileUnreported(const std::string& path) {
  if (!FileExists(path)) {
    if (std::exchange(StartPageWaiting_, false)) FreeActivePage();
    MissingFileName_ = path;
    ForceForegroundWindow(Handle());
    PostMessageA(Handle(), EditorMessages::FileMissing, 0, 0);
    return 0;
  }
  int status = 0;
  {
    const TScreenCursorScope busy;
    NewPage();
    status = LoadPage(ActivePageIndex(), path);
    if (status == ReadInPart) {
      KeepPartRead(*ActiveEditor());
    } else if (status != 0) {
      FreeActivePage();
    }
    UpdateControls();
  }
  ForceForegroundWindow(Handle());
  return status;
}

void TfrmKestoEditor::KeepPartRead(TEditorClass& editor) {
  // What was read stays, as a new document: a save must not overwrite the damaged original.
  editor.SetFileName(UntitledPrefix + std::to_string(++UntitledCount_));
  editor.SetModified();
}

void TfrmKestoEditor::ReportUnreadFile(int status, const std::string& path) {
  if (status == ReadInPart) {
    ShowBox(MessageText(TEditorMessage::PartRead, {path}), MB_OK | MB_ICONWARNING);
  } else if (status != 0) {
    throw Exception(MessageText(TEditorMessage::ReadFailed, {path}));
  }
}

bool TfrmKestoEditor::QuerySavePage(int index) {
  TEditorClass& editor = *EditorOfPage(index);
  if (!editor.Modified) return true;
  const int answer = ShowBox(MessageText(TEditorMessage::SaveQuestion, {editor.TabCaption}),
                             MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDNO) return true;
  if (answer != IDYES) return false;
  return SavePage(index);
}

bool TfrmKestoEditor::SavePage(int index) {
  TEditorClass& editor = *EditorOfPage(index);
  if (!FileExists(editor.FileName)) return SavePageAs(index);
  if (FileOnDisk(editor.FileName).ReadOnly) {
    ShowBox(MessageText(TEditorMessage::ReadOnlyFile), MB_OK | MB_ICONINFORMATION);
    return SavePageAs(index);
  }
  return WritePage(index);
}

bool TfrmKestoEditor::SavePageAs(int index) {
  TEditorClass& editor = *EditorOfPage(index);
  TWPRtfStrings& lines = editor.GetLines();
  SaveDialog1->FileName = ProposedSaveName(editor.TabCaption, editor.FileName, [&lines](int paragraph) {
    return paragraph < lines.Count() ? lines.Get(paragraph) : std::string();
  });
  SaveDialog1->FilterIndex = 1;
  TellOfGoneFile(editor);
  if (!SaveDialog1->Execute()) return false;
  const std::string name = WithFilterExtension(
      SaveDialog1->FileName, FilterExtension(SaveDialog1->FilterIndex, SaveDialog1->Filter));
  if (FileOnDisk(name).ReadOnly) {
    ShowBox(MessageText(TEditorMessage::ReadOnlyTarget), MB_OK | MB_ICONERROR);
    return false;
  }
  if (FileExists(name) &&
      ShowBox(MessageText(TEditorMessage::ReplaceQuestion), MB_YESNO | MB_ICONWARNING) != IDYES)
    return false;
  SaveDialog1->InitialDir = ExtractFileDir(name);
  const std::string previous = editor.FileName;
  editor.SetFileName(name);
  if (!WritePage(index)) {
    // The page keeps the name it had, so a later Save does not take the failed one for its file.
    editor.FileName = previous;
    EditorChange(&editor);
    return false;
  }
  AddToMRU(editor.FileName);
  return true;
}

void TfrmKestoEditor::TellOfGoneFile(const TEditorClass& editor) {
  if (editor.TabCaption.starts_with(UntitledPrefix) || FileExists(editor.FileName)) return;
  const std::string folder = ExtractFileDir(editor.FileName);
  if (DirectoryExists(folder)) {
    ShowBox(MessageText(TEditorMessage::FileGone, {editor.FileName}), MB_OK | MB_ICONINFORMATION);
    return;
  }
  // A dialog asked for a folder that is gone opens in the program's own, where a quick Enter would
  // save the document among the program's files.
  ShowBox(MessageText(TEditorMessage::FolderGone, {folder}), MB_OK | MB_ICONINFORMATION);
  SaveDialog1->FileName = IncludeTrailingPathDelimiter(SpecialFolderPath(CSIDL_PERSONAL)) +
                          ExtractFileName(SaveDialog1->FileName);
}

void TfrmKestoEditor::ReportWriteFailure(const TEditorClass& editor) {
  ShowBox(MessageText(TEditorMessage::WriteFailed, {editor.FileName}), MB_OK | MB_ICONERROR);
}

void TfrmKestoEditor::AddToMRU(const std::string& path) {
  RecentFiles_.Add(path);
  RecentFilesChanged();
}

// ---- Commands ----

void TfrmKestoEditor::FileNew() {
  ++UntitledCount_;
  NewPage();
  ActiveEditor()->SetFileName(UntitledPrefix + std::to_string(UntitledCount_));
  UpdateControls();
}

void TfrmKestoEditor::FileOpen() {
  if (!OpenDialog1->Execute()) return;
  const std::vector<std::string> files = OpenDialog1->Files;
  for (const std::string& file : files) {
    OpenDialog1->InitialDir = ExtractFileDir(files.front());
    OpenFile(file);
  }
  UpdateControls();
}

void TfrmKestoEditor::FileReload() {
  TEditorClass& editor = *ActiveEditor();
  // An untitled page has nothing to reload, and a file gone since it was opened leaves the text.
  if (!FileExists(editor.FileName) || !QuerySavePage(ActivePageIndex())) return;
  const std::string path = editor.FileName;
  editor.NewText();
  const int status = LoadPage(ActivePageIndex(), path);
  if (status == ReadInPart) KeepPartRead(editor);
  editor.Reformat();
  UpdateControls();
  ReportUnreadFile(status, path);
}

void TfrmKestoEditor::FileSave() {
  SavePage(ActivePageIndex());
  UpdateControls();
}

void TfrmKestoEditor::FileSaveAll() {
  for (int index = PageCount() - 1; index >= 0; --index)
    if (EditorOfPage(index)->Modified) SavePage(index);
  UpdateControls();
}

void TfrmKestoEditor::FileSaveAs() {
  SavePageAs(ActivePageIndex());
  UpdateControls();
}

void TfrmKestoEditor::ClosePage() {
  if (DeferWhileChecking(EditorMessages::ClosePage)) return;
  const int index = ActivePageIndex();
  if (index < 0) return;
  // The question lets other messages through: a handed-over file may open a page meanwhile.
  const TEditorClass* asked = EditorOfPage(index);
  if (QuerySavePage(index)) {
    if (FileExists(asked->FileName)) AddToMRU(asked->FileName);
    FreePage(PageIndexOf(asked));
    SetActivePageIndex(index - 1 < 0 ? 0 : index - 1);
  }
  UpdateControls();
  FocusActivePage();
}

void TfrmKestoEditor::CloseAllPages() {
  if (DeferWhileChecking(EditorMessages::CloseAllPages)) return;
  for (int index = PageCount() - 1; index >= 0; --index) {
    SetActivePageIndex(index);
    // The window names the page its question asks about, as it shows it.
    UpdateControls();
    const TEditorClass* asked = EditorOfPage(index);
    if (!QuerySavePage(index)) break;
    if (FileExists(asked->FileName)) AddToMRU(asked->FileName);
    FreePage(PageIndexOf(asked));
  }
  UpdateControls();
  FocusActivePage();
}

void TfrmKestoEditor::FocusActivePage() {
  // The closed page's editor took the keyboard with it, and the question box hands it back to
  // whichever control the form last knew: the page now shown takes it, as a click into it would.
  if (PageCount() > 0) SetActiveControl(ActiveEditor());
}

void TfrmKestoEditor::UpdateControls() {
  if (ReloadItem_ == nullptr) return;  // the menus are not made yet
  const bool hasPage = PageCount() > 0 && ActivePageIndex() >= 0;
  const TFileOnDisk file = hasPage ? FileOnDisk(ActiveEditor()->FileName) : TFileOnDisk{};
  // Reload needs the page's file on disk.
  ReloadItem_->Enabled = file.Exists;
  PageFileReadOnly_ = file.ReadOnly;
  UpdateCaretControls();
}

void TfrmKestoEditor::UpdateCaretControls() {
  if (ReloadItem_ == nullptr) return;
  const TScopedValue<bool> guard(ListsGuarded_, true);
  CaretStateStale_ = false;
  const bool hasPage = PageCount() > 0 && ActivePageIndex() >= 0;
  for (TMenuItem* item : PageItems_) item->Enabled = hasPage;
  SaveItem_->Enabled = hasPage && ActiveEditor()->Modified;
  MultipleInstanceItem_->Checked = Settings_.MultipleInstance;
  UpdateCommandItems(hasPage);
  UpdateBarButtons();
  if (hasPage) ShowCaretFont();
  UpdateCaretPanels();
  UpdateCaption(hasPage);
}

void TfrmKestoEditor::UpdateCaption(bool hasPage) {
  std::string caption = MainCaption;
  if (hasPage) {
    caption = ActiveEditor()->FileName;
    if (PageFileReadOnly_) caption += ReadOnlyNotice_;
  }
  SetCaption(caption + LoadingTimeNotice_);
  Application.Title = caption;
}
