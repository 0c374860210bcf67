// The Help menu of the main window: the help file's contents and index, the maker's web site (and its
// dictionaries page, on the Tools menu), and the About box, the one the tray program shows, with the
// editor's name and version and the main window's interface language.
#include "apps/editor/add_menu_item.h"
#include "apps/editor/editor_messages.h"
#include "apps/editor/frm_kesto_editor.h"
#include "apps/tray/show_about_box.h"
#include "common/file_not_found.h"
#include "common/win/app_dir.h"
#include "win/application.h"
#include "win/main_menu.h"
#include "win/popup_menu.h"
#include "win/shell.h"

namespace {

constexpr char AboutTitle[] = "KestoEditor";
constexpr char AboutVersion[] = "4.0";
constexpr char AboutCopyright[] = "Copyright (c) Quillmere. All rights reserved.";
constexpr char MakerWebAddress[] = "https://quillmere.example";
// The page of the maker's web site that offers dictionaries of other languages.
constexpr char DictionariesPage[] = "/dictdown.html";
constexpr char HelpFileName[] = "KestoEditor.hlp";

// Every help request names the file beside the program, wherever it was started from.
void UseProgramHelpFile() {
  Application.HelpFile = AppDirFile(HelpFileName);
}

}  // namespace

void TfrmKestoEditor::BuildHelpMenu() {
  TMenuItem* help = AddItem(MainMenu->Items(), "&Help");
  AddItem(help, "&Contents\tF1", [this] { HelpContents(); });
  AddItem(help, "Help &Topics", [this] { HelpTopics(); });
  AddItem(help, "-");
  AddItem(help, "Internet &Web Site", [this] { HelpWebSite(); });
  AddItem(help, "-");
  AddItem(help, "&About", [this] { About(); });
}

bool TfrmKestoEditor::ApplicationHelp(int context) {
  UseProgramHelpFile();
  return Application.HelpCommand(HELP_CONTEXT, static_cast<ULONG_PTR>(context));
}

void TfrmKestoEditor::HelpContents() {
  UseProgramHelpFile();
  Application.HelpCommand(HELP_FINDER, 0);
}

void TfrmKestoEditor::HelpTopics() {
  UseProgramHelpFile();
  static const char NoKey[] = "";
  Application.HelpCommand(HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(NoKey));
}

void TfrmKestoEditor::HelpWebSite() {
  OpenInBrowser(MakerWebAddress);
}

void TfrmKestoEditor::DictionariesWebSite() {
  std::string address = MakerWebAddress;
  address += DictionariesPage;
  OpenInBrowser(address);
}

void TfrmKestoEditor::OpenInBrowser(const std::string& address) {
  // A launcher that finds no browser fails only after the shell took the address.
  ShellBrowserFailed = [window = Handle()] { PostMessageA(window, EditorMessages::BrowserFailed, 0, 0); };
  if (!ShellOpen("open", address, "", "", SW_SHOWNORMAL)) throw EBrowserError();
}

void TfrmKestoEditor::About() {
  HICON icon = Application.Icon().Empty() ? LoadIconA(nullptr, IDI_APPLICATION) : Application.Icon().Handle();
  ShowAboutBox(AboutTitle, AboutVersion, AboutCopyright, icon, false, MakerWebAddress, LangDispatcher,
               TAboutBoxStyle::AsDesigned);
}
