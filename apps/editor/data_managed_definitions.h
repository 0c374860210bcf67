#pragma once

#include "win/data_module.h"

class TWordLens;

// The definitions the editor and the tray program load on first use and free after idle minutes:
// the look-up component over the program folder's definitions database.
class TDataManagedDefinitions : public TDataModule {
 public:
  explicit TDataManagedDefinitions(TComponent* owner);

  TWordLens* WordLens1;
};
