#pragma once

#include <functional>
#include <string>

#include "base/win/windows_api.h"

// Makes the objects of one creatable class. Every creation makes a new object (multi-instance); the
// factory itself lives as long as the module and does not keep it loaded, only LockServer does.
// Name and description of the class come from the coclass in the module's type library.
class TComClassFactory : public IClassFactory {
 public:
  // `create` answers a new object holding one reference, or raises.
  using TCreator = std::function<IUnknown*()>;

  TComClassFactory(REFCLSID classId, TCreator create, std::string threadingModel = "Apartment");
  virtual ~TComClassFactory() = default;
  TComClassFactory(const TComClassFactory&) = delete;
  TComClassFactory& operator=(const TComClassFactory&) = delete;

  REFCLSID ClassId() const { return ClassId_; }
  const std::string& ThreadingModel() const { return ThreadingModel_; }
  // The coclass's name and help string in the type library.
  std::string ClassName();
  std::string Description();

  STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) override;
  STDMETHODIMP LockServer(BOOL lock) override;

 private:
  void ReadDocumentation();

  CLSID ClassId_;
  TCreator Create_;
  std::string ThreadingModel_;
  bool Documented_ = false;
  std::string ClassName_;
  std::string Description_;
};

// Adds a factory for `classId` to the module's server; for a static of the module, so the class is
// available as soon as the module is loaded.
bool RegisterComClass(REFCLSID classId, TComClassFactory::TCreator create);
