#include "apps/editor/managed_reference_modules.h"

#include "apps/editor/data_managed_definitions.h"
#include "apps/editor/data_managed_thesaurus.h"

void TManagedThesaurus::CreateObject() {
  ManagedObject_ = std::make_unique<TDataManagedThesaurus>(nullptr);
}

TDataManagedThesaurus& TManagedThesaurus::GetDataModule() {
  Acquire();
  return *static_cast<TDataManagedThesaurus*>(ManagedObject());
}

void TManagedDefinitions::CreateObject() {
  ManagedObject_ = std::make_unique<TDataManagedDefinitions>(nullptr);
}

TDataManagedDefinitions& TManagedDefinitions::GetDataModule() {
  Acquire();
  return *static_cast<TDataManagedDefinitions*>(ManagedObject());
}
