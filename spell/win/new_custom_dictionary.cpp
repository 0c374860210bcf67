#include "spell/win/new_custom_dictionary.h"

#include "spell/configuration_dialog_ctrl.h"
#include "spell/win/spell_form_layout.h"
#include "spell/win/verba_spell3.h"

TNewCustomDictionary::TNewCustomDictionary(TComponent* AOwner) : TForm(AOwner) {
  SetUpSpellForm(*this, "NewCustomDictionary", 231, 102);
  Position = poOwnerFormCenter;
  EditLabel = PlaceCaptioned<TLabel>(this, this, "EditLabel", 8, 16, 200, 13);
  NameEdit = PlaceControl<TEdit>(this, this, "NameEdit", 8, 40, 217, 21);
  OKButton = PlaceCaptioned<TButton>(this, this, "OKButton", 70, 72, 75, 23);
  CancelButton = PlaceCaptioned<TButton>(this, this, "CancelButton", 150, 72, 75, 23);
  EditLabel->SetFocusControl(NameEdit);
  OKButton->SetDefault(true);
  OKButton->ModalResult = mrOk;
  CancelButton->Cancel = true;
  CancelButton->ModalResult = mrCancel;
  SetActiveControl(NameEdit);
  DialogControl = new TConfigurationDialogCtrl(this);
  DialogControl->SetName("DialogControl");
  DialogControl->OnConfigurationAvailable = [this](TObject*) {
    SetCaption(DialogControl->GetString(stNewDictionaryCaption));
    EditLabel->SetCaption(DialogControl->GetString(stNewDictionaryPrompt));
    OKButton->SetCaption(DialogControl->GetString(stOK));
    CancelButton->SetCaption(DialogControl->GetString(stCancel));
    if (auto* spell = dynamic_cast<TVerbaSpell3*>(DialogControl->SpellComponent))
      spell->ApplyUIFonts(this, false);
  };
}
