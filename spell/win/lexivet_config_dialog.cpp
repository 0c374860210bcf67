#include "spell/win/lexivet_config_dialog.h"

#include <algorithm>

#include "base/scoped_value.h"
#include "base/string_list.h"
#include "spell/configuration_dialog_ctrl.h"
#include "spell/main_dictionary.h"
#include "spell/verba_config.h"
#include "spell/win/spell_form_layout.h"

namespace {

using Cmd = TSpellDialogCommand;

constexpr int kOptionCount = 14;
constexpr const char* kUnreadableTitle = "???";
// Beyond this many items the list shows a vertical scroll bar.
constexpr int kItemsWithoutScrollBar = 4;
// The folder browser runs after the check-box notice that asked for it has been handled.
constexpr UINT kLocateMessage = WM_APP + 0x51;

// An item remembers in its data whether it was checked when last seen.
bool Remembered(const TListItem& Item) {
  return Item.Data != nullptr;
}
void Remember(TListItem& Item, bool Checked) {
  Item.Data = reinterpret_cast<void*>(static_cast<std::intptr_t>(Checked));
}

}  // namespace

TLexivetConfigDialog::TLexivetConfigDialog(TComponent* AOwner) : TForm(AOwner) {
  SetUpSpellForm(*this, "LexivetConfigDialog", 320, 397);
  Position = poOwnerFormCenter;
  OptionsGroup = PlaceCaptioned<TGroupBox>(this, this, "OptionsGroup", 8, 8, 305, 185);
  OptionsGroup->SetAnchors(akLeft | akTop | akRight | akBottom);
  for (int n = 0; n < OptionBoxes; ++n) {
    const std::string name = "Option" + std::to_string(n + 1);
    Options[n] = PlaceCaptioned<TCheckBox>(this, OptionsGroup, name.c_str(), 8, 16 + OptionPitch * n, 289,
                                           OptionPitch);
    Options[n]->OnClick = [this, box = Options[n]](TObject*) { OptionClicked(*box); };
  }
  DictionariesGroup = PlaceCaptioned<TGroupBox>(this, this, "DictionariesGroup", 8, 200, 305, 161);
  DictionariesGroup->SetAnchors(akLeft | akRight | akBottom);
  MainDictionaries = PlaceControl<TListView>(this, DictionariesGroup, "MainDictionaries", 8, 16, 289, 97);
  MainDictionaries->SetAnchors(akLeft | akTop | akRight | akBottom);
  MainDictionaries->SetViewStyle(vsReport);
  MainDictionaries->SetCheckboxes(true);
  MainDictionaries->SetReadOnly(true);
  MainDictionaries->SetRowSelect(true);
  MainDictionaries->SetColumnClick(false);
  MainDictionaries->SetHotTrackStyles(htHandPoint | htUnderlineHot);
  MainDictionaries->AddColumn();
  MainDictionaries->AddColumn();
  CustomLabel = PlaceCaptioned<TLabel>(this, DictionariesGroup, "CustomLabel", 8, 117, 90, 13);
  CustomCombo = PlaceControl<TComboBox>(this, DictionariesGroup, "CustomCombo", 8, 132, 169, 21);
  CustomCombo->SetStyle(csDropDownList);
  CustomLabel->SetFocusControl(CustomCombo);
  DictionariesButton =
      PlaceCaptioned<TButton>(this, DictionariesGroup, "DictionariesButton", 192, 130, 105, 23);
  HelpButton = PlaceCaptioned<TButton>(this, this, "HelpButton", 157, 368, 75, 23);
  OK = PlaceCaptioned<TButton>(this, this, "OK", 238, 368, 75, 23);
  for (TButton* button : {HelpButton, OK}) button->SetAnchors(akRight | akBottom);
  OK->SetDefault(true);
  // Every change is written as it is made, so Escape closes the dialog as OK does; nothing is left
  // to cancel.
  OK->Cancel = true;
  OK->ModalResult = mrOk;
  DialogControl = new TConfigurationDialogCtrl(this);
  DialogControl->SetName("DialogControl");

  DialogControl->OnConfigurationAvailable = [this](TObject*) { ConfigurationAvailable(); };
  MainDictionaries->OnChange = [this](TObject*, TListItem* item, TItemChange change) {
    if (change == ctState && item != nullptr) MainItemChanged(*item);
  };
  MainDictionaries->OnClick = [this](TObject*) { ToggleClickedLabel(); };
  MainDictionaries->OnSelectItem = [](TObject*, TListItem* item, bool selected) {
    if (selected && item != nullptr) item->SetFocused(false);
  };
  CustomCombo->OnChange = [this](TObject*) {
    const int index = CustomCombo->ItemIndex();
    if (index >= 0 && DialogControl->Configuration != nullptr)
      DialogControl->Configuration->SetActiveCustom(CustomCombo->Items().Get(index));
  };
  DictionariesButton->OnClick = [this](TObject*) {
    DialogControl->ShowCustomDictionariesDialog();
    FillCustomCombo();
  };
  HelpButton->OnClick = [this](TObject*) { DialogControl->HelpConfigDialog(); };
  OnShow = [this](TObject*) { SizeColumns(); };
}

void TLexivetConfigDialog::ConfigurationAvailable() {
  TConfigurationDialogCtrl& ctrl = *DialogControl;
  SetCaption(ctrl.GetString(stOptionsCaption));
  OptionsGroup->SetCaption(ctrl.GetString(stOptionsGroup));
  DictionariesGroup->SetCaption(ctrl.GetString(stDictionariesGroup));
  MainDictionaries->Column(0).SetCaption(ctrl.GetString(stNameColumn));
  MainDictionaries->Column(1).SetCaption(ctrl.GetString(stFileNameColumn));
  CustomLabel->SetCaption(ctrl.GetString(stCustomDictionaryLabel));
  DictionariesButton->SetCaption(ctrl.GetString(stDictionariesButton));
  HelpButton->SetCaption(ctrl.GetString(stHelp));
  OK->SetCaption(ctrl.GetString(stOK));

  const TSpellDialogCommands visible = ctrl.CommandsVisible(), enabled = ctrl.CommandsEnabled();
  const std::pair<std::vector<TControl*>, Cmd> switches[] = {
      {{DictionariesButton}, Cmd::sdcCustomDictionaries},
      {{CustomCombo, CustomLabel}, Cmd::sdcCustomDictionary},
      {{OK}, Cmd::sdcConfigOK},
      {{HelpButton}, Cmd::sdcHelp}};
  for (const auto& [controls, command] : switches) {
    for (TControl* control : controls) {
      control->SetVisible(visible.Has(command));
      control->SetEnabled(enabled.Has(command));
    }
  }
  if (!DictionariesButton->Visible() && !CustomCombo->Visible())
    MainDictionaries->SetHeight(DictionariesButton->Top() + DictionariesButton->Height() -
                                MainDictionaries->Top());
  if (!OK->Visible() && !HelpButton->Visible())
    DictionariesGroup->SetHeight(OK->Top() + OK->Height() - DictionariesGroup->Top());

  FillMainDictionaries();
  FillCustomCombo();
  FillOptions();
  FitCaptions();
  // From now on a change of the form's height goes to the dictionary list.
  OptionsGroup->SetAnchors(akLeft | akTop | akRight);
  DictionariesGroup->SetAnchors(akLeft | akTop | akRight | akBottom);
}

void TLexivetConfigDialog::FitCaptions() {
  // The groups, the list and the buttons at the bottom follow the form's width through their
  // anchors; the boxes and the custom dictionary row move with it here.
  const int wider = CheckBoxWidthFor(Options, Options[0]->Width()) - Options[0]->Width();
  SetClientWidth(ClientWidth() + wider);
  for (TCheckBox* box : Options) box->SetWidth(box->Width() + wider);
  const int buttonRight = DictionariesButton->Left() + DictionariesButton->Width() + wider;
  const int buttonWidth = ButtonWidthFor({DictionariesButton}, DictionariesButton->Width());
  DictionariesButton->SetBounds(buttonRight - buttonWidth, DictionariesButton->Top(), buttonWidth,
                                DictionariesButton->Height());
  CustomCombo->SetWidth(std::min(CustomCombo->Width() + wider,
                                 DictionariesButton->Left() - ComboButtonGap - CustomCombo->Left()));
}

void TLexivetConfigDialog::FillOptions() {
  TScopedValue<bool> filling(Filling_, true);
  const TSpellOptions stored =
      DialogControl->Configuration ? DialogControl->Configuration->GetOptions() : TSpellOptions();
  int used = 0;
  for (int i = 0; i < kOptionCount && used < OptionBoxes; ++i) {
    const auto option = static_cast<TSpellOption>(i);
    if (!DialogControl->AvailableOptions.Has(option)) continue;
    TCheckBox& box = *Options[used++];
    box.Tag = i;
    box.SetCaption(DialogControl->GetOptionText(option));
    box.SetChecked(stored.Has(option));
  }
  for (int n = used; n < OptionBoxes; ++n) {
    Options[n]->Hide();
    SetClientHeight(ClientHeight() - OptionPitch);
  }
}

void TLexivetConfigDialog::OptionClicked(TCheckBox& Box) {
  TVerbaConfig* config = DialogControl->Configuration;
  if (Filling_ || config == nullptr) return;
  TSpellOptions options = config->GetOptions();
  const auto option = static_cast<TSpellOption>(Box.Tag);
  if (options.Has(option) == Box.Checked()) return;
  options.Set(option, Box.Checked());
  config->SetOptions(options);
}

void TLexivetConfigDialog::FillMainDictionaries() {
  const TStrings& files = DialogControl->MainDictionaryFiles();
  TVerbaConfig* config = DialogControl->Configuration;
  if (config == nullptr) return;
  TScopedValue<bool> filling(Filling_, true);
  // A copy: opening a dictionary below may refresh the component's listing.
  TStringList names;
  names.Assign(files);
  MainDictionaries->BeginUpdate();
  MainDictionaries->ClearItems();
  for (int i = 0; i < names.Count(); ++i) {
    const std::string name = names.Get(i);
    const auto dictionary = DialogControl->OpenMainDictionary(name);
    TListItem* item = MainDictionaries->AddItem();
    item->SetCaption(dictionary ? dictionary->Title() : kUnreadableTitle);
    item->SubItems().Add(name);
    const bool checked = config->MainDictionaries().IndexOf(name) >= 0;
    Remember(*item, checked);
    item->SetChecked(checked);
  }
  if (DialogControl->CommandsVisible().Has(Cmd::sdcMainDictFolderBrowse)) {
    TListItem* item = MainDictionaries->AddItem();
    item->SetCaption(DialogControl->GetString(stLocateDictionaries));
    item->SubItems().Add("");
    Remember(*item, false);
    item->SetChecked(false);
  }
  MainDictionaries->EndUpdate();
  SizeColumns();
}

void TLexivetConfigDialog::SizeColumns() {
  if (MainDictionaries->ColumnCount() < 2) return;
  FitColumnToItems(MainDictionaries->Column(0), 0);
  int width = MainDictionaries->Width() - MainDictionaries->Column(0).Width() - 4;
  if (MainDictionaries->ItemCount() > kItemsWithoutScrollBar) width -= GetSystemMetrics(SM_CXVSCROLL);
  FitColumnToItems(MainDictionaries->Column(1), width);
}

void TLexivetConfigDialog::FillCustomCombo() {
  TVerbaConfig* config = DialogControl->Configuration;
  if (config == nullptr) return;
  TStringList names;
  names.Assign(DialogControl->CustomDictionaryFiles());
  CustomCombo->Clear();
  for (int i = 0; i < names.Count(); ++i) CustomCombo->Items().Add(names.Get(i));
  const std::string active = config->GetActiveCustom();
  CustomCombo->SetItemIndex(active.empty() ? -1 : names.IndexOf(active));
}

bool TLexivetConfigDialog::IsLocateItem(const TListItem& Item) {
  return DialogControl->CommandsVisible().Has(Cmd::sdcMainDictFolderBrowse) &&
         Item.Index() == MainDictionaries->ItemCount() - 1;
}

void TLexivetConfigDialog::MainItemChanged(TListItem& Item) {
  TVerbaConfig* config = DialogControl->Configuration;
  const bool checked = Item.Checked();
  if (Filling_ || config == nullptr || checked == Remembered(Item)) return;
  if (IsLocateItem(Item)) {
    if (!checked) return;
    Item.SetChecked(false);
    PostMessageA(Handle(), kLocateMessage, 0, 0);
    return;
  }
  Remember(Item, checked);
  const std::string name = Item.SubItems().Get(0);
  TStringList& stored = config->MainDictionaries();
  const int index = stored.IndexOf(name);
  if (checked && index < 0) stored.Add(name);
  if (!checked && index >= 0) stored.Delete(index);
}

void TLexivetConfigDialog::ToggleClickedLabel() {
  const DWORD at = GetMessagePos();
  POINT p{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  ::ScreenToClient(MainDictionaries->Handle(), &p);
  TListItem* item = MainDictionaries->GetItemAt(p.x, p.y);
  if (item != nullptr && p.x >= item->DisplayRect(drLabel).Left) item->SetChecked(!item->Checked());
}

LRESULT TLexivetConfigDialog::WndProc(UINT Message, WPARAM wParam, LPARAM lParam) {
  if (Message != kLocateMessage) return TForm::WndProc(Message, wParam, lParam);
  DialogControl->ShowAddDictionaryDir();
  FillMainDictionaries();
  return 0;
}
