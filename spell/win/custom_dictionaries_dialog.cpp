#include "spell/win/custom_dictionaries_dialog.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/file_name.h"
#include "base/scoped_value.h"
#include "base/string_list.h"
#include "spell/configuration_dialog_ctrl.h"
#include "spell/custom_dictionary.h"
#include "spell/verba_config.h"
#include "spell/verba_spell3_base.h"
#include "spell/win/new_custom_dictionary.h"
#include "spell/win/spell_form_layout.h"
#include "win/control.h"
#include "win/message_box.h"
#include "win/shell.h"

namespace {

using Cmd = TSpellDialogCommand;

constexpr const char* kDictionaryExtension = ".adu";

}  // namespace

TCustomDictionariesDialog::TCustomDictionariesDialog(TComponent* AOwner) : TForm(AOwner) {
  SetUpSpellForm(*this, "CustomDictionariesDialog", 312, 206);
  Position = poOwnerFormCenter;
  CustomGroup = PlaceCaptioned<TGroupBox>(this, this, "CustomGroup", 8, 8, 297, 161);
  CustomDictionaries = PlaceControl<TListView>(this, CustomGroup, "CustomDictionaries", 8, 16, 201, 137);
  CustomDictionaries->SetViewStyle(vsReport);
  CustomDictionaries->SetCheckboxes(true);
  CustomDictionaries->SetShowColumnHeaders(false);
  CustomDictionaries->SetHideSelection(false);
  CustomDictionaries->AddColumn();
  EditButton = PlaceCaptioned<TButton>(this, CustomGroup, "EditButton", 214, 16, 75, 23);
  DeleteButton = PlaceCaptioned<TButton>(this, CustomGroup, "DeleteButton", 214, 43, 75, 23);
  NewButton = PlaceCaptioned<TButton>(this, CustomGroup, "NewButton", 214, 70, 75, 23);
  HelpButton = PlaceCaptioned<TButton>(this, this, "HelpButton", 149, 176, 75, 23);
  OK = PlaceCaptioned<TButton>(this, this, "OK", 230, 176, 75, 23);
  OK->SetDefault(true);
  // What the user changes here is written at once, so Escape closes the dialog as OK does.
  OK->Cancel = true;
  OK->ModalResult = mrOk;
  DialogControl = new TConfigurationDialogCtrl(this);
  DialogControl->SetName("DialogControl");

  DialogControl->OnConfigurationAvailable = [this](TObject*) { FillList(); };
  CustomDictionaries->OnSelectItem = [this](TObject*, TListItem* item, bool) {
    const TListEntry* entry = EntryOf(item);
    const bool focused = item != nullptr && item->Focused();
    DeleteButton->SetEnabled(focused && entry != nullptr && !entry->IsSession && !entry->IsMSWord);
    EditButton->SetEnabled(focused);
  };
  CustomDictionaries->OnChange = [this](TObject*, TListItem* item, TItemChange change) {
    if (change == ctState && item != nullptr) ItemChanged(*item);
  };
  CustomDictionaries->OnEditing = [this](TObject*, TListItem* item, bool& allow) {
    const TListEntry* entry = EntryOf(item);
    allow = entry != nullptr && entry->Renamable;
    // Enter ends the edit and Escape drops it, instead of closing the dialog.
    if (allow) {
      OK->SetDefault(false);
      OK->Cancel = false;
    }
  };
  CustomDictionaries->OnEdited = [this](TObject*, TListItem* item, std::string& text) {
    OK->SetDefault(true);
    OK->Cancel = true;
    if (item != nullptr) Edited(*item, text);
  };
  DeleteButton->OnClick = [this](TObject*) { DeleteFocused(); };
  NewButton->OnClick = [this](TObject*) { NewDictionary(); };
  EditButton->OnClick = [this](TObject*) { EditFocused(); };
  HelpButton->OnClick = [this](TObject*) { DialogControl->HelpDictionariesDialog(); };
}

void TCustomDictionariesDialog::FitButtons() {
  // The buttons beside the list keep their right edge and take what they need from the list.
  const int right = EditButton->Left() + EditButton->Width();
  const int width = ButtonWidthFor({EditButton, DeleteButton, NewButton}, EditButton->Width());
  for (TButton* button : {EditButton, DeleteButton, NewButton})
    button->SetBounds(right - width, button->Top(), width, button->Height());
  CustomDictionaries->SetWidth(
      std::min(CustomDictionaries->Width(), EditButton->Left() - ListButtonGap - CustomDictionaries->Left()));
  const int bottomWidth = ButtonWidthFor({HelpButton, OK}, OK->Width());
  const int bottomRight = OK->Left() + OK->Width();
  OK->SetBounds(bottomRight - bottomWidth, OK->Top(), bottomWidth, OK->Height());
  HelpButton->SetBounds(std::min(HelpButton->Left(), OK->Left() - BottomButtonGap - bottomWidth),
                        HelpButton->Top(), bottomWidth, HelpButton->Height());
}

TListEntry* TCustomDictionariesDialog::EntryOf(const TListItem* Item) {
  return Item ? static_cast<TListEntry*>(Item->Data) : nullptr;
}

TListEntry& TCustomDictionariesDialog::AddEntry(const std::string& Caption, bool Checked, TListEntry Entry) {
  Entry.Checked = Checked;
  TListEntry& entry = *Entries_.emplace_back(std::make_unique<TListEntry>(std::move(Entry)));
  TListItem* item = CustomDictionaries->AddItem();
  item->Data = &entry;
  item->SetCaption(Caption);
  item->SetChecked(Checked);
  return entry;
}

void TCustomDictionariesDialog::FillList() {
  TConfigurationDialogCtrl& ctrl = *DialogControl;
  SetCaption(ctrl.GetString(stDictionariesCaption));
  CustomGroup->SetCaption(ctrl.GetString(stCustomDictionariesGroup));
  EditButton->SetCaption(ctrl.GetString(stEdit));
  DeleteButton->SetCaption(ctrl.GetString(stDelete));
  NewButton->SetCaption(ctrl.GetString(stNew));
  HelpButton->SetCaption(ctrl.GetString(stHelp));
  OK->SetCaption(ctrl.GetString(stOK));
  FitButtons();
  HelpButton->SetVisible(ctrl.CommandsVisible().Has(Cmd::sdcHelp));
  HelpButton->SetEnabled(ctrl.CommandsEnabled().Has(Cmd::sdcHelp));
  EditButton->SetEnabled(false);
  DeleteButton->SetEnabled(false);
  TVerbaConfig* config = ctrl.Configuration;
  if (config == nullptr) return;
  // Copies: including or opening a dictionary may refresh the component's listings.
  TStringList custom, msWord;
  custom.Assign(ctrl.CustomDictionaryFiles());
  msWord.Assign(ctrl.MSWordCustomDictionaries());

  TScopedValue<bool> filling(Filling_, true);
  CustomDictionaries->BeginUpdate();
  CustomDictionaries->ClearItems();
  Entries_.clear();
  TCustomDictionary* session = ctrl.SessionDictionary();
  if (session != nullptr && ctrl.CommandsVisible().Has(Cmd::sdcInternalEdit) &&
      session->IgnoreCount() + session->AutoCorrectCount() > 0)
    AddEntry(ctrl.GetString(stSessionDictionaryName), true, {.IsSession = true, .Name = {}});
  for (int i = 0; i < custom.Count(); ++i) {
    const std::string name = custom.Get(i);
    const std::string caption = ExtractFileName(name);
    AddEntry(caption, config->CustomDictionaries().IndexOf(name) >= 0,
             {.Renamable = caption == name, .Name = name});
  }
  for (int i = 0; i < msWord.Count(); ++i) {
    const std::string path = msWord.Get(i);
    AddEntry(ExtractFileName(path), config->MSWordCustomDictionaries().IndexOf(path) >= 0,
             {.IsMSWord = true, .Name = path});
  }
  CustomDictionaries->EndUpdate();
  FitColumnToItems(CustomDictionaries->Column(0), CustomDictionaries->ClientWidth());
}

void TCustomDictionariesDialog::ItemChanged(TListItem& Item) {
  TListEntry* entry = EntryOf(&Item);
  if (Filling_ || entry == nullptr) return;
  const bool checked = Item.Checked();
  if (entry->IsSession) {
    // The session dictionary is always part of the check.
    if (!checked) Item.SetChecked(true);
    return;
  }
  if (checked == entry->Checked) return;
  entry->Checked = checked;
  Focus(Item);
  if (entry->IsMSWord) {
    DialogControl->IncludeMSWordCustom(entry->Name, checked);
  } else {
    DialogControl->IncludeCustomDictionary(entry->Name, checked);
  }
}

void TCustomDictionariesDialog::Focus(TListItem& Item) {
  // Focused first: the selection handler decides what the buttons offer for the focused item.
  Item.SetFocused(true);
  Item.SetSelected(true);
}

void TCustomDictionariesDialog::Edited(TListItem& Item, std::string& Text) {
  TListEntry* entry = EntryOf(&Item);
  if (entry == nullptr || Text == Item.Caption()) return;
  if (!DialogControl->RenameCustomDictionary(Item.Caption(), Text)) {
    Text = Item.Caption();
    return;
  }
  // The component stores the new name as a bare file name with the dictionaries' extension; the
  // item shows and keeps that name, so later changes of the item reach the stored entry.
  Text = ChangeFileExt(ExtractFileName(Text), kDictionaryExtension);
  entry->Name = Text;
}

void TCustomDictionariesDialog::DeleteFocused() {
  TListItem* item = CustomDictionaries->ItemFocused();
  const TListEntry* entry = EntryOf(item);
  if (entry == nullptr || entry->IsSession || entry->IsMSWord) return;
  const int answer = ShowMessageBox(Handle(), DialogControl->GetString(stDeleteDictionaryQuestion),
                                    DialogControl->GetString(stConfirmation), MB_YESNO | MB_ICONWARNING);
  if (answer != IDYES) return;
  DialogControl->DeleteCustomDictionary(entry->Name);
  FillList();
}

void TCustomDictionariesDialog::NewDictionary() {
  // Freed on every way out.
  std::unique_ptr<TNewCustomDictionary> dialog(new TNewCustomDictionary(this));
  dialog->SetOwnerWindow(Handle());
  dialog->DialogControl->Bind(DialogControl->SpellComponent);
  if (dialog->ShowModal() != mrOk) return;
  const std::string typed = dialog->NameEdit->Text();
  dialog.reset();
  if (!IsCustomDictionaryName(typed)) {
    // Nothing to name the file after: the prompt is repeated as the message, and nothing is made.
    ShowMessageBox(Handle(), StripHotkey(DialogControl->GetString(stNewDictionaryPrompt)),
                   DialogControl->GetString(stNewDictionaryCaption), MB_OK | MB_ICONWARNING);
    return;
  }
  const std::string name = ChangeFileExt(ExtractFileName(typed), kDictionaryExtension);
  for (int i = 0; i < CustomDictionaries->ItemCount(); ++i) {
    TListItem* item = CustomDictionaries->Item(i);
    if (AnsiSameText(item->Caption(), name)) {
      Focus(*item);
      return;
    }
  }
  DialogControl->NewCustomDictionary(name);
  FillList();
  for (int i = 0; i < CustomDictionaries->ItemCount(); ++i) {
    TListItem* item = CustomDictionaries->Item(i);
    if (AnsiSameText(item->Caption(), name)) Focus(*item);
  }
  CustomDictionaries->SetFocus();
}

void TCustomDictionariesDialog::EditFocused() {
  TListItem* item = CustomDictionaries->ItemFocused();
  const TListEntry* entry = EntryOf(item);
  if (entry == nullptr) return;
  if (entry->IsSession) {
    DialogControl->ShowEditCustomDictionaryDialog(DialogControl->SessionDictionary());
  } else if (entry->IsMSWord) {
    // A plain word list: the system's editor for text files opens it.
    ShellOpen("open", entry->Name, "", ExtractFilePath(entry->Name), SW_SHOWNORMAL);
  } else if (auto dictionary = DialogControl->OpenCustomDictionary(entry->Name)) {
    // Freeing the dictionary saves what the edit dialog changed.
    DialogControl->ShowEditCustomDictionaryDialog(dictionary.get());
  }
}
