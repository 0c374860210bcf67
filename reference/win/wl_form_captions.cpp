// The captions of the look-up window in the suite's languages, in the order of the dispatcher's
// language list: English (United States), Danish, Dutch, French, German, Italian, Portuguese
// (Brazil), Portuguese (Portugal), Spanish, Swedish. The texts are in code page 1252.
#include "reference/win/wl_form.h"

#include "common/win/caption_fit.h"

void TWLForm::CreateTranslations() {
  siLangDispatcher1 = new TLangDispatcher(this);
  siLangDispatcher1->LangNames = SuiteLanguageNames;
  siLangWLForm = new TLangTranslator(this);

  siLangWLForm->AddCaption(
      LookupLab, {"L&ookup:", "Sl\xE5 &op:", "V&erwijz:", "R&echercher:", "Na&chschlagen:", "C&erca:",
                  "C&onsultar:", "C&onsultar:", "R&eferencia:", "S&l\xE5 upp:"});
  siLangWLForm->AddCaption(NounButton,
                           {"&Nouns", "&Navneord", "&Zelfst. nw.", "&Noms", "&Gegenstandswort", "&Nome",
                            "&Substantivo", "&Substantivo", "&Nombres", "&Substantivet"});
  siLangWLForm->AddCaption(VerbButton, {"&Verbs", "&Verbum", "&Verkw.", "&Verbe", "&Verb", "&Verbi", "&Verbo",
                                        "&Verbo", "&Verbo", "&Verb"});
  siLangWLForm->AddCaption(AdjButton, {"&Adjectives", "&Adjektiv", "&Adjektiv", "&Adjectif", "&Adjektiv",
                                       "&Aggettivo", "&Adjetivo", "&Adjetivo", "&Adjetivo", "&Adjektiv"});
  siLangWLForm->AddCaption(AdvButton, {"A&dverbs", "A&dverbium", "Adve&rb", "A&dverbe", "A&dverb",
                                       "Avve&rbio", "A&dv\xE9rbio", "A&dv\xE9rbio", "Adver&bio", "A&dverb"});
  // A caption the program gave the Replace button stays whatever the language.
  siLangWLForm->AddText(CopyButton,
                        {"&Replace", "&Erstat", "Verva&ngen", "&Remplacer", "E&rsetzen", "&Sostituisci",
                         "Substitui&r", "Substitui&r", "&Reemplazar", "&Ers\xE4tt"},
                        [this](const std::string& text) {
                          CopyButton->SetCaption(CopyButtonCaption_.empty() ? text : CopyButtonCaption_);
                        });
  siLangWLForm->AddCaption(PreviousBut, {"&Previous", "&Forrige", "V&orige",
                                         "&Pr\xE9"
                                         "c\xE9"
                                         "dent",
                                         "V&orherige", "&Precedente", "A&nterior", "A&nterior", "An&terior",
                                         "&F\xF6reg\xE5"
                                         "ende"});
  siLangWLForm->AddCaption(CloseButton, {"&Close", "&Luk", "&Sluiten", "&Fermer",
                                         "&Schlie\xDF"
                                         "en",
                                         "C&hiudi", "&Fechar", "&Fechar", "&Cerrar", "S&t\xE4ng"});
  siLangWLForm->AddCaption(HelpButton, {"&Help", "&Hj\xE6lp", "&Help", "A&ide", "&Hilfe", "&Guida", "Aj&uda",
                                        "Aj&uda", "Ay&uda", "&Hj\xE4lp"});
  siLangWLForm->AddCaption(SearchButton,
                           {"&Lookup", "&Sl\xE5 op", "Ver&wijz", "Re&chercher", "&Nachschlagen", "&Cerca",
                            "&Consultar", "&Consultar", "Re&ferencia", "Sl\xE5 &upp"});
  siLangWLForm->SetDispatcher(siLangDispatcher1);
  siLangDispatcher1->OnChangeLanguage = [this](TObject*) {
    FitCaptions();
    Layout();
    RetranslateLookup();
  };
}

void TWLForm::RetranslateLookup() {
  if (Database == nullptr) return;
  if (Result().Senses.Count() > 0) {
    RebuildSenses();
  } else if (!CurrentWord.empty()) {
    ShowNotFound(CurrentWord);
  }
  BuildTabs();
}

void TWLForm::FitCaptions() {
  const int width = ButtonWidthFor(
      {PreviousBut, NounButton, VerbButton, AdjButton, AdvButton, HelpButton, CopyButton, CloseButton},
      PanelButtonWidth);
  for (TControl* button : std::initializer_list<TControl*>{PreviousBut, NounButton, VerbButton, AdjButton,
                                                           AdvButton, HelpButton, CopyButton, CloseButton})
    button->SetWidth(width);
  RightPanel->SetWidth(width + 2 * CopyButton->Left());
  SearchButton->SetWidth(ButtonWidthFor({SearchButton}, SearchButtonWidth));
}
