#include "spell/win/new_custom_dictionary.h"

#include "spell/win/configuration_dialog_ctrl.h"
#include "spell/win/spell_form_layout.h"
#include "spell/win/verba_spell3.h"

namespace {

constexpr TSpellLanguageString kCaption = 17;
constexpr TSpellLanguageString kEditLabel = 45;
constexpr TSpellLanguageString kOK = 44;
constexpr TSpellLanguageString kCancel = 31;

}  // namespace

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
    SetCaption(DialogControl->GetString(kCaption));
    EditLabel->SetCaption(DialogControl->GetString(kEditLabel));
    OKButton->SetCaption(DialogControl->GetString(kOK));
    CancelButton->SetCaption(DialogControl->GetString(kCancel));
    if (auto* spell = dynamic_cast<TVerbaSpell3*>(DialogControl->SpellComponent))
      spell->ApplyUIFonts(this, false);
  };
}
