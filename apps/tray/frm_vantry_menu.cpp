// The tray menu: the word tools, the options window, help and the end of the program.
#include "apps/tray/frm_vantry.h"
#include "apps/tray/show_about_box.h"
#include "apps/tray/tray_busy_guard.h"
#include "apps/tray/zeph_spell.h"
#include "common/file_not_found.h"
#include "common/win/app_dir.h"
#include "common/win/app_language.h"
#include "win/application.h"
#include "win/shell.h"

namespace {

constexpr char AboutTitle[] = "Kestoria";
constexpr char AboutVersion[] = "4.0";
constexpr char AboutCopyright[] = "Copyright (c) Quillmere. All rights reserved.";
constexpr char MakerWebAddress[] = "https://quillmere.example";
constexpr char HelpFileName[] = "Nimbet.hlp";

TMenuItem* AddItem(TMenuItem& parent, const std::string& name, const std::string& caption,
                   TNotifyEvent onClick = nullptr) {
  auto* item = new TMenuItem(&parent);
  item->SetName(name);
  item->Caption = caption;
  item->OnClick = std::move(onClick);
  parent.Add(item);
  return item;
}

TMenuItem* AddLine(TMenuItem& parent, const std::string& name) {
  return AddItem(parent, name, "-");
}

// Every help request names the file beside the program, wherever it was started from.
void UseProgramHelpFile() {
  Application.HelpFile = AppDirFile(HelpFileName);
}

}  // namespace

void TfrmVantry::CreateTrayMenu() {
  pmtMain = new TPopupMenu(this);
  pmtMain->SetName("pmtMain");
  pmtMain->OnPopup = [this](TObject*) {
    InitLanguage(siLangDispatcher, LanguageComboBox, nullptr, nullptr, nullptr);
  };
  TMenuItem& items = *pmtMain->Items();
  pmtSpellClip =
      AddItem(items, "pmtSpellClip", "&Spell Check ClipBoard", [this](TObject*) { RunAction(vaSpellClip); });
  pmtThesaurusClip =
      AddItem(items, "pmtThesaurusClip", "&Thesaurus ClipBoard", [this](TObject*) { RunAction(vaThesClip); });
  pmtDefinitionsClip = AddItem(items, "pmtDefinitionsClip", "&Definitions ClipBoard",
                               [this](TObject*) { RunAction(vaDefClip); });
  pmtInstantSpellLine = AddLine(items, "pmtInstantSpellLine");
  pmtInstantSpell =
      AddItem(items, "pmtInstantSpell", "&Divudur Ezeri", [this](TObject*) { RunAction(vaInstantSpell); });
  pmtEditorLine = AddLine(items, "pmtEditorLine");
  pmtEditor = AddItem(items, "pmtEditor", "&Editor", [this](TObject*) { RunAction(vaEditor); });
  AddLine(items, "pmtOptionsLine");
  pmtPreferences = AddItem(items, "pmtPreferences", "&Options", [this](TObject*) { ShowOptions(); });
  pmtSpellOptions = AddItem(items, "pmtSpellOptions", "S&pelling Options",
                            [this](TObject*) { OpenLibraryDialog(&TZephSpell::LexivetSetup); });
  pmtEditCustDict = AddItem(items, "pmtEditCustDict", "E&dit Custom Dictionary", [this](TObject*) {
    OpenLibraryDialog(&TZephSpell::LexivetSetupCustomDictionaries);
  });
  AddLine(items, "pmtHelpLine");
  TMenuItem& help = *AddItem(items, "pmtHelp", "&Help");
  AddItem(help, "pmtHelpContents", "&Contents", [](TObject*) {
    UseProgramHelpFile();
    Application.HelpCommand(HELP_FINDER, 0);
  });
  AddItem(help, "pmtHelpTopics", "Help &Topics", [](TObject*) {
    UseProgramHelpFile();
    static const char noKey[] = "";
    Application.HelpCommand(HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(noKey));
  });
  AddItem(help, "pmtWebSite", "Internet &Web Site", [this](TObject*) { OpenWebSite(); });
  pmtAbout = AddItem(help, "pmtAbout", "&About", [this](TObject*) { ShowAbout(); });
  AddLine(items, "pmtExitLine");
  pmtExit = AddItem(items, "pmtExit", "E&xit", [this](TObject*) { Close(); });
}

bool TfrmVantry::AppHelp(int context) {
  UseProgramHelpFile();
  return Application.HelpCommand(HELP_CONTEXT, static_cast<ULONG_PTR>(context));
}

void TfrmVantry::FormClose() {
  UseProgramHelpFile();
  Application.HelpCommand(HELP_QUIT, 0);
}

// The items of the tools the edition lacks are hidden, with the separators that stand for them.
void TfrmVantry::ShowEditionMenuItems() {
  const bool spelling = EditionOffers(ProgramEdition, TVantryFeature::Spelling);
  for (TMenuItem* item :
       {pmtSpellClip, pmtInstantSpellLine, pmtInstantSpell, pmtSpellOptions, pmtEditCustDict})
    item->Visible = spelling;
  pmtThesaurusClip->Visible = EditionOffers(ProgramEdition, TVantryFeature::Thesaurus);
  pmtEditor->Visible = pmtEditorLine->Visible = EditionOffers(ProgramEdition, TVantryFeature::Editor);
  pmtDefinitionsClip->Visible = EditionOffers(ProgramEdition, TVantryFeature::Definitions);
}

// Whatever closes the window other than OK (Cancel, Escape, the close box) discards the edits: the stored
// settings are read again and their hot keys registered anew.
void TfrmVantry::ShowOptions() {
  const TTrayMenuOff menuOff(*SysTrayIcon95);
  if (ShowModal() != mrOk) LoadSettings();
}

void TfrmVantry::ShowAbout() {
  HICON icon = Application.Icon().Empty() ? LoadIconA(nullptr, IDI_APPLICATION) : Application.Icon().Handle();
  ShowAboutBox(AboutTitle, AboutVersion, AboutCopyright, icon, false, MakerWebAddress, siLangDispatcher);
}

void TfrmVantry::OpenWebSite() {
  if (!ShellOpen("", MakerWebAddress, "", "", SW_SHOW)) throw EBrowserError();
}
