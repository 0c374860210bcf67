#pragma once

#include <cstdint>
#include <string>

#include "spell/live_popup_menu.h"
#include "spell/verba_spell3_base.h"
#include "spell/win/live_menu_popup.h"
#include "win/form.h"
#include "win/window_hook.h"

class TConfigurationDialogCtrl;

// The spelling component with its dialog forms: the spelling dialog beside the doubtful word
// (modal or not), the options dialog, the custom dictionaries dialogs, the custom dictionary edit
// dialog and the shell's folder browser, with the texts of the component's interface language and,
// when asked, two fonts of the program's choice. A program may still supply its own spelling form
// through OnCreateSpellDialog; it is then positioned, shown and prompted the same way when it
// carries a TConfigurationDialogCtrl.
class TVerbaSpell3 : public TVerbaSpell3Base {
 public:
  explicit TVerbaSpell3(TComponent* AOwner = nullptr);
  ~TVerbaSpell3() override;

  TFont UILanguageFontControls;
  TFont UILanguageFontText;
  bool UILanguageUseFonts = false;

  // The controller bound on the spelling form, while one is.
  TConfigurationDialogCtrl* DialogCtrl() const { return DialogCtrl_; }
  TCustomForm* SpellDialog() const;

  // Binds the first controller Form owns to this component and hands it Dictionary.
  virtual TConfigurationDialogCtrl* BindDialogCtrl(TComponent* Form, TCustomDictionary* Dictionary);
  virtual void PositionSpellDialog();
  virtual void PlaceDialogAtSelection(bool AlignLeft, bool Below);
  virtual void PlaceDialogAvoidingControl();
  virtual void AvoidSelection();
  // The spelling form's OnShow, OnDeactivate and OnActivate while the component hooks them.
  virtual void SpellDialogShown(TObject* Sender);
  virtual void SpellDialogDeactivated(TObject* Sender);
  virtual void SpellDialogActivated(TObject* Sender);
  // Shows the menu of suggestions for Word at the screen point; see RunLivePopupMenu.
  virtual std::int32_t LivePopupMenu(TComponent* Owner, TSpellPopupOptions Options, std::int32_t X,
                                     std::int32_t Y, std::string& Word);
  // Puts the two fonts on the controls Form owns: UILanguageFontText on the lists and fields when
  // UseTextFont, UILanguageFontControls everywhere else.
  virtual void ApplyUIFonts(TComponent* Form, bool UseTextFont);

  void CreateSpellDialog() override;
  void ShowSpellDialog() override;
  void CloseSpellDialog() override;
  void PromptCurrentWord() override;
  // The dialog about to close goes once the end message shows over it.
  void ShowEndMessage() override;
  void ShowConfigDialog(TComponent* AOwner) override;
  void ShowCustomDictionariesDialog(TComponent* AOwner) override;
  void ShowEditCustomDictionaryDialog(TComponent* AOwner, TCustomDictionary* Dictionary) override;
  void ShowAddDictionaryDir(TComponent* AOwner) override;

  bool PopupBusy = false;

 protected:
  void Notification(TComponent* Component, TOperation Operation) override;

 private:
  template <class TDialog>
  void ShowModalDialog(TComponent* AOwner, TCustomDictionary* Dictionary, bool UseTextFont,
                       std::int32_t HelpContext);
  void HookSpellDialog(TCustomForm& Form);
  void UnhookSpellDialog(TCustomForm& Form);
  void WatchCheckedWindow();
  void StopWatching();
  void CancelFromHook();
  bool FormRect(TScreenRect& R) const;
  void MoveDialog(std::int32_t Left, std::int32_t Top);

  TConfigurationDialogCtrl* DialogCtrl_ = nullptr;
  TNotifyEvent SavedOnShow_;
  TNotifyEvent SavedOnActivate_;
  TNotifyEvent SavedOnDeactivate_;
  bool Hooked_ = false;
  // The checked control and its top-level window, watched while a check waits at the dialog: the
  // control going away, or its window being closed, ends the check as cancelled.
  TWindowHook ControlHook_;
  TWindowHook WindowHook_;
  // A hook's handler is running: its hook is removed later, not from under it.
  bool InHook_ = false;
  TWinLiveMenuPresenter MenuPresenter_;
};
