#include "apps/editor/frm_kesto_editor.h"

#include <cstdio>
#include <exception>

#include "apps/editor/add_menu_item.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/editor_messages.h"
#include "apps/editor/file_type_registration.h"
#include "apps/editor/managed_reference_modules.h"
#include "apps/editor/previous_instance.h"
#include "apps/editor/sender_release.h"
#include "apps/editor/stay_resident.h"
#include "base/class_registry.h"
#include "base/exception.h"
#include "base/file_system.h"
#include "common/file_not_found.h"
#include "common/win/app_language.h"
#include "common/win/file_drag.h"
#include "common/win/force_foreground_window.h"
#include "common/win/form_placement.h"
#include "common/win/long_file_name.h"
#include "common/window_placement.h"
#include "richtext/editor/win/wp_preview_dlg.h"
#include "richtext/editor/win/wp_shared_find_dialogs.h"
#include "richtext/model/wp_defs.h"
#include "win/application.h"
#include "win/bars/bar_color_combo.h"
#include "win/bars/bar_edit.h"
#include "win/bars/bar_manager.h"
#include "win/file_dialog.h"
#include "win/find_dialog.h"
#include "win/key_state.h"
#include "win/lang/lang_dispatcher.h"
#include "win/main_menu.h"
#include "win/message_box.h"
#include "win/page_control.h"
#include "win/popup_menu.h"
#include "win/print_dialog.h"
#include "win/reg_ini_file.h"
#include "win/status_bar.h"

namespace {

constexpr int DefaultWidth = 800;
constexpr int DefaultHeight = 600;

[[maybe_unused]] const bool FormRegistered = [] {
  // The window class is named after the registered class, which a second start looks for.
  TClassRegistry::Global().RegisterOnce<TfrmKestoEditor>(EditorWindowClass);
  return true;
}();

std::string ProgramPath() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, length < MAX_PATH ? length : 0);
}

}  // namespace

TfrmKestoEditor::TfrmKestoEditor(TComponent* owner, bool pageFirst) : TForm(owner), PageFirst_(pageFirst) {
  SetCaption(MainCaption);
  SetBounds(CW_USEDEFAULT, CW_USEDEFAULT, DefaultWidth, DefaultHeight);
  KeyPreview = true;
  StatusBar = new TStatusBar(this);
  StatusBar->SetParent(this);
  StatusBar->SetAlign(alBottom);
  CreateStatusPanels();
  pgcEditTab = new TPageControl(this);
  pgcEditTab->SetParent(this);
  pgcEditTab->SetAlign(alClient);
  pgcEditTab->OnChange = [this](TObject*) { UpdateControls(); };
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->Options = ofAllowMultiSelect | ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->Options = ofHideReadOnly | ofPathMustExist | ofEnableSizing;
  PrintDialog1 = new TPrintDialog(this);
  PrinterSetupDialog1 = new TPrinterSetupDialog(this);
  WPPreviewDlg1 = new TWPPreviewDlg(this);
  LangDispatcher = new TLangDispatcher(this);
  MainMenu = new TMainMenu(this);
  Menu = MainMenu;
  MainMenu->OnPopup = [this](TObject*) {
    FillDateTimeMenu();
    UpdateControls();
  };
  OnShortCut = [this](unsigned short key, TShiftState shift) { return ShortCut(key, shift); };
  OnCloseQuery = [this](TObject*, bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this](TObject*, TCloseAction& action) {
    FormClose();
    action = caFree;
  };
  ReadSettings();
  LoadPlacement();
  TRegIniFile tray(TraySettingsKey);
  const auto minutes = static_cast<std::uint32_t>(ReadStayResidentMinutes(tray));
  ManagedThesaurus_ = std::make_unique<TManagedThesaurus>(minutes);
  ManagedDefinitions_ = std::make_unique<TManagedDefinitions>(minutes);
  Application.OnHelp = &TfrmKestoEditor::ApplicationHelp;
  SetUpSpelling();
  // The rich-text component's dialogs follow the language through the engine's string offset.
  InitLanguage(LangDispatcher, nullptr, &StringOffset, WPVerbaSpell, nullptr);
  BuildMenus();
  CreateToolbars();
  CreatePopupMenus();
  TranslateMenus();
  FileDrag1 = new TFileDrag(this);
  FileDrag1->OnDrop = [this](TObject*) {
    for (int index = 0; index < FileDrag1->Files().Count(); ++index) OpenFile(FileDrag1->Files().Get(index));
  };
}

TfrmKestoEditor::~TfrmKestoEditor() = default;

// ---- Menus and keys ----

void TfrmKestoEditor::BuildMenus() {
  TMenuItem* file = AddItem(MainMenu->Items(), "&File");
  AddItem(file, "&New\tCtrl+N", [this] { FileNew(); });
  AddItem(file, "&Open...\tCtrl+O", [this] { FileOpen(); });
  ReloadItem_ = AddItem(file, "Reloa&d\tF5", [this] { FileReload(); });
  PageItems_ = {
      AddItem(file, "&Close\tCtrl+F4", [this] { PostMessageA(Handle(), EditorMessages::ClosePage, 0, 0); }),
      AddItem(file, "Clos&e All\tCtrl+Shift+F4",
              [this] { PostMessageA(Handle(), EditorMessages::CloseAllPages, 0, 0); })};
  AddItem(file, "-");
  SaveItem_ = AddItem(file, "&Save\tCtrl+S", [this] { FileSave(); });
  for (TMenuItem* item : {AddItem(file, "Save A&ll\tCtrl+Shift+S", [this] { FileSaveAll(); }),
                          AddItem(file, "Save &As...\tCtrl+Shift+Alt+S", [this] { FileSaveAs(); })})
    PageItems_.push_back(item);
  AddItem(file, "-");
  PageItems_.push_back(AddItem(file, "Pa&ge Setup", [this] { FilePageSetup(); }));
  PageItems_.push_back(AddItem(file, "Print Pre&view", [this] { FilePrintPreview(); }));
  PageItems_.push_back(AddItem(file, "&Print...\tCtrl+Shift+P", [this] { FilePrintPages(); }));
  PageItems_.push_back(AddItem(file, "Prin&t All...", [this] { FilePrintAll(); }));
  AddItem(file, "P&rinter Setup", [this] { FilePrinterSetup(); });
  AddItem(file, "-");
  AddItem(file, "E&xit\tAlt+F4", [this] { Close(); });
  BuildEditMenu();
  BuildViewMenu();
  BuildInsertMenu();
  BuildFormatMenu();
  TMenuItem* tools = AddItem(MainMenu->Items(), "&Tools");
  for (TMenuItem* item : {AddItem(tools, "&Spell Check\tF7", [this] { SpellCheck(); }),
                          AddItem(tools, "&Thesaurus\tF8", [this] { LookupThesaurus(); }),
                          AddItem(tools, "&Definitions ClipBoard\tF9", [this] { LookupDefinitions(); })})
    PageItems_.push_back(item);
  AddItem(tools, "-");
  AddItem(tools, "Download Dictionaries &Web Site", [this] { DictionariesWebSite(); });
  TMenuItem* options = AddItem(MainMenu->Items(), "&Options");
  MultipleInstanceItem_ =
      AddItem(options, "&Allow multiple KestoEditors", [this] { ToggleMultipleInstance(); });
  AddItem(options, "-");
  // "&General Options" keeps its key apart from Spelling Options' P.
  PageItems_.push_back(AddItem(options, "&General Options", [this] { GeneralOptions(); }));
  AddItem(options, "-");
  AddItem(options, "S&pelling Options\tCtrl+Shift+P", [this] { SpellingOptions(); });
  AddItem(options, "E&dit Custom Dictionary", [this] { EditCustomDictionary(); });
  BuildHelpMenu();
}

bool TfrmKestoEditor::ShortCut(unsigned short key, TShiftState shift) {
  const TShiftState mods = shift & (ssShift | ssAlt | ssCtrl);
  struct TKeyCommand {
    unsigned short Key;
    TShiftState Shift;
    std::function<void()> Run;
  };
  const TKeyCommand commands[] = {
      {'N', ssCtrl, [this] { FileNew(); }},
      {'O', ssCtrl, [this] { FileOpen(); }},
      {VK_F5, 0, [this] { FileReload(); }},
      {VK_F4, ssCtrl, [this] { PostMessageA(Handle(), EditorMessages::ClosePage, 0, 0); }},
      {VK_F4, ssCtrl | ssShift, [this] { PostMessageA(Handle(), EditorMessages::CloseAllPages, 0, 0); }},
      {'S', ssCtrl, [this] { FileSave(); }},
      {'S', ssCtrl | ssShift, [this] { FileSaveAll(); }},
      {'S', ssCtrl | ssShift | ssAlt, [this] { FileSaveAs(); }},
      {'P', ssCtrl, [this] { FilePrint(); }},
      // Spelling Options and Print... both show this key; it opens the spelling options, since
      // Ctrl+P already prints.
      {'P', ssCtrl | ssShift, [this] { SpellingOptions(); }},
      {'Z', ssCtrl, [this] { RunCommand(TEditorCommand::Undo); }},
      {'Y', ssCtrl, [this] { RunCommand(TEditorCommand::Redo); }},
      {'X', ssCtrl, [this] { RunCommand(TEditorCommand::Cut); }},
      {'C', ssCtrl, [this] { RunCommand(TEditorCommand::Copy); }},
      {'V', ssCtrl, [this] { RunCommand(TEditorCommand::Paste); }},
      {'A', ssCtrl, [this] { RunCommand(TEditorCommand::SelectAll); }},
      {'F', ssCtrl, [this] { RunCommand(TEditorCommand::Find); }},
      {VK_F3, 0, [this] { RunCommand(TEditorCommand::FindNext); }},
      {VK_F2, 0, [this] { RunCommand(TEditorCommand::QuickFind); }},
      {'H', ssCtrl, [this] { RunCommand(TEditorCommand::Replace); }},
      {'B', ssCtrl, [this] { RunCommand(TEditorCommand::Bold); }},
      {'I', ssCtrl, [this] { RunCommand(TEditorCommand::Italic); }},
      {'U', ssCtrl, [this] { RunCommand(TEditorCommand::Underline); }},
      {VK_OEM_PLUS, ssAlt, [this] { RunCommand(TEditorCommand::IncreaseFontSize); }},
      {VK_OEM_MINUS, ssAlt, [this] { RunCommand(TEditorCommand::DecreaseFontSize); }},
      {'L', ssCtrl, [this] { RunCommand(TEditorCommand::AlignLeft); }},
      {'E', ssCtrl, [this] { RunCommand(TEditorCommand::Center); }},
      {'R', ssCtrl | ssAlt, [this] { RunCommand(TEditorCommand::AlignRight); }},
      {'I', ssCtrl | ssShift, [this] { RunCommand(TEditorCommand::Indent); }},
      {'U', ssCtrl | ssShift, [this] { RunCommand(TEditorCommand::Undent); }},
      {VK_F1, 0, [this] { HelpContents(); }},
      {VK_F7, 0, [this] { SpellCheck(); }},
      {VK_F8, 0, [this] { LookupThesaurus(); }},
      {VK_F9, 0, [this] { LookupDefinitions(); }},
      {VK_TAB, ssCtrl, [this] { SelectNextPage(true); }},
      {VK_TAB, ssCtrl | ssShift, [this] { SelectNextPage(false); }},
  };
  // Ctrl+F6 to Ctrl+F12: the default style and the six format styles; Ctrl+Shift+1 to 5: the date
  // and time forms.
  if (mods == ssCtrl && key >= VK_F6 && key <= VK_F12) {
    RunCommand(static_cast<TEditorCommand>(static_cast<int>(TEditorCommand::DefaultStyle) + (key - VK_F6)));
    return true;
  }
  if (mods == (ssCtrl | ssShift) && key >= '1' && key <= '5') {
    InsertDateTime(key - '1');
    return true;
  }
  UpdateLockKeyPanels();
  // Enter in the QuickFind box finds its word, where a dialog's Enter would press its default button.
  if (key == VK_RETURN && mods == 0 && dxbeQuickFind != nullptr && dxbeQuickFind->Focused()) {
    RunCommand(TEditorCommand::QuickFind);
    return true;
  }
  if (key == VK_INSERT) PostMessageA(Handle(), EditorMessages::Refresh, 0, 0);
  for (const TKeyCommand& command : commands) {
    if (command.Key != key || command.Shift != mods) continue;
    command.Run();
    return true;
  }
  return false;
}

void TfrmKestoEditor::SelectNextPage(bool forward) {
  const int count = PageCount();
  if (count == 0) return;
  SetActivePageIndex((ActivePageIndex() + (forward ? 1 : count - 1)) % count);
  UpdateControls();
}

// ---- Messages ----

LRESULT TfrmKestoEditor::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == FindInstanceMessage()) return EditorMessages::InstanceReply;
  switch (message) {
    case WM_COMMAND:
      if (lParam == 0 && HIWORD(wParam) == 0 && MainMenu->Command(LOWORD(wParam))) return 0;
      break;
    case WM_INITMENUPOPUP:
      MainMenu->InitPopup();
      return 0;
    case WM_COPYDATA:
      if (const std::string path = HandedOverPath(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
          !path.empty()) {
        Application.Guard([&] { OpenHandedOverFile(path, TRUE); });
        return TRUE;
      }
      return FALSE;
    case EditorMessages::OpenAtom:
      if (const std::string path = HandedOverAtom(wParam); !path.empty())
        Application.Guard([&] { OpenHandedOverFile(path, 0); });
      return 0;
    case WM_QUERYENDSESSION:
      // Logging off ends the program as Exit does, so it asks about every modified page first.
      return CloseQuery() ? TRUE : FALSE;
    case WM_ENDSESSION:
      if (wParam != FALSE) FormClose();
      return 0;
    case EditorMessages::FileMissing:
      ShowMissingFile();
      return 0;
    case EditorMessages::RestoreInstance:
      RestoreInstance();
      return 0;
    case EditorMessages::ClosePage:
      Application.Guard([this] { ClosePage(); });
      return 0;
    case EditorMessages::CloseAllPages:
      Application.Guard([this] { CloseAllPages(); });
      return 0;
    case EditorMessages::Refresh:
      UpdateControls();
      return 0;
    case EditorMessages::BrowserFailed:
      // Told as a browser the shell could not start is.
      Application.Guard([] { throw EBrowserError(); });
      return 0;
    case EditorMessages::FontColorGlyph:
    case EditorMessages::HighlightGlyph:
      ShowColorGlyph(message);
      return 0;
    default:
      break;
  }
  return TForm::WndProc(message, wParam, lParam);
}

void TfrmKestoEditor::OpenHandedOverFile(const std::string& path, LRESULT reply) {
  const std::string fullPath = ExpandLongFileName(path);
  int status = 0;
  {
    // Also when opening fails: the error box below must not hold the other copy either.
    const TSenderRelease release(reply);
    try {
      status = OpenFileUnreported(fullPath);
    } catch (const Exception& error) {
      throw Exception(MessageText(TEditorMessage::OpenFailed, {path, error.Message}));
    }
  }
  // This report names the file itself.
  ReportUnreadFile(status, fullPath);
}

void TfrmKestoEditor::ShowMissingFile() {
  ShowBox(MessageText(TEditorMessage::MissingFile, {MissingFileName_}), MB_OK | MB_ICONERROR);
}

void TfrmKestoEditor::RestoreInstance() {
  if (Application.Minimized()) {
    Application.Restore();
  } else {
    BringWindowToTop(Handle());
  }
  ForceForegroundWindow(Handle());
}

int TfrmKestoEditor::ShowBox(const std::string& text, unsigned flags) {
  return ShowMessageBox(Handle(), text, Application.Title, flags);
}

void TfrmKestoEditor::CaretMoved() {
  UpdateCaretPanels();
  // A full refresh on every key would slow typing down; one pass once the keys waiting have been
  // handled and painted shows the caret's state all the same.
  CaretStateStale_ = true;
}

void TfrmKestoEditor::ApplicationIdle() {
  CreateLiveSpellers();
  if (!FirstIdle_) {
    if (CaretStateStale_) UpdateCaretControls();
    return;
  }
  FirstIdle_ = false;
  const unsigned long elapsed = GetTickCount() - StartTick_;
  // The shell learns the file type once the window shows: its registry writes are nothing the
  // first paint needs.
  RegisterFileTypes(ProgramPath());
  UpdateControls();
  PostFontColorGlyph();
  PostHighlightGlyph();
  if (!Settings_.ShowLoadingTime) return;
  char seconds[32] = {};
  std::snprintf(seconds, sizeof seconds, "%1.2f", static_cast<double>(elapsed) / 1000);
  LoadingTimeNotice_ = std::string(" - Loading time:  ") + seconds + " sec.";
  UpdateCaption(PageCount() > 0 && ActivePageIndex() >= 0);
}

// ---- Settings and placement ----

void TfrmKestoEditor::ReadSettings() {
  TRegIniFile program(EditorSettingsKey);
  TRegIniFile tray(TraySettingsKey);
  Settings_ = ReadEditorSettings(program, tray);
  OpenDialog1->InitialDir = Settings_.OpenInitialDir;
  SaveDialog1->InitialDir = Settings_.SaveInitialDir;
  TWPSharedFindDialogs& dialogs = TWPSharedFindDialogs::Instance();
  // The editor searches down from the caret only.
  dialogs.HideDirection = true;
  dialogs.FindDialog().FindText = Settings_.FindText;
  dialogs.ReplaceDialog().FindText = Settings_.ReplaceFindText;
  ApplyWindowSettings();
  ApplyMeasurementUnits();
  RecentFiles_.Read(program);
}

void TfrmKestoEditor::TakeWindowSettings() {
  Settings_.OpenFilter = OpenDialog1->Filter;
  Settings_.OpenInitialDir = OpenDialog1->InitialDir;
  Settings_.SaveFilter = SaveDialog1->Filter;
  Settings_.SaveInitialDir = SaveDialog1->InitialDir;
  Settings_.StatusBarVisible = StatusBar->Visible();
  Settings_.MultilineTabs = pgcEditTab->MultiLine();
  Settings_.TabPosition = pgcEditTab->TabPosition();
  if (const TWPSharedFindDialogs* dialogs = TWPSharedFindDialogs::Existing()) {
    if (const TFindDialog* find = dialogs->FindDialogIfMade()) Settings_.FindText = find->FindText;
    if (const TReplaceDialog* replace = dialogs->ReplaceDialogIfMade())
      Settings_.ReplaceFindText = replace->FindText;
  }
  Settings_.FontColor = dxccFontColor->Color();
  // No highlight is kept as None leaves it, colour 0, within the stored colours' range.
  const TColor highlight = dxccHighlightColor->Color();
  Settings_.HighlightColor = highlight == clNone ? 0 : highlight;
}

void TfrmKestoEditor::SaveSettings() {
  TakeWindowSettings();
  TRegIniFile program(EditorSettingsKey);
  TRegIniFile tray(TraySettingsKey);
  RecentFiles_.Write(program);
  WriteEditorSettings(Settings_, program, tray);
}

// Before the window is made: made where it was left, its bars and page control are laid out once
// instead of again when it moves there. Without stored bounds it keeps the place and size the system
// gives it; stored ones are fitted into the primary monitor's work area, where that place is.
void TfrmKestoEditor::LoadPlacement() {
  TRegIniFile program(EditorSettingsKey);
  const TWindowPlacement placement =
      ReadWindowPlacement(program, OptionsSection, BoundsRect(), MonitorWorkArea(nullptr));
  if (HasStoredBounds(program, OptionsSection)) SetBoundsRect(placement.Bounds);
  StartMaximized_ = placement.State == TWindowPlacement::StateMaximized;
}

void TfrmKestoEditor::SavePlacement() {
  TRegIniFile program(EditorSettingsKey);
  TWindowPlacement placement;
  placement.State = static_cast<std::int32_t>(WindowState());
  placement.Bounds = BoundsRect();
  WriteWindowPlacement(program, OptionsSection, placement);
}

void TfrmKestoEditor::ToggleMultipleInstance() {
  Settings_.MultipleInstance = !Settings_.MultipleInstance;
  TRegIniFile program(EditorSettingsKey);
  program.WriteBool(OptionsSection, OptionNames::MultipleInstance, Settings_.MultipleInstance);
}

void TfrmKestoEditor::DoShow() {
  if (ShowingPageFirst_ && !StartMaximized_) {
    // Neither activated nor each control's frame and background drawn before the window's paint:
    // the start page paints first.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_DEFERERASE);
  } else {
    GiveBarListsWindows();
    SetWindowState(StartMaximized_ ? wsMaximized : wsNormal);
  }
  TForm::DoShow();
}

void TfrmKestoEditor::TakeForeground() {
  if (!ShowingPageFirst_) TForm::TakeForeground();
}

// ---- Closing ----

void TfrmKestoEditor::FormCloseQuery(bool& canClose) {
  if (DeferWhileChecking(WM_CLOSE)) {
    canClose = false;
    return;
  }
  for (int index = PageCount() - 1; index >= 0; --index) {
    if (!QuerySavePage(index)) {
      canClose = false;
      UpdateControls();
      return;
    }
    const std::string& name = EditorOfPage(index)->FileName;
    if (FileExists(name)) AddToMRU(name);
  }
}

void TfrmKestoEditor::FormClose() {
  Closing_ = true;
  try {
    SaveSettings();
    SavePlacement();
    dxBarManager1->SaveToRegistry();
  } catch (const std::exception&) {
    // Settings the registry refuses are lost; the documents were already saved or declined.
  }
  Application.HelpCommand(HELP_QUIT, 0);
}
