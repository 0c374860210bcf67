#include "apps/spelllib/frm_instant_spell.h"

#include <utility>

#include "apps/spelllib/data_spell.h"
#include "apps/spelllib/library_word_delimiters.h"
#include "base/scoped_value.h"
#include "common/win/app_language.h"
#include "common/win/file_drag.h"
#include "common/win/form_placement.h"
#include "common/window_placement.h"
#include "richtext/editor/file_commands.h"
#include "richtext/editor/win/glyph_bar_button.h"
#include "richtext/model/wp_defs.h"
#include "win/bars/bar_manager.h"
#include "win/bars/bar_popup_menu.h"
#include "win/file_dialog.h"
#include "win/panel.h"
#include "win/reg_ini_file.h"
#include "win/registry.h"

namespace {

// The placement lies beside the switches, as decimal text.
constexpr char InstantSpellPlacementKey[] = "Software\\Quillmere\\Dialogs";
constexpr char InstantSpellPlacementSection[] = "InstantSpell";
constexpr char InstantSpellPlacementProbe[] = "Left";

constexpr int InstantSpellPageWidth = 12240;
constexpr int InstantSpellPageHeight = 15840;
constexpr int InstantSpellSideMargin = 1880;
constexpr int InstantSpellTopMargin = 1440;
constexpr unsigned short InstantSpellContextMenuKey = VK_APPS;
// The editor takes a deletion as this character.
constexpr char InstantSpellDeleteChar[] = "\x7f";

// A switch of the window; a missing or damaged value is written with its default.
bool ReadInstantSpellSwitch(TRegistry& registry, const char* name, bool fallback) {
  try {
    if (registry.ValueExists(name) && registry.GetDataType(name) == rdInteger)
      return registry.ReadInteger(name) != 0;
  } catch (const ERegistryException&) {
    // Written again below.
  }
  registry.WriteInteger(name, fallback ? 1 : 0);
  return fallback;
}

}  // namespace

TfrmInstantSpell::TfrmInstantSpell(TComponent* owner) : TForm(owner) {
  SetName("frmInstantSpell");
  SetBorderIcons(biSystemMenu | biMaximize);
  Position = poDefault;
  KeyPreview = true;
  ShowHint = true;
  SetBounds(Left(), Top(), DefaultWidth, DefaultHeight);
  siLangDispatcher1 = new TLangDispatcher(this);
  CreateTranslations();
  CreateCommands();
  CreateMenus();
  CreateEditor();
  // The page takes the keys as the window opens.
  SetActiveControl(wprInstantSpell);
  FileDrag1 = new TFileDrag(this);
  FileDrag1->OnDrop = [this](TObject*) {
    if (FileDrag1->FileCount() < 1) return;
    OpenFile(FileDrag1->Files()[0]);
    SetForegroundWindow(Handle());
    wprInstantSpell->SetFocus();
  };
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->Filter =
      "Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt|HTML File (*.htm;*.html)|*.htm;*.html|All Files "
      "(*.*)|*.*";
  if (DataSpellExists()) {
    DataSpell().StatusText.clear();
  } else {
    OwnData_ = &DataSpell();
  }
  // A call of the library starts from the spelling component's own settings.
  DataSpell().RestoreOwnSettings();
  DataSpell().WPVerbaSpell->SetLiveControl(wprInstantSpell);
  ReadSwitches();
  SetLibraryWordDelimiters();
  OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this](TObject*, TCloseAction& action) {
    FormClose();
    // The call that opened the window frees it once its loop has seen it close.
    action = caHide;
  };
}

TfrmInstantSpell::~TfrmInstantSpell() {
  try {
    // A window still open here is ended with its program: it keeps its settings all the same.
    if (IsOpen) {
      FormClose();
      SavePlacement();
    }
  } catch (...) {
    // Settings the registry refuses are lost; the window goes all the same.
  }
  LetGoOfDataModule();
}

void TfrmInstantSpell::CreateEditor() {
  EditAreaPanel = new TPanel(this);
  EditAreaPanel->SetName("EditAreaPanel");
  EditAreaPanel->SetBevelOuter(bvNone);
  EditAreaPanel->SetCaption("");
  EditAreaPanel->SetParent(this);
  EditAreaPanel->SetAlign(alClient);
  wprInstantSpell = new TWPRichText(this);
  TWPRichText& editor = *wprInstantSpell;
  editor.SetName("wprInstantSpell");
  editor.SetParent(EditAreaPanel);
  editor.SetAlign(alClient);
  editor.SetLayoutMode(wplayNormal);
  editor.SetScreenResMode(rmNormal);
  editor.SetWordWrap(true);
  editor.Document().TextLoadFormat = "AUTO";
  editor.Document().TextSaveFormat = "AUTO";
  editor.Font().SetName("Arial");
  editor.Font().SetSize(12);
  editor.SetScrollBars(ssBoth);
  editor.WantTabs = true;
  editor.DragAndDropSupport = true;
  // Files dropped on the window come through FileDrag1.
  editor.SetAcceptFiles(false);
  editor.SetPageLayout(InstantSpellPageWidth, InstantSpellPageHeight, InstantSpellSideMargin,
                       InstantSpellSideMargin, InstantSpellTopMargin, InstantSpellTopMargin);
  // The page is the window's own setting, not a change of the user's.
  editor.Modified = false;
  editor.OnChange = [this](TObject*) { UpdateEditCommands(); };
  editor.EditStateEvent = [this](TObject*, bool, bool) { UpdateEditCommands(); };
  editor.OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (key == InstantSpellContextMenuKey) ShowPopupAtCursor();
  };
  editor.OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int, int) {
    if (button == mbRight) ShowPopupAtCursor();
  };
}

// In the order of the suite's language list (code page 1252).
void TfrmInstantSpell::CreateTranslations() {
  siLangInstantSpell = new TLangTranslator(this);
  siLangInstantSpell->AddText(this,
                              {"Divudur Ezeri", "Stavekontrol Hurtig", "Snelle Spelling",
                               "Orthographe Rapide", "Rechtschreibung Augenblick", "Ortografia Insante",
                               "Ortografia R\xE1"
                               "pida",
                               "Ortografia Instante",
                               "Ortograf\xED"
                               "a R\xE1"
                               "pida",
                               "Staving Snabbt"},
                              [this](const std::string& text) { SetCaption(text); });
  siLangInstantSpell->SetDispatcher(siLangDispatcher1);
  SetCaption("Divudur Ezeri");
}

void TfrmInstantSpell::ReadSwitches() {
  TRegistry registry(HKEY_CURRENT_USER);
  if (!registry.OpenKey(SettingsKey, true)) return;
  NoPromptToSave = ReadInstantSpellSwitch(registry, PromptToSaveValue, false);
  ActiveSpellMode = ReadInstantSpellSwitch(registry, ActiveSpellModeValue, true);
  dxbbPromptToSave->SetDown(NoPromptToSave);
  dxbbActiveSpellModeIS->SetDown(ActiveSpellMode);
}

void TfrmInstantSpell::WriteSwitch(const char* name, bool value) {
  TRegistry registry(HKEY_CURRENT_USER);
  if (registry.OpenKey(SettingsKey, true)) registry.WriteInteger(name, value ? 1 : 0);
}

void TfrmInstantSpell::DoShow() {
  InitLanguage(siLangDispatcher1, nullptr, &StringOffset, DataSpell().WPVerbaSpell, nullptr);
  IsOpen = true;
  LoadPlacement();
  TForm::DoShow();
  SetForegroundWindow(Handle());
  ApplyActiveSpell();
  UpdateEditCommands();
}

void TfrmInstantSpell::DoHide() {
  try {
    SavePlacement();
  } catch (const ERegistryException&) {
    // The placement is a convenience; a registry that refuses it must not keep the window.
  }
  TForm::DoHide();
}

// Without a stored placement the system places the window; a maximised one keeps its size for
// the next normal state.
void TfrmInstantSpell::LoadPlacement() {
  TRegIniFile store(InstantSpellPlacementKey);
  const TWindowPlacement placement =
      ReadWindowPlacement(store, InstantSpellPlacementSection, BoundsRect(), MonitorWorkArea(Handle()));
  if (placement.State == TWindowPlacement::StateMaximized) {
    SetWindowState(wsMaximized);
    return;
  }
  if (!store.ValueExists(InstantSpellPlacementSection, InstantSpellPlacementProbe)) return;
  Position = poDesigned;
  SetBoundsRect(placement.Bounds);
}

void TfrmInstantSpell::SavePlacement() {
  TRegIniFile store(InstantSpellPlacementKey);
  TWindowPlacement placement;
  placement.State =
      WindowState() == wsMaximized ? TWindowPlacement::StateMaximized : TWindowPlacement::StateNormal;
  placement.Bounds = BoundsRect();
  WriteWindowPlacement(store, InstantSpellPlacementSection, placement);
}

void TfrmInstantSpell::FormCloseQuery(bool& canClose) {
  if (Checking_) {
    CloseDeferred_ = true;
    canClose = false;
    return;
  }
  if (!NoPromptToSave) canClose = wprInstantSpell->QuerySaveChanges();
}

void TfrmInstantSpell::FormClose() {
  IsOpen = false;
  WriteSwitch(ActiveSpellModeValue, ActiveSpellMode);
  dxBarManager1->SaveToRegistry();
}

void TfrmInstantSpell::LetGoOfDataModule() {
  if (!DataSpellExists()) return;
  TDataSpell& data = DataSpell();
  if (data.WPVerbaSpell->GetLiveControl() == wprInstantSpell) data.WPVerbaSpell->SetLiveControl(nullptr);
  if (&data == OwnData_ && !DataSpellHeldResident()) FreeDataSpell();
}

void TfrmInstantSpell::ApplyActiveSpell() {
  TWPKitVerbaSpell& spell = *DataSpell().WPVerbaSpell;
  if (spell.GetLiveControl() != wprInstantSpell) spell.SetLiveControl(wprInstantSpell);
  spell.UpdateLiveSpelling(ActiveSpellMode);
}

void TfrmInstantSpell::UpdateEditCommands() {
  const bool selection = wprInstantSpell->GetSelLength() > 0;
  dxbbCut1->SetEnabled(selection);
  dxbbCopy1->SetEnabled(selection);
  dxbbPaste1->SetEnabled(IsClipboardFormatAvailable(CF_TEXT) != FALSE);
}

void TfrmInstantSpell::ShowPopupAtCursor() {
  POINT cursor{};
  GetCursorPos(&cursor);
  dxbpmInstaSpell->Popup(cursor.x, cursor.y);
}

void TfrmInstantSpell::SpellCheck() {
  {
    const TScopedValue checking(Checking_, true);
    DataSpell().WPVerbaSpell->CheckEditor(wprInstantSpell, TWPKitVerbaSpell::cmWholeText);
  }
  // A close asked for during the check comes now that nothing waits on the window.
  if (std::exchange(CloseDeferred_, false)) PostMessageA(Handle(), WM_CLOSE, 0, 0);
}

void TfrmInstantSpell::DeleteCommand() {
  if (wprInstantSpell->GetSelLength() > 0) {
    wprInstantSpell->ClearSelection();
  } else {
    wprInstantSpell->InsertText(InstantSpellDeleteChar);
  }
}

void TfrmInstantSpell::NewClear() {
  if (NoPromptToSave || wprInstantSpell->QuerySaveChanges()) {
    wprInstantSpell->NewText();
    // Nothing of the user's is in a new text: closing it asks nothing.
    wprInstantSpell->Modified = false;
  }
  ApplyActiveSpell();
  UpdateEditCommands();
}

void TfrmInstantSpell::OpenWithDialog() {
  ReadFile({});
}

void TfrmInstantSpell::OpenFile(const std::string& name) {
  if (!name.empty()) ReadFile(name);
}

// A modified text is asked about first, as New/Clear asks, and a file that cannot be read keeps
// the text: the user's text is never given up for nothing.
void TfrmInstantSpell::ReadFile(const std::string& name) {
  TWPRichText& editor = *wprInstantSpell;
  if (editor.GetReadOnly()) return;
  editor.SetLastIOResult(FileStatus::kRefused);
  if (!editor.Changing()) return;
  if (!NoPromptToSave && !editor.QuerySaveChanges()) return;
  editor.SetWorkOnText(kBodyLayer);
  const bool enabled = editor.Enabled();
  std::string file = name;
  if (file.empty()) {
    if (OpenDialog1->Execute()) {
      file = OpenDialog1->FileName;
    } else {
      editor.SetLastIOResult(FileStatus::kCancelled);
    }
  }
  if (!file.empty()) {
    try {
      editor.LoadFromFile(file);
      const std::uint8_t status = editor.GetLastIOResult();
      if (status == FileStatus::kDone || status == FileStatus::kReadPartly) {
        editor.SetCaretPosition(0);
        editor.Modified = false;
      }
    } catch (const std::exception&) {
      editor.SetLastIOResult(FileStatus::kFailed);
    }
  }
  editor.Reformat();
  editor.Invalidate();
  editor.SetEnabled(enabled);
  ApplyActiveSpell();
  UpdateEditCommands();
}
