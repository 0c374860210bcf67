#include "spell/win/verba_spell3.h"

#include <memory>

#include "spell/configuration_dialog_ctrl.h"
#include "spell/win/custom_dictionaries_dialog.h"
#include "spell/win/custom_dictionary_edit_dialog.h"
#include "spell/win/dictionary_code_page.h"
#include "spell/win/lexivet_config_dialog.h"
#include "spell/win/spell_dialog.h"
#include "win/application.h"
#include "win/button.h"
#include "win/combo_box.h"
#include "win/edit.h"
#include "win/group_box.h"
#include "win/label.h"
#include "win/list_box.h"
#include "win/list_view.h"
#include "win/page_control.h"
#include "win/shell.h"
#include "win/windows_shell_api.h"

namespace {

// The nearest form among Component and its owners.
TCustomForm* FormOf(TComponent* Component) {
  for (TComponent* c = Component; c != nullptr; c = c->Owner())
    if (auto* form = dynamic_cast<TCustomForm*>(c)) return form;
  return nullptr;
}

// Dialogs stay above the form they serve.
void KeepAboveOwnerForm(TCustomForm& Dialog, TComponent* Owner) {
  if (TCustomForm* over = FormOf(Owner); over != nullptr && over != &Dialog)
    Dialog.SetOwnerWindow(over->Handle());
}

bool TakesTextFont(const TControl* Control) {
  return dynamic_cast<const TListView*>(Control) || dynamic_cast<const TListBox*>(Control) ||
         dynamic_cast<const TCustomEdit*>(Control) || dynamic_cast<const TComboBox*>(Control);
}

bool TakesControlsFont(const TControl* Control) {
  return dynamic_cast<const TCustomLabel*>(Control) || dynamic_cast<const TButton*>(Control) ||
         dynamic_cast<const TCheckBox*>(Control) || dynamic_cast<const TGroupBox*>(Control) ||
         dynamic_cast<const TPageControl*>(Control);
}

}  // namespace

TVerbaSpell3::TVerbaSpell3(TComponent* AOwner) : TVerbaSpell3Base(AOwner) {
  UIType = TSpellUI::suiDialog;
}

TVerbaSpell3::~TVerbaSpell3() {
  // A check waiting at a dialog of this component cannot go on without it.
  if (Checking()) StopCheck(true);
}

void TVerbaSpell3::Notification(TComponent* Component, TOperation Operation) {
  // A spelling form the program supplied may be freed by the program while a check waits; the
  // wait then ends as cancelled instead of talking to a freed form.
  if (Operation == TOperation::opRemove && Component != nullptr && Component == SpellDialogForm) {
    SpellDialogForm = nullptr;
    DialogCtrl_ = nullptr;
    Hooked_ = false;
    DialogShown = false;
  }
  TVerbaSpell3Base::Notification(Component, Operation);
}

TCustomForm* TVerbaSpell3::SpellDialog() const {
  return dynamic_cast<TCustomForm*>(SpellDialogForm);
}

TConfigurationDialogCtrl* TVerbaSpell3::BindDialogCtrl(TComponent* Form, TCustomDictionary* Dictionary) {
  TConfigurationDialogCtrl* ctrl = FindDialogCtrl(Form);
  if (ctrl == nullptr) return nullptr;
  ctrl->Bind(this);
  ctrl->SetCustomDictionary(Dictionary);
  return ctrl;
}

void TVerbaSpell3::CreateSpellDialog() {
  auto* form = new TSpellDialog(this);
  form->SetTextCodePage(LanguageCodePage(UILanguage));
  form->SetWordCodePage(DictionaryCodePage(*this));
  KeepAboveOwnerForm(*form, Owner());
  ApplyUIFonts(form, true);
  SpellDialogForm = form;
}

void TVerbaSpell3::PromptCurrentWord() {
  // The form hears of the word before the program does, so the program's handler sees the dialog
  // already filled in.
  PromoteBestMainDictionary();
  if (DialogCtrl_ != nullptr && DialogCtrl_->OnPromptWord)
    DialogCtrl_->OnPromptWord(this, CurrentWord(), RepeatedPrompt());
  TVerbaSpell3Base::PromptCurrentWord();
}

std::int32_t TVerbaSpell3::LivePopupMenu(TComponent* Owner, TSpellPopupOptions Options, std::int32_t X,
                                         std::int32_t Y, std::string& Word) {
  MenuPresenter_.TextCodePage = LanguageCodePage(UILanguage);
  MenuPresenter_.WordCodePage = DictionaryCodePage(*this);
  return RunLivePopupMenu(*this, MenuPresenter_, PopupBusy, Owner, Options, X, Y, Word);
}

void TVerbaSpell3::ApplyUIFonts(TComponent* Form, bool UseTextFont) {
  if (Form == nullptr || !UILanguageUseFonts) return;
  for (int i = 0; i < Form->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(Form->Components(i));
    if (control == nullptr) continue;
    if (TakesTextFont(control)) {
      control->SetFont(UseTextFont ? UILanguageFontText : UILanguageFontControls);
    } else if (TakesControlsFont(control)) {
      control->SetFont(UILanguageFontControls);
    }
  }
}

template <class TDialog>
void TVerbaSpell3::ShowModalDialog(TComponent* AOwner, TCustomDictionary* Dictionary, bool UseTextFont,
                                   std::int32_t HelpContext) {
  // Owned by AOwner as the caller asked, and freed here on every way out.
  std::unique_ptr<TDialog> form(new TDialog(AOwner));
  // The component's texts are in the code page of its own language, whatever the program's is.
  form->SetTextCodePage(LanguageCodePage(UILanguage));
  KeepAboveOwnerForm(*form, AOwner);
  ApplyUIFonts(form.get(), UseTextFont);
  BindDialogCtrl(form.get(), Dictionary);
  form->HelpFile = HelpFile;
  form->HelpContext = HelpContext;
  form->ShowModal();
}

void TVerbaSpell3::ShowConfigDialog(TComponent* AOwner) {
  TVerbaSpell3Base::ShowConfigDialog(AOwner);
  if (!OnShowConfigDialog) ShowModalDialog<TLexivetConfigDialog>(AOwner, nullptr, false, HelpCtxConfigDialog);
}

void TVerbaSpell3::ShowCustomDictionariesDialog(TComponent* AOwner) {
  TVerbaSpell3Base::ShowCustomDictionariesDialog(AOwner);
  if (!OnShowCustomDictionariesDialog)
    ShowModalDialog<TCustomDictionariesDialog>(AOwner, nullptr, false, HelpCtxDictionariesDialog);
}

void TVerbaSpell3::ShowEditCustomDictionaryDialog(TComponent* AOwner, TCustomDictionary* Dictionary) {
  TVerbaSpell3Base::ShowEditCustomDictionaryDialog(AOwner, Dictionary);
  if (!OnShowEditCustomDictionaryDialog)
    ShowModalDialog<TCustomDictionaryEditDialog>(AOwner, Dictionary, true, HelpCtxDictionaryEditDialog);
}

void TVerbaSpell3::ShowAddDictionaryDir(TComponent* AOwner) {
  TVerbaSpell3Base::ShowAddDictionaryDir(AOwner);
  if (OnShowAddDictionaryDir) return;
  HWND parent = Application.Handle();
  if (auto* control = dynamic_cast<TWinControl*>(AOwner ? AOwner->Owner() : nullptr))
    parent = control->Handle();
  const auto folder =
      BrowseForFolder(parent, GetString(stChooseFolderTitle), BIF_RETURNONLYFSDIRS | BIF_EDITBOX);
  if (folder) ConfigData().NewPaths().Add(*folder);
}
