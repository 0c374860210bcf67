#include "win/lang/lang_dispatcher.h"

#include <algorithm>

#include "win/lang/lang_translator.h"

const std::vector<std::string> SuiteLanguageNames = {
    "English (United States) [$0409]",
    "Danish [$0406]",
    "Dutch (Netherlands) [$0413]",
    "French (France) [$040C]",
    "German (Germany) [$0407]",
    "Italian (Italy) [$0410]",
    "Portuguese (Brazil) [$0416]",
    "Portuguese (Portugal) [$0816]",
    "Spanish (International Sort) [$0C0A]",
    "Swedish [$041D]",
};

TLangDispatcher::TLangDispatcher(TComponent* owner) : TComponent(owner) {}

TLangDispatcher::~TLangDispatcher() {
  for (TLangTranslator* translator : Translators_) translator->Dispatcher_ = nullptr;
}

void TLangDispatcher::SetActiveLanguage(int language) {
  if (language < 1 || language > NumOfLanguages()) return;
  ActiveLanguage_ = language;
  // A translator may register others while it translates; work on a copy.
  const std::vector<TLangTranslator*> translators = Translators_;
  for (TLangTranslator* translator : translators) translator->Translate(language);
  if (OnChangeLanguage) OnChangeLanguage(this);
}

void TLangDispatcher::Register(TLangTranslator* translator) {
  if (std::find(Translators_.begin(), Translators_.end(), translator) == Translators_.end())
    Translators_.push_back(translator);
}

void TLangDispatcher::Unregister(TLangTranslator* translator) {
  Translators_.erase(std::remove(Translators_.begin(), Translators_.end(), translator), Translators_.end());
}
