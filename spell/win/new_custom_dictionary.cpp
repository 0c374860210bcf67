#include "spell/win/new_custom_dictionary.h"

#include "spell/configuration_dialog_ctrl.h"
#include "spell/win/spell_form_layout.h"
#include "spell/win/verba_spell3.h"

TNewCustomDictionary::TNewCustomDictionary(TComponent* AOwner) : TForm(AOwner) {
  SetUpSpellForm(*this, "NewCustomDictionary", 231, 102);
  Position = poOwnerFormCenter;
  EditLabel = PlaceWrapped(this, this, "EditLabel", 8, 16, 217);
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
    FitCaptions();
  };
}

void TNewCustomDictionary::FitCaptions() {
  const int wider = TitleOverflow(*this);
  SetClientWidth(ClientWidth() + wider);
  EditLabel->SetWidth(EditLabel->Width() + wider);
  NameEdit->SetWidth(NameEdit->Width() + wider);
  // The buttons keep to the right edge, side by side.
  const int width = ButtonWidthFor({OKButton, CancelButton}, ButtonWidth);
  const int right = NameEdit->Left() + NameEdit->Width();
  CancelButton->SetBounds(right - width, CancelButton->Top(), width, CancelButton->Height());
  OKButton->SetBounds(right - 2 * width - ButtonGap, OKButton->Top(), width, OKButton->Height());
  // A prompt that wraps moves the name and the buttons down.
  SetClientHeight(ClientHeight() + PushBelow(*EditLabel, {NameEdit, OKButton, CancelButton}, PromptGap));
}
