#include "common/win/app_language.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/scoped_value.h"
#include "common/language_names.h"
#include "common/language_table.h"
#include "common/language_type.h"
#include "common/win/help_window_language.h"
#include "win/combo_box.h"
#include "win/interface_text.h"
#include "win/lang/lang_dispatcher.h"
#include "win/registry.h"

TAppLanguage AppLanguage;
bool ComboEventsEnabled = true;
std::function<std::uint16_t()> UserDefaultLanguage = [] {
  return static_cast<std::uint16_t>(GetUserDefaultLangID());
};

namespace {

constexpr int MaxDropDownCount = 12;
constexpr std::int32_t NoLanguage = -1;

// The stored identifier: a decimal string as the programs write it, or a number value.
std::int32_t ReadLanguageCode() {
  TRegistry registry;
  if (!registry.OpenKey(LanguageKey, true)) return NoLanguage;
  if (!registry.OpenKey(LanguageOptionsKey, false)) return NoLanguage;
  try {
    switch (registry.GetDataType(LanguageCodeValue)) {
      case rdString:
      case rdExpandString:
        return StrToIntDef(registry.ReadString(LanguageCodeValue), NoLanguage);
      case rdInteger:
        return registry.ReadInteger(LanguageCodeValue);
      default:
        return NoLanguage;
    }
  } catch (const ERegistryException&) {
    return NoLanguage;
  }
}

void WriteLanguageCode(std::int32_t langID) {
  TRegistry registry;
  if (!registry.OpenKey(LanguageKey, true)) return;
  if (!registry.OpenKey(LanguageOptionsKey, true)) return;
  try {
    registry.WriteString(LanguageCodeValue, IntToStr(langID));
  } catch (const ERegistryException&) {
    // The language still applies for this run; there is nobody to tell about the setting.
  }
}

}  // namespace

TLangDispatcher* TAppLanguage::MainDispatcher() const {
  return Registrations_.empty() ? nullptr : Registrations_.front().Dispatcher;
}

void TAppLanguage::Register(TLangDispatcher* dispatcher, std::int32_t* offset, TComponent* spell,
                            TComponent* thesaurus) {
  const auto same = std::find_if(Registrations_.begin(), Registrations_.end(),
                                 [dispatcher](const TRegistration& r) { return r.Dispatcher == dispatcher; });
  TRegistration& registration = same != Registrations_.end() ? *same : Registrations_.emplace_back();
  registration = {dispatcher, offset, spell, thesaurus};
  Watch(dispatcher);
  Watch(spell);
  Watch(thesaurus);
}

void TAppLanguage::Watch(TComponent* component) {
  if (component != nullptr) component->FreeNotification(this);
}

void TAppLanguage::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  std::erase_if(Registrations_, [component](const TRegistration& r) { return r.Dispatcher == component; });
  for (TRegistration& registration : Registrations_) {
    if (registration.SpellComponent == component) registration.SpellComponent = nullptr;
    if (registration.ThesaurusComponent == component) registration.ThesaurusComponent = nullptr;
  }
}

void TAppLanguage::LanguageComboDropDown(TObject* sender) {
  if (!ComboEventsEnabled) return;
  if (auto* combo = dynamic_cast<TComboBox*>(sender)) FillLanguageCombo(combo);
}

void TAppLanguage::LanguageComboChange(TObject* sender) {
  if (!ComboEventsEnabled) return;
  auto* combo = dynamic_cast<TComboBox*>(sender);
  if (combo == nullptr) return;
  const int index = combo->ItemIndex();
  if (index < 0) return;
  ApplyLanguage(static_cast<std::int32_t>(combo->ItemData(index)), combo);
}

void InitLanguage(TLangDispatcher* dispatcher, TComboBox* combo, std::int32_t* offset,
                  TComponent* spellComponent, TComponent* thesaurusComponent) {
  if (dispatcher == nullptr) return;
  if (combo != nullptr) {
    combo->OnDropDown = [](TObject* sender) { AppLanguage.LanguageComboDropDown(sender); };
    combo->OnChange = [](TObject* sender) { AppLanguage.LanguageComboChange(sender); };
    combo->SetStyle(csDropDownList);
    combo->SetDropDownCount(std::min(MaxDropDownCount, dispatcher->NumOfLanguages()));
  }
  AppLanguage.Register(dispatcher, offset, spellComponent, thesaurusComponent);
  std::int32_t langID = ReadLanguageCode();
  if (langID == NoLanguage) langID = UserDefaultLanguage();
  ApplyLanguage(LanguageTable[static_cast<std::size_t>(FindLanguageRow(langID))].LangID, combo);
}

void ApplyLanguage(std::int32_t langID, TComboBox* combo) {
  const TLanguageRow& row = LanguageTable[static_cast<std::size_t>(FindLanguageRow(langID))];
  // The language's texts are in its code page whatever the system's is; windows get them converted.
  SetInterfaceCodePage(LanguageCodePage(row.SpellLanguage));
  ActivateDispatcherLanguage(langID);
  TranslateHelpWindow(row.SpellLanguage);
  AppLanguage.StringOffset = row.StringOffset;
  // By index: a component told of the language may free another, whose registration then goes.
  for (std::size_t i = 0; i < AppLanguage.Registrations().size(); ++i) {
    const TAppLanguage::TRegistration registration = AppLanguage.Registrations()[i];
    if (registration.StringOffset != nullptr) *registration.StringOffset = row.StringOffset;
    if (auto* spell = dynamic_cast<TSpellLanguageTarget*>(registration.SpellComponent))
      spell->SetUILanguage(row.SpellLanguage);
    if (auto* thesaurus = dynamic_cast<TThesaurusLanguageTarget*>(registration.ThesaurusComponent))
      thesaurus->SetUILanguage(row.ThesaurusLanguage);
  }
  WriteLanguageCode(langID);
  if (combo != nullptr && AppLanguage.MainDispatcher() != nullptr) {
    // The combo box's own events stay off while this code fills and selects in it.
    TScopedValue<bool> pause(ComboEventsEnabled, false);
    FillLanguageCombo(combo);
    combo->SetItemIndex(AppLanguage.MainDispatcher()->ActiveLanguage() - 1);
  }
}

void ActivateDispatcherLanguage(std::int32_t langID) {
  if (langID == 0) return;
  // By index: a translator may free a window, and its dispatcher's registration goes with it.
  for (std::size_t index = 0; index < AppLanguage.Registrations().size(); ++index) {
    TLangDispatcher* dispatcher = AppLanguage.Registrations()[index].Dispatcher;
    int match = 0;
    for (int i = 0; i < dispatcher->NumOfLanguages(); ++i) {
      if (LanguageIDFromName(dispatcher->LangNames[static_cast<std::size_t>(i)]) == langID) match = i + 1;
    }
    if (match > 0) dispatcher->SetActiveLanguage(match);
  }
}

void FillLanguageCombo(TComboBox* combo) {
  TLangDispatcher* dispatcher = AppLanguage.MainDispatcher();
  if (combo == nullptr || dispatcher == nullptr) return;
  const std::string current = combo->Text();
  combo->Clear();
  int selected = -1;
  // Each language is named in the interface language, as the rest of the window speaks.
  const int active = dispatcher->ActiveLanguage();
  const std::uint16_t interfaceLanguage =
      active >= 1 && active <= dispatcher->NumOfLanguages()
          ? LanguageIDFromName(dispatcher->LangNames[static_cast<std::size_t>(active - 1)])
          : 0;
  for (const std::string& name : dispatcher->LangNames) {
    const std::string translated = LanguageNameIn(LanguageIDFromName(name), interfaceLanguage);
    const std::string display = translated.empty() ? LanguageDisplayName(name) : translated;
    const int index = combo->AddItem(display, LanguageIDFromName(name));
    if (selected < 0 && AnsiSameText(display, current)) selected = index;
  }
  combo->SetItemIndex(selected);
}
