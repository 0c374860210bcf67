#include "spell/configuration_dialog_ctrl.h"

#include "base/platform_services.h"
#include "base/string_list.h"
#include "spell/verba_spell3_base.h"

namespace {

// What an unbound controller lists.
const TStrings& EmptyList() {
  static const TStringList empty;
  return empty;
}

}  // namespace

TConfigurationDialogCtrl::TConfigurationDialogCtrl(TComponent* AOwner) : TComponent(AOwner) {}

void TConfigurationDialogCtrl::Notification(TComponent* Component, TOperation Operation) {
  // A form the program keeps may outlive the component it served.
  if (Operation == TOperation::opRemove && Component == SpellComponent) {
    SpellComponent = nullptr;
    Configuration = nullptr;
    CustomDictionary = nullptr;
  }
  TComponent::Notification(Component, Operation);
}

void TConfigurationDialogCtrl::Bind(TVerbaSpell3Base* Component) {
  if (SpellComponent != nullptr || Component == nullptr) return;
  SpellComponent = Component;
  Component->FreeNotification(this);
  Configuration = &Component->ConfigData();
  AvailableOptions = Component->ConfigAvailableOptions;
  if (OnConfigurationAvailable) OnConfigurationAvailable(this);
}

void TConfigurationDialogCtrl::SetCustomDictionary(TCustomDictionary* Dictionary) {
  CustomDictionary = Dictionary;
  if (Dictionary != nullptr && OnCustomDictionaryAvailable) OnCustomDictionaryAvailable(this);
}

const TStrings& TConfigurationDialogCtrl::MainDictionaryFiles() {
  return SpellComponent ? SpellComponent->GetMainDictionaryFiles() : EmptyList();
}

const TStrings& TConfigurationDialogCtrl::CustomDictionaryFiles() {
  return SpellComponent ? SpellComponent->GetCustomDictionaryFiles() : EmptyList();
}

const TStrings& TConfigurationDialogCtrl::MSWordCustomDictionaries() {
  return SpellComponent ? SpellComponent->GetMSWordCustomDictionaries() : EmptyList();
}

bool TConfigurationDialogCtrl::UseExcludeWords() const {
  return SpellComponent ? SpellComponent->UseExcludeWords : true;
}

bool TConfigurationDialogCtrl::CanUndo() const {
  return SpellComponent && SpellComponent->CanUndo();
}

TCustomDictionary* TConfigurationDialogCtrl::SessionDictionary() const {
  return SpellComponent ? &SpellComponent->SessionDictionary() : nullptr;
}

TCustomDictionary* TConfigurationDialogCtrl::ActiveCustomDictionary() const {
  return SpellComponent ? SpellComponent->ActiveCustomDictionary() : nullptr;
}

TSpellDialogCommands TConfigurationDialogCtrl::CommandsVisible() const {
  return SpellComponent ? SpellComponent->CommandsVisible : TSpellDialogCommands();
}

TSpellDialogCommands TConfigurationDialogCtrl::CommandsEnabled() const {
  return SpellComponent ? SpellComponent->CommandsEnabled : TSpellDialogCommands();
}

std::unique_ptr<TMainDictionary> TConfigurationDialogCtrl::OpenMainDictionary(const std::string& Name) {
  return SpellComponent ? SpellComponent->OpenMainDictionary(Name) : nullptr;
}

std::unique_ptr<TCustomDictionary> TConfigurationDialogCtrl::OpenCustomDictionary(const std::string& Name) {
  return SpellComponent ? SpellComponent->OpenCustomDictionary(Name) : nullptr;
}

std::string TConfigurationDialogCtrl::GetOptionText(TSpellOption Option) {
  if (SpellComponent == nullptr) return {};
  switch (Option) {
    case TSpellOption::soUser1:
      return SpellComponent->ConfigUserOption1;
    case TSpellOption::soUser2:
      return SpellComponent->ConfigUserOption2;
    case TSpellOption::soUser3:
      return SpellComponent->ConfigUserOption3;
    case TSpellOption::soUser4:
      return SpellComponent->ConfigUserOption4;
    default:
      break;
  }
  // Texts 0 to 9 caption the options in option order.
  return GetString(static_cast<TSpellLanguageString>(Option));
}

std::string TConfigurationDialogCtrl::GetString(TSpellLanguageString Id) {
  return SpellComponent ? SpellComponent->GetString(Id) : std::string();
}

void TConfigurationDialogCtrl::ShowConfigDialog() {
  if (SpellComponent) SpellComponent->ShowConfigDialog(this);
}

void TConfigurationDialogCtrl::ShowCustomDictionariesDialog() {
  if (SpellComponent) SpellComponent->ShowCustomDictionariesDialog(this);
}

void TConfigurationDialogCtrl::ShowEditCustomDictionaryDialog(TCustomDictionary* Dictionary) {
  if (SpellComponent) SpellComponent->ShowEditCustomDictionaryDialog(this, Dictionary);
}

void TConfigurationDialogCtrl::ShowAddDictionaryDir() {
  if (SpellComponent) SpellComponent->ShowAddDictionaryDir(this);
}

void TConfigurationDialogCtrl::IncludeCustomDictionary(const std::string& Name, bool Include) {
  if (SpellComponent) SpellComponent->IncludeCustomDictionary(Name, Include);
}

void TConfigurationDialogCtrl::IncludeMSWordCustom(const std::string& Name, bool Include) {
  if (SpellComponent) SpellComponent->IncludeMSWordCustom(Name, Include);
}

void TConfigurationDialogCtrl::DeleteCustomDictionary(const std::string& Name) {
  if (SpellComponent) SpellComponent->DeleteCustomDictionary(Name);
}

void TConfigurationDialogCtrl::NewCustomDictionary(const std::string& Name) {
  if (SpellComponent) SpellComponent->NewCustomDictionary(Name);
}

bool TConfigurationDialogCtrl::RenameCustomDictionary(const std::string& OldName,
                                                      const std::string& NewName) {
  return SpellComponent && SpellComponent->RenameCustomDictionary(OldName, NewName);
}

void TConfigurationDialogCtrl::Ignore() {
  if (SpellComponent) SpellComponent->Ignore();
}

void TConfigurationDialogCtrl::IgnoreAll() {
  if (SpellComponent) SpellComponent->IgnoreAll();
}

void TConfigurationDialogCtrl::Change(const std::string& Text) {
  if (SpellComponent) SpellComponent->Change(Text);
}

void TConfigurationDialogCtrl::ChangeAll(const std::string& Text) {
  if (SpellComponent) SpellComponent->ChangeAll(Text);
}

void TConfigurationDialogCtrl::Add() {
  if (SpellComponent) SpellComponent->Add();
}

void TConfigurationDialogCtrl::AutoCorrect(const std::string& Text) {
  if (SpellComponent) SpellComponent->AutoCorrect(Text);
}

void TConfigurationDialogCtrl::Cancel() {
  if (SpellComponent) SpellComponent->Cancel();
}

void TConfigurationDialogCtrl::Undo() {
  if (SpellComponent) SpellComponent->Undo();
}

void TConfigurationDialogCtrl::IgnoreRepeated() {
  if (SpellComponent) SpellComponent->IgnoreRepeated();
}

void TConfigurationDialogCtrl::DeleteRepeated() {
  if (SpellComponent) SpellComponent->DeleteRepeated();
}

void TConfigurationDialogCtrl::GetSuggestions(const std::string& Word, TStrings& List) {
  if (SpellComponent) SpellComponent->GetSuggestions(Word, List);
}

void TConfigurationDialogCtrl::HelpSpellDialog() {
  if (SpellComponent) ShowHelp(SpellComponent->HelpCtxSpellDialog);
}

void TConfigurationDialogCtrl::HelpConfigDialog() {
  if (SpellComponent) ShowHelp(SpellComponent->HelpCtxConfigDialog);
}

void TConfigurationDialogCtrl::HelpDictionariesDialog() {
  if (SpellComponent) ShowHelp(SpellComponent->HelpCtxDictionariesDialog);
}

void TConfigurationDialogCtrl::HelpDictionaryEditDialog() {
  if (SpellComponent) ShowHelp(SpellComponent->HelpCtxDictionaryEditDialog);
}

void TConfigurationDialogCtrl::ShowHelp(std::int32_t Context) {
  // The program's help: the application's context help, which honours its OnHelp and help file.
  ShowContextHelp(Context);
}

TConfigurationDialogCtrl* FindDialogCtrl(TComponent* Form) {
  if (Form == nullptr) return nullptr;
  for (int i = 0; i < Form->ComponentCount(); ++i) {
    if (auto* ctrl = dynamic_cast<TConfigurationDialogCtrl*>(Form->Components(i))) return ctrl;
  }
  return nullptr;
}
