#pragma once

#include "win/data_module.h"

class TLangDispatcher;
class TWPKitThesaurus;

// The thesaurus the editor and the tray program load on first use and free after idle minutes: the
// thesaurus component over the program folder's thesaurus file, in the suite's interface language.
class TDataManagedThesaurus : public TDataModule {
 public:
  explicit TDataManagedThesaurus(TComponent* owner);

  TWPKitThesaurus* Thesaurus;
  TLangDispatcher* Languages;
};
