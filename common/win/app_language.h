#pragma once

#include <cstdint>
#include <functional>

#include "base/component.h"

class TComboBox;
class TLangDispatcher;

// Registry place of the interface language that all programs of the suite share.
inline constexpr char LanguageKey[] = "Software\\Quillmere\\Language";
inline constexpr char LanguageOptionsKey[] = "Options";
inline constexpr char LanguageCodeValue[] = "Language Code";

// What the last InitLanguage registered: the dispatcher whose language is switched, the engine
// components whose texts follow it and where the rich-text string offset goes. The holder lets go
// of a dispatcher or component that is freed, so a later language change never reaches it.
class TAppLanguage : public TComponent {
 public:
  TAppLanguage() : TComponent(nullptr) {}

  TLangDispatcher* Dispatcher = nullptr;
  TComponent* SpellComponent = nullptr;
  TComponent* ThesaurusComponent = nullptr;
  std::int32_t* StringOffset = nullptr;

  void LanguageComboDropDown(TObject* sender);
  void LanguageComboChange(TObject* sender);

  // Replaces everything registered (nulls included).
  void Register(TLangDispatcher* dispatcher, std::int32_t* offset, TComponent* spell, TComponent* thesaurus);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void Watch(TComponent* component);
};

extern TAppLanguage AppLanguage;
// False only while this unit refills a combo box and selects in it.
extern bool ComboEventsEnabled;
// The user's default language; tests replace it.
extern std::function<std::uint16_t()> UserDefaultLanguage;

// The entry point of windows and data modules: registers what takes the language and applies
// the stored one (or the user's default).
void InitLanguage(TLangDispatcher* dispatcher, TComboBox* combo, std::int32_t* offset,
                  TComponent* spellComponent, TComponent* thesaurusComponent);
// Switches everything registered to the language of the identifier's row and stores it.
void ApplyLanguage(std::int32_t langID, TComboBox* combo);
void ActivateDispatcherLanguage(std::int32_t langID);
void FillLanguageCombo(TComboBox* combo);
