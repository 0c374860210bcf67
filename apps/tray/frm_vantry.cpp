#include "apps/tray/frm_vantry.h"

#include "apps/editor/editor_settings.h"
#include "apps/editor/managed_reference_modules.h"
#include "apps/editor/stay_resident.h"
#include "apps/tray/auto_run.h"
#include "apps/tray/sa_key_codes.h"
#include "apps/tray/ts_build.h"
#include "apps/tray/zeph_spell.h"
#include "base/class_registry.h"
#include "base/flag_scope.h"
#include "common/win/app_language.h"
#include "win/application.h"
#include "win/control_placement.h"
#include "win/reg_ini_file.h"

namespace {

constexpr char DisplayName[] = "Kestoria";
// The icon resources of the program: its own picture and the frames the busy icon cycles through.
constexpr char ProgramIconName[] = "MAINICON";
constexpr char IdleIconName[] = "IDLE";
constexpr std::uint32_t AnimationIntervalMs = 400;

[[maybe_unused]] const bool FormRegistered = [] {
  // The window class is named after the registered class, so the program's window can be told
  // from others'.
  TClassRegistry::Global().RegisterOnce<TfrmVantry>("TfrmVantry");
  return true;
}();

// The options window's layout: the tree on the left, the caption panel over the pages on the right, the
// buttons below.
constexpr int Margin = 8;
constexpr int TreeWidth = 180;
constexpr int PagesLeft = Margin + TreeWidth + Margin;
constexpr int PagesWidth = TfrmVantry::DesignClientWidth - PagesLeft - Margin;
constexpr int CaptionHeight = 26;
constexpr int PagesTop = Margin + CaptionHeight + 6;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonsTop = TfrmVantry::DesignClientHeight - Margin - ButtonHeight;
constexpr int PagesHeight = ButtonsTop - Margin - PagesTop;
constexpr int HeadingHeight = 16;
constexpr int Indent = 16;
constexpr int RowWidth = PagesWidth - Indent - Margin;
constexpr int CheckHeight = 17;
constexpr int ComboHeight = 21;
// The language list names the languages in the one chosen: the longest name, Spanish in Italian,
// takes 220 pixels besides the list's arrow.
constexpr int LanguageListWidth = 260;
// One action's hot key: heading, label, the modifiers and key, the refused note.
constexpr int ActionGroupHeight = 86;

TcxBvLabel* Heading(TPage& page, int top, const std::string& caption) {
  auto* heading = Place(&page, new TcxBvLabel(&page), 0, top, PagesWidth, HeadingHeight);
  heading->SetCaption(caption);
  return heading;
}

TLabel* PageLabel(TPage& page, int left, int top, int width, int height, const std::string& caption) {
  auto* label = Place(&page, new TLabel(&page), left, top, width, height);
  label->SetAutoSize(false);
  label->SetWordWrap(height > CheckHeight);
  label->SetCaption(caption);
  return label;
}

TComboBox* ListCombo(TPage& page, int left, int top, int width) {
  auto* combo = Place(&page, new TComboBox(&page), left, top, width, ComboHeight);
  combo->SetStyle(csDropDownList);
  return combo;
}

}  // namespace

TfrmVantry::TfrmVantry(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  Position = poScreenCenter;
  SetClientSize(DesignClientWidth, DesignClientHeight);
  HelpContext = OptionsHelpContext;
  SetCaption("Options");
  siLangDispatcher = new TLangDispatcher(this);
  SaSysHotKey1 = new TSaSysHotKey(this);
  SaSysHotKey1->OnHotKey = [this](TObject*, int index) {
    if (SysTrayIcon95->AutoPopup) PostMessageA(Handle(), WM_HOTKEY_ACTION, 0, index);
  };
  SaSysHotKey1->SetActive(true);
  CreateControls();
  CreateTrayMenu();
  CreateTrayIcon();
  for (const TOptionsTreeEntry& entry : OptionsTreeEntries())
    PageCaptions_[static_cast<std::size_t>(entry.Page)] = std::string(entry.Caption);
  for (const TMouseActionEntry& action : MouseActionEntries())
    ClickCaptions_[action.Value] = std::string(action.Caption);
  CreateTranslations();
  Application.Title = DisplayName;
  Application.OnHelp = &TfrmVantry::AppHelp;
  OnClose = [](TObject*, TCloseAction&) { FormClose(); };
  HotKeyIds_.fill(-1);
  BuildOptionsTree();
  // The holders take the minutes as the editor's do, before LoadSettings writes the program's default.
  TRegIniFile tray(TraySettingsKey);
  const auto minutes = static_cast<std::uint32_t>(ReadStayResidentMinutes(tray));
  LoadSettings();
  ManagedThesaurus_ = std::make_unique<TManagedThesaurus>(minutes);
  ManagedDefinitions_ = std::make_unique<TManagedDefinitions>(minutes);
  SysTrayIcon95->SetActive(true);
}

TfrmVantry::~TfrmVantry() = default;

void TfrmVantry::CreateControls() {
  tvNav = Place(this, new TTreeView(this), Margin, Margin, TreeWidth, ButtonsTop - 2 * Margin);
  tvNav->SetName("tvNav");
  tvNav->OnChange = [this](TObject*, TTreeNode* node) { ShowPage(node); };
  pnlCaption = Place(this, new TPanel(this), PagesLeft, Margin, PagesWidth, CaptionHeight);
  pnlCaption->SetName("pnlCaption");
  pnlCaption->SetBevelOuter(bvLowered);
  nbkPages = Place(this, new TNotebook(this), PagesLeft, PagesTop, PagesWidth, PagesHeight);
  nbkPages->SetName("nbkPages");
  for (int page = 0; page < PageCount; ++page) nbkPages->AddPage(std::to_string(page));
  CreateGeneralPage(*nbkPages->Pages(0));
  CreateHotkeysPage(*nbkPages->Pages(1));
  CreateActionGroup(2, vaDefApp, 4, "Definitions Application Hotkeys", "Definitions Application...");
  CreateActionGroup(2, vaDefClip, 4 + ActionGroupHeight, "Definitions Clipboard Hotkeys",
                    "Definitions ClipBoard...");
  CreateActionGroup(3, vaSpellClip, 4, "Spell Check ClipBoard", "Spell Check ClipBoard...");
  CreateActionGroup(3, vaSpellAppAll, 4 + ActionGroupHeight, "Spell Check All Hotkeys", "Spell Check All...");
  CreateActionGroup(3, vaSpellApp, 4 + 2 * ActionGroupHeight, "Spell Check Selected Hotkeys",
                    "Spell Check Selected...");
  CreateActionGroup(4, vaThesClip, 4, "Thesaurus ClipBoard Hotkeys", "Thesaurus ClipBoard...");
  CreateActionGroup(4, vaThesApp, 4 + ActionGroupHeight, "Thesaurus Application Hotkeys",
                    "Thesaurus Application...");
  CreateActionGroup(5, vaEditor, 4, "Editor HotKey", "Open Editor...");
  CreateActionGroup(6, vaInstantSpell, 4, "Divudur Ezeri Hotkeys", "Open Divudur Ezeri...");
  CreateMousePage(*nbkPages->Pages(7));
  CreateCharacterPage(*nbkPages->Pages(8));
  CreateButtons();
}

void TfrmVantry::CreateGeneralPage(TPage& page) {
  int top = 4;
  const bool spelling = EditionOffers(ProgramEdition, TVantryFeature::Spelling);
  Heading(page, top, "Spell Check Mode")->SetVisible(spelling);
  chkSilentSpellMode = Place(&page, new TCheckBox(&page), Indent, top + 20, RowWidth, CheckHeight);
  chkSilentSpellMode->SetName("chkSilentSpellMode");
  chkSilentSpellMode->SetCaption("&Silent Spell Check Mode");
  chkSilentSpellMode->SetVisible(spelling);
  chkSilentSpellMode->OnClick = [this](TObject*) { SilentSpellModeClicked(); };
  // Kept for the library's setting it stands for; this program never turns it on.
  chkActiveSpellModeClip = Place(&page, new TCheckBox(&page), Indent, top + 20, RowWidth, CheckHeight);
  chkActiveSpellModeClip->SetName("chkActiveSpellModeClip");
  chkActiveSpellModeClip->SetVisible(false);
  chkActiveSpellModeClip->SetEnabled(false);
  // Without spelling the headings below move up into its place.
  if (spelling) top += 48;
  Heading(page, top, "Windows Startup Mode");
  chkAutoRun = Place(&page, new TCheckBox(&page), Indent, top + 20, RowWidth, CheckHeight);
  chkAutoRun->SetName("chkAutoRun");
  chkAutoRun->SetCaption("&Automatically run at Windows Startup");
  chkAutoRun->OnClick = [this](TObject*) { AutoRunClicked(); };
  Heading(page, top + 48, "Default Language");
  LanguageComboBox = ListCombo(page, Indent, top + 68, LanguageListWidth);
  LanguageComboBox->SetName("LanguageComboBox");
}

void TfrmVantry::CreateHotkeysPage(TPage& page) {
  Heading(page, 4, "Application Hotkeys");
  PageLabel(page, Indent, 24, RowWidth, 32,
            "Perform an action on a highlighted word(s) within an application, like "
            "Notepad.");
  Heading(page, 64, "ClipBoard Hotkeys");
  PageLabel(page, Indent, 84, RowWidth, 32,
            "Perform an action on a word(s) copied from the working application.");
}

void TfrmVantry::CreateActionGroup(int pageIndex, TVantryAction action, int top, const std::string& heading,
                                   const std::string& label) {
  TPage& page = *nbkPages->Pages(pageIndex);
  ActionPages_[ActionSlot(action)] = pageIndex;
  const std::string name(VantryActionEntry(action).Name);
  Heading(page, top, heading);
  PageLabel(page, Indent, top + 22, RowWidth, CheckHeight, label);
  THotKeyControls& controls = HotKeyControls[ActionSlot(action)];
  const auto onEdit = [this, action](TObject*) { HotKeyEdited(action); };
  struct TModifierBox {
    TCheckBox** Box;
    const char* Caption;
    int Left;
    int Width;
  };
  const TModifierBox boxes[] = {{&controls.Ctrl, "Ctrl", Indent, 48},
                                {&controls.Alt, "Alt", Indent + 52, 44},
                                {&controls.Shift, "Shift", Indent + 100, 54},
                                {&controls.Win, "Win", Indent + 158, 48}};
  for (const TModifierBox& box : boxes) {
    *box.Box = Place(&page, new TCheckBox(&page), box.Left, top + 44, box.Width, CheckHeight);
    (*box.Box)->SetName("chk" + name + box.Caption);
    (*box.Box)->SetCaption(box.Caption);
    (*box.Box)->OnClick = onEdit;
  }
  controls.Key = ListCombo(page, Indent + 212, top + 42, RowWidth - 212);
  controls.Key->SetName("cbo" + name + "HotKey");
  for (const TSaKeyName& key : SaKeyNames()) controls.Key->Items().Add(std::string(key.Name));
  controls.Key->SetDropDownCount(16);
  controls.Key->OnChange = onEdit;
  controls.Refused = PageLabel(page, Indent, top + 66, RowWidth, CheckHeight, "");
  controls.Refused->SetName("lbl" + name + "Refused");
  controls.Refused->Font().SetColor(clRed);
  controls.Refused->SetVisible(false);
}

void TfrmVantry::CreateMousePage(TPage& page) {
  Heading(page, 4, "Left Mouse Click Preferences");
  struct TClickRow {
    TComboBox** Combo;
    const char* Name;
    const char* Heading;
    const char* Label;
    const char* Hint;
    int Top;
  };
  const TClickRow rows[] = {
      {&cboSingle, "cboSingle", "Single Left Mouse Click Action", "&Single click initiates ...",
       "Choose which action\r\nyou wish to initiate\r\nwith a single click.", 28},
      {&cboDouble, "cboDouble", "Double Left Mouse Click Action", "&Double click initiates ...",
       "Choose which action\r\nyou wish to initiate\r\nwith a double click.", 104},
  };
  for (const TClickRow& row : rows) {
    Heading(page, row.Top, row.Heading);
    // The action's name may be long in some languages: the list takes the row below its label.
    TLabel* label = PageLabel(page, Indent, row.Top + 22, RowWidth, CheckHeight, row.Label);
    *row.Combo = ListCombo(page, Indent, row.Top + 42, RowWidth);
    (*row.Combo)->SetName(row.Name);
    (*row.Combo)->Hint = row.Hint;
    (*row.Combo)->ShowHint = true;
    label->SetFocusControl(*row.Combo);
  }
}

void TfrmVantry::CreateCharacterPage(TPage& page) {
  Heading(page, 4, "Character Options");
  TLabel* label = PageLabel(page, Indent, 26, 150, CheckHeight, "&Quoted Characters...");
  // Shown as a reminder of what the spelling engine takes for quoted lines; not stored.
  edtQuoteChars = Place(&page, new TEdit(&page), Indent + 154, 24, 80, ComboHeight);
  edtQuoteChars->SetName("edtQuoteChars");
  edtQuoteChars->SetText(">");
  label->SetFocusControl(edtQuoteChars);
}

void TfrmVantry::CreateButtons() {
  int left = DesignClientWidth - Margin - 3 * ButtonWidth - 2 * 6;
  const auto button = [this, &left](const char* name, const char* caption) {
    auto* created = Place(this, new TButton(this), left, ButtonsTop, ButtonWidth, ButtonHeight);
    created->SetName(name);
    created->SetCaption(caption);
    left += ButtonWidth + 6;
    return created;
  };
  bbtnOK = button("bbtnOK", "&OK");
  bbtnOK->SetDefault(true);
  bbtnOK->OnClick = [this](TObject*) {
    SaveSettings();
    SetModalResult(mrOk);
  };
  bbtnCancel = button("bbtnCancel", "Cancel");
  bbtnCancel->Cancel = true;
  bbtnCancel->OnClick = [this](TObject*) {
    LoadSettings();
    SetModalResult(mrCancel);
  };
  bbtnHelp = button("bbtnHelp", "&Help");
  bbtnHelp->OnClick = [](TObject*) { Application.HelpContext(OptionsHelpContext); };
}

void TfrmVantry::CreateTrayIcon() {
  SysTrayIcon95 = new TSysTrayIcon95(this);
  SysTrayIcon95->SetName("SysTrayIcon95");
  HINSTANCE instance = GetModuleHandleA(nullptr);
  SysTrayIcon95->Icon().LoadFromResource(instance, ProgramIconName, 16);
  SysTrayIcon95->DisabledIcon().LoadFromResource(instance, IdleIconName, 16);
  Application.Icon().LoadFromResource(instance, ProgramIconName);
  SysTrayIcon95->Options = toMinimizeToTray | toCloseFormsOnHideApp | toHideTaskBarIconOnShowApp;
  SysTrayIcon95->Animation().Options = aoIconsInExe;
  SysTrayIcon95->Animation().SetIcons({"ONE", "TWO", "THREE"});
  SysTrayIcon95->Animation().SetInterval(AnimationIntervalMs);
  SysTrayIcon95->SetPopupMenu(pmtMain);
  SysTrayIcon95->SetHint(DisplayName);
  SysTrayIcon95->AutoPopup = true;
  SysTrayIcon95->SetState(tsDisabled);
  SysTrayIcon95->OnClick = [this](TObject*) { TrayClicked(false); };
  SysTrayIcon95->OnDblClick = [this](TObject*) { TrayClicked(true); };
}

void TfrmVantry::DoShow() {
  TForm::DoShow();
  InitLanguage(siLangDispatcher, LanguageComboBox, nullptr, nullptr, nullptr);
  SetForegroundWindow(Handle());
  const TFlagScope loading(LoadingSettings_);
  chkAutoRun->SetChecked(IsAutoRunSet());
  ShowMouseActions();
}

LRESULT TfrmVantry::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HOTKEY_ACTION:
      Application.Guard([&] { HotKeyAction(lParam); });
      return 0;
    case WM_QUERYENDSESSION:
      TForm::WndProc(message, wParam, lParam);
      return 1;
    default:
      return TForm::WndProc(message, wParam, lParam);
  }
}
