#include "common/win/app_language.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/code_page.h"
#include "base/scoped_value.h"
#include "common/language_table.h"
#include "common/language_type.h"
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
std::int32_t PrivateStringOffset = 0;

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

void TAppLanguage::Register(TLangDispatcher* dispatcher, std::int32_t* offset, TComponent* spell,
                            TComponent* thesaurus) {
  Dispatcher = dispatcher;
  StringOffset = offset != nullptr ? offset : &PrivateStringOffset;
  SpellComponent = spell;
  ThesaurusComponent = thesaurus;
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
  if (component == Dispatcher) Dispatcher = nullptr;
  if (component == SpellComponent) SpellComponent = nullptr;
  if (component == ThesaurusComponent) ThesaurusComponent = nullptr;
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
  SetInterfaceCodePage(row.SpellLanguage == TSpellLanguageType::ltRussian ? TCodePage::cpCyrillic
                                                                          : TCodePage::cpWestern);
  ActivateDispatcherLanguage(langID);
  if (AppLanguage.StringOffset == nullptr) AppLanguage.StringOffset = &PrivateStringOffset;
  *AppLanguage.StringOffset = row.StringOffset;
  if (auto* spell = dynamic_cast<TSpellLanguageTarget*>(AppLanguage.SpellComponent))
    spell->SetUILanguage(row.SpellLanguage);
  if (auto* thesaurus = dynamic_cast<TThesaurusLanguageTarget*>(AppLanguage.ThesaurusComponent))
    thesaurus->SetUILanguage(row.ThesaurusLanguage);
  WriteLanguageCode(langID);
  if (combo != nullptr && AppLanguage.Dispatcher != nullptr) {
    // The combo box's own events stay off while this code fills and selects in it.
    TScopedValue<bool> pause(ComboEventsEnabled, false);
    FillLanguageCombo(combo);
    combo->SetItemIndex(AppLanguage.Dispatcher->ActiveLanguage() - 1);
  }
}

void ActivateDispatcherLanguage(std::int32_t langID) {
  TLangDispatcher* dispatcher = AppLanguage.Dispatcher;
  if (langID == 0 || dispatcher == nullptr) return;
  int match = 0;
  for (int i = 0; i < dispatcher->NumOfLanguages(); ++i) {
    if (LanguageIDFromName(dispatcher->LangNames[static_cast<std::size_t>(i)]) == langID) match = i + 1;
  }
  if (match > 0) dispatcher->SetActiveLanguage(match);
}

void FillLanguageCombo(TComboBox* combo) {
  TLangDispatcher* dispatcher = AppLanguage.Dispatcher;
  if (combo == nullptr || dispatcher == nullptr) return;
  const std::string current = combo->Text();
  combo->Clear();
  int selected = -1;
  for (const std::string& name : dispatcher->LangNames) {
    const std::string display = LanguageDisplayName(name);
    const int index = combo->AddItem(display, LanguageIDFromName(name));
    if (selected < 0 && AnsiSameText(display, current)) selected = index;
  }
  combo->SetItemIndex(selected);
}
