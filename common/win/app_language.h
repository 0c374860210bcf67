#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/component.h"

class TComboBox;
class TLangDispatcher;

// Registry place of the interface language that all programs of the suite share.
inline constexpr char LanguageKey[] = "Software\\Quillmere\\Language";
inline constexpr char LanguageOptionsKey[] = "Options";
inline constexpr char LanguageCodeValue[] = "Language Code";

// Everything InitLanguage registered, one registration per dispatcher: the dispatcher whose
// language is switched, where its rich-text string offset goes and the engine components whose
// texts follow it. A window and a data module made later each keep their own registration, so a
// language chosen anywhere reaches all of them. A registration goes with its dispatcher, and a
// freed component is let go, so a later language change never reaches either.
class TAppLanguage : public TComponent {
 public:
  struct TRegistration {
    TLangDispatcher* Dispatcher = nullptr;
    std::int32_t* StringOffset = nullptr;
    TComponent* SpellComponent = nullptr;
    TComponent* ThesaurusComponent = nullptr;
  };

  TAppLanguage() : TComponent(nullptr) {}

  // The rich-text string offset of the language applied last.
  std::int32_t StringOffset = 0;

  const std::vector<TRegistration>& Registrations() const { return Registrations_; }
  // The dispatcher registered first that is still there; its languages fill the language combos.
  TLangDispatcher* MainDispatcher() const;

  void LanguageComboDropDown(TObject* sender);
  void LanguageComboChange(TObject* sender);

  // Adds the dispatcher's registration, or replaces the offset and components of the one it has.
  void Register(TLangDispatcher* dispatcher, std::int32_t* offset, TComponent* spell, TComponent* thesaurus);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void Watch(TComponent* component);

  std::vector<TRegistration> Registrations_;
};

extern TAppLanguage AppLanguage;
// False only while this unit refills a combo box and selects in it.
extern bool ComboEventsEnabled;
// The user's default language; tests replace it.
extern std::function<std::uint16_t()> UserDefaultLanguage;

// The entry point of windows and data modules: registers what takes the language and applies
// the stored one (or the user's default) to every registration.
void InitLanguage(TLangDispatcher* dispatcher, TComboBox* combo, std::int32_t* offset,
                  TComponent* spellComponent, TComponent* thesaurusComponent);
// Switches everything registered, with every dispatcher, to the language of the identifier's row
// and stores it.
void ApplyLanguage(std::int32_t langID, TComboBox* combo);
void ActivateDispatcherLanguage(std::int32_t langID);
void FillLanguageCombo(TComboBox* combo);
