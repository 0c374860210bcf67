#pragma once

#include <utility>

#include "common/win/object_manager.h"

class TDataManagedDefinitions;
class TDataManagedThesaurus;

// The holders of the thesaurus and definitions data: each makes its module on first use and frees
// it after the stay-resident minutes without use.
class TManagedThesaurus : public TObjectManager {
 public:
  using TObjectManager::TObjectManager;
  // Starts a use (made on first use, or a pending unload cancelled); end it with Release.
  TDataManagedThesaurus& GetDataModule();

 protected:
  void CreateObject() override;
};

class TManagedDefinitions : public TObjectManager {
 public:
  using TObjectManager::TObjectManager;
  TDataManagedDefinitions& GetDataModule();

 protected:
  void CreateObject() override;
};

// One use of a holder's module for a scope: the use ends however the scope is left, so a look-up
// that fails still lets the module go after the idle minutes.
template <class THolder>
class TManagedUse {
 public:
  explicit TManagedUse(THolder& holder) : Holder_(holder), Module_(holder.GetDataModule()) {}
  ~TManagedUse() { Holder_.Release(); }
  TManagedUse(const TManagedUse&) = delete;
  TManagedUse& operator=(const TManagedUse&) = delete;

  auto& Module() const { return Module_; }

 private:
  THolder& Holder_;
  decltype(std::declval<THolder&>().GetDataModule()) Module_;
};
