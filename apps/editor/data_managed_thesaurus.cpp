#include "apps/editor/data_managed_thesaurus.h"

#include "common/win/app_language.h"
#include "richtext/engine_bridge/win/wp_kit_thesaurus.h"
#include "win/lang/lang_dispatcher.h"

TDataManagedThesaurus::TDataManagedThesaurus(TComponent* owner)
    : TDataModule(owner), Thesaurus(new TWPKitThesaurus(this)), Languages(new TLangDispatcher(this)) {
  Thesaurus->SetFilename("%AppDir%\\Thesaurus.adt");
  Thesaurus->SortedLists = false;
  Thesaurus->DoubleClickAction = TDialogDoubleClickAction::dcaLookup;
  InitLanguage(Languages, nullptr, nullptr, nullptr, Thesaurus);
}
