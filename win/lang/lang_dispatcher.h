#pragma once

#include <string>
#include <vector>

#include "base/component.h"
#include "win/control.h"

class TLangTranslator;

// The languages of the suite's windows, in the order the translation tables list their texts.
extern const std::vector<std::string> SuiteLanguageNames;

// Switches the interface language of every translator registered with it. Languages are
// numbered from 1 in the order of LangNames; each name carries its Windows language identifier,
// as in "English (United States) [$0409]".
class TLangDispatcher : public TComponent {
 public:
  explicit TLangDispatcher(TComponent* owner);
  ~TLangDispatcher() override;

  std::vector<std::string> LangNames = SuiteLanguageNames;
  int NumOfLanguages() const { return static_cast<int>(LangNames.size()); }
  int ActiveLanguage() const { return ActiveLanguage_; }
  // Translates every registered table into the language; a number outside 1..NumOfLanguages is
  // ignored.
  void SetActiveLanguage(int language);

  TNotifyEvent OnChangeLanguage;

 private:
  friend class TLangTranslator;
  void Register(TLangTranslator* translator);
  void Unregister(TLangTranslator* translator);

  int ActiveLanguage_ = 1;
  std::vector<TLangTranslator*> Translators_;
};
