#include <gtest/gtest.h>

#include "win/button.h"
#include "win/form.h"
#include "win/label.h"
#include "win/lang/lang_dispatcher.h"
#include "win/lang/lang_translator.h"
#include "win/popup_menu.h"

namespace {

class TTranslatedForm : public TForm {
 public:
  TTranslatedForm(TComponent* owner, TLangDispatcher& dispatcher) : TForm(owner) {
    SetCaption("WordLens");
    Lookup = new TLabel(this);
    Lookup->SetParent(this);
    Close = new TButton(this);
    Close->SetParent(this);
    Item = new TMenuItem(this);
    Translator = new TLangTranslator(this);
    Translator->AddCaption(Lookup, {"L&ookup:", "S&lå op:", "V&erwijz:", "R&echercher:", "N&achschlagen:"});
    Translator->AddCaption(Close, {"&Close", "&Luk", "&Sluiten", "&Fermer", "Schließen"});
    Translator->AddHint(Close, {"Close the window"});
    Translator->AddText(Item, {"&Copy", "&Kopiér"},
                        [this](const std::string& text) { Item->Caption = text; });
    Translator->SetDispatcher(&dispatcher);
  }
  TLabel* Lookup;
  TButton* Close;
  TMenuItem* Item;
  TLangTranslator* Translator;
};

TEST(LangDispatcherTest, SwitchingTheLanguageRetranslatesEveryRegisteredForm) {
  TLangDispatcher dispatcher(nullptr);
  EXPECT_EQ(dispatcher.NumOfLanguages(), 10);
  EXPECT_EQ(dispatcher.LangNames.front(), "English (United States) [$0409]");
  TTranslatedForm first(nullptr, dispatcher);
  dispatcher.SetActiveLanguage(5);
  TTranslatedForm second(nullptr, dispatcher);  // a form made later starts in the active language
  for (TTranslatedForm* form : {&first, &second}) {
    EXPECT_EQ(form->Lookup->Caption(), "N&achschlagen:");
    EXPECT_EQ(form->Close->Caption(), "Schließen");
    EXPECT_EQ(form->Close->Hint, "Close the window")
        << "texts without a translation keep the first language's";
    EXPECT_EQ(form->Item->Caption, "&Copy");
    EXPECT_EQ(form->Caption(), "WordLens") << "what has no entry is not translated";
  }
  dispatcher.SetActiveLanguage(2);
  EXPECT_EQ(first.Close->Caption(), "&Luk");
  EXPECT_EQ(second.Item->Caption, "&Kopiér");
  dispatcher.SetActiveLanguage(11);
  EXPECT_EQ(dispatcher.ActiveLanguage(), 2) << "a number outside the list is ignored";
}

TEST(LangDispatcherTest, FreedControlsAndDispatchersAreForgotten) {
  auto* dispatcher = new TLangDispatcher(nullptr);
  TTranslatedForm form(nullptr, *dispatcher);
  delete form.Lookup;
  dispatcher->SetActiveLanguage(4);
  EXPECT_EQ(form.Close->Caption(), "&Fermer");
  EXPECT_EQ(form.Translator->TextOf(form.Close, 4), "&Fermer");
  delete dispatcher;
  EXPECT_EQ(form.Translator->Dispatcher(), nullptr);
  form.Translator->Translate(1);
  EXPECT_EQ(form.Close->Caption(), "&Close");
}

}  // namespace
