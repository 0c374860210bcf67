#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "apps/tray/sa_sys_hot_key.h"
#include "apps/tray/sys_tray_icon95.h"
#include "apps/tray/vantry_settings.h"
#include "common/win/cx_bv_label.h"
#include "win/button.h"
#include "win/combo_box.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/label.h"
#include "win/lang/lang_dispatcher.h"
#include "win/lang/lang_translator.h"
#include "win/notebook.h"
#include "win/panel.h"
#include "win/popup_menu.h"
#include "win/tree_view.h"

class TManagedDefinitions;
class TManagedThesaurus;
class TZephSpell;

// The controls of one action's hot key on the options window: the four modifiers, the key and a note that
// shows when the system refused the combination.
struct THotKeyControls {
  TCheckBox* Ctrl = nullptr;
  TCheckBox* Alt = nullptr;
  TCheckBox* Shift = nullptr;
  TCheckBox* Win = nullptr;
  TComboBox* Key = nullptr;
  TLabel* Refused = nullptr;
};

// The tray program's main window. It never shows at start: it holds the tray icon with its menu, the system
// hot keys and the word-tool actions they start, and it is the options window that the menu's "&Options"
// shows modally.
class TfrmVantry : public TForm {
 public:
  static constexpr int DesignClientWidth = 545;
  static constexpr int DesignClientHeight = 384;
  static constexpr int OptionsHelpContext = 100;
  static constexpr int MenuHelpContext = 130;
  // Posted to the main window by a hot key while the program is idle; lParam is the list index.
  static constexpr UINT WM_HOTKEY_ACTION = WM_USER + 1;
  static constexpr int PageCount = 9;

  explicit TfrmVantry(TComponent* owner);
  ~TfrmVantry() override;

  // Reads the settings (writing the missing defaults) into the window and registers the hot keys. Nothing is
  // connected or written beyond the defaults: the check boxes' clicks do not run.
  void LoadSettings();
  // Registers the hot keys of the edition from the edited records; notes those the system refused and answers
  // whether there was any.
  bool RegisterHotKeys();
  // The list index of an action's hot key, -1 when it has none.
  int HotKeyId(TVantryAction action) const { return HotKeyIds_[ActionSlot(action)]; }
  const TVantrySettings& Settings() const { return Settings_; }
  // The holders of the look-ups' data, which keep it for the stay-resident minutes stored when the
  // program started, before the program wrote its own default there.
  TManagedThesaurus& ManagedThesaurus() { return *ManagedThesaurus_; }
  TManagedDefinitions& ManagedDefinitions() { return *ManagedDefinitions_; }

  // Shows the options window modally; the tray menu stays closed meanwhile.
  void ShowOptions();
  // The application's help handler (F1 in any of the program's windows): the topic is shown from the
  // help file beside the program.
  static bool AppHelp(int context);
  // The window's OnClose: the help window the program opened closes with it.
  static void FormClose();

  // While an action runs the tray icon is busy (tray_busy_guard.h): hot keys, clicks and the menu wait for
  // idle. An action without a routine in this program is not offered.
  static bool HasRoutine(TVantryAction action);
  void RunAction(TVantryAction action);
  void RunMouseAction(TmoTypes type);

  // The word tools. Spelling goes through the library's COM class; a missing library raises
  // EFileNotFound naming it, any other failure of the library its own message.
  void SpellAppAction();
  void SpellAppAllAction();
  void SpellClipboard();
  void InstantSpellAction();
  void ThesClipboard();
  void ThesAppAction();
  void DefinitionsClipboard();
  void DefAppAction();
  void StartEditor();

  TSysTrayIcon95* SysTrayIcon95;
  TSaSysHotKey* SaSysHotKey1;
  TPopupMenu* pmtMain;
  TLangDispatcher* siLangDispatcher;
  TLangTranslator* siLang1;

  TTreeView* tvNav;
  TPanel* pnlCaption;
  TNotebook* nbkPages;
  TCheckBox* chkAutoRun;
  TCheckBox* chkSilentSpellMode;
  TCheckBox* chkActiveSpellModeClip;
  TComboBox* LanguageComboBox;
  std::array<THotKeyControls, VantryActionCount> HotKeyControls;
  TComboBox* cboSingle;
  TComboBox* cboDouble;
  TEdit* edtQuoteChars;
  TButton* bbtnOK;
  TButton* bbtnCancel;
  TButton* bbtnHelp;

  // The tray menu's items that a test or the edition reaches.
  TMenuItem* pmtSpellClip;
  TMenuItem* pmtThesaurusClip;
  TMenuItem* pmtDefinitionsClip;
  TMenuItem* pmtInstantSpellLine;
  TMenuItem* pmtInstantSpell;
  TMenuItem* pmtEditorLine;
  TMenuItem* pmtEditor;
  TMenuItem* pmtPreferences;
  TMenuItem* pmtSpellOptions;
  TMenuItem* pmtEditCustDict;
  TMenuItem* pmtAbout;
  TMenuItem* pmtExit;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DoShow() override;

 private:
  // frm_vantry.cpp: the window's controls.
  void CreateControls();
  void CreateGeneralPage(TPage& page);
  void CreateHotkeysPage(TPage& page);
  void CreateActionGroup(int pageIndex, TVantryAction action, int top, const std::string& heading,
                         const std::string& label);
  void CreateMousePage(TPage& page);
  void CreateCharacterPage(TPage& page);
  void CreateButtons();
  void CreateTrayIcon();
  // frm_vantry_texts.cpp: the texts in every language.
  void CreateTranslations();
  // frm_vantry_menu.cpp: the tray menu and its commands.
  void CreateTrayMenu();
  void ShowEditionMenuItems();
  void ShowAbout();
  void OpenWebSite();
  // frm_vantry_settings.cpp: what the window shows and stores.
  void BuildOptionsTree();
  void FillClickCombos();
  void ShowPage(TTreeNode* node);
  void ShowMouseActions();
  void ShowHotKey(TVantryAction action);
  void HotKeyEdited(TVantryAction action);
  // Notes the combinations the system refused beside them; whether there was any.
  bool ShowRefusedHotKeys();
  // Registers and stores what the window shows; false when the system refused a hot key.
  bool SaveSettings();
  void AutoRunClicked();
  // frm_vantry_spelling.cpp: the connection to the spell library.
  TZephSpell& ConnectZephSpell();
  void CleanUpZephSpell();
  void SetVantryEnvironment();
  void SpellThroughLibrary(void (TZephSpell::*call)());
  void OpenLibraryDialog(void (TZephSpell::*dialog)());
  void SilentSpellModeClicked();
  // frm_vantry_actions.cpp
  using TWordChooser = std::function<std::optional<std::string>(const std::string& word)>;
  void ReplaceSelectionInFront(const TWordChooser& choose);
  void HotKeyAction(LPARAM index);
  void TrayClicked(bool twice);

  TVantrySettings Settings_;
  std::array<int, VantryActionCount> HotKeyIds_{};
  std::array<TTreeNode*, PageCount> PageNodes_{};
  std::array<int, VantryActionCount> ActionPages_{};
  std::array<std::string, PageCount> PageCaptions_;
  std::array<std::string, MouseActionCount> ClickCaptions_;
  bool LoadingSettings_ = false;
  // Beside a hot key the system refused, in the interface language.
  std::string RefusedNote_;
  std::unique_ptr<TManagedThesaurus> ManagedThesaurus_;
  std::unique_ptr<TManagedDefinitions> ManagedDefinitions_;
  std::unique_ptr<TZephSpell> ZephSpell_;
};
