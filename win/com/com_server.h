#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/win/windows_api.h"

class TComClassFactory;

// The in-process COM server of this module: its class factories, the type library in its TYPELIB 1
// resource, the counts of live objects and server locks, and what the DLL's COM entry points answer.
// Objects and locks are counted process-wide; a module has one server (ComServer()).
class TComServer {
 public:
  TComServer() = default;
  ~TComServer();
  TComServer(const TComServer&) = delete;
  TComServer& operator=(const TComServer&) = delete;

  // Takes the factory; classes are registered when the module is loaded (a static of the module).
  void AddFactory(std::unique_ptr<TComClassFactory> factory);
  TComClassFactory* FindFactory(REFCLSID classId) const;

  // The type library of this module, loaded on first use and let go when the module may unload (it is
  // loaded again if the module stays and is used again); null when the module has none.
  ITypeLib* TypeLib();
  // Type information of one interface of the library; a failure raises EOleSysError.
  ITypeInfo* TypeInfoOf(REFGUID interfaceId);

  void ObjectCreated() { ++Objects_; }
  void ObjectDestroyed() { --Objects_; }
  void Lock(bool lock) { lock ? ++Locks_ : --Locks_; }
  long ObjectCount() const { return Objects_; }
  long LockCount() const { return Locks_; }

  // The answers of the Dll... entry points; none lets an exception out.
  HRESULT GetClassObject(REFCLSID classId, REFIID interfaceId, void** object);
  // S_OK only while no object, lock, window or timer of this module lives; the type library goes then.
  HRESULT CanUnloadNow();
  // Asked by CanUnloadNow once no object and no lock is alive: the module lets go of what it keeps
  // only to spare the next call some work (its windows and timers then go too) and answers whether
  // it may go now.
  std::function<bool()> OnIdle;
  // Lets go of the type library. The server outlives the module's statics, so a DLL whose host frees it
  // without asking CanUnloadNow (FreeLibrary, CoUninitialize, regsvr32) calls this from its detach.
  void ReleaseTypeLib();
  // Writes (or removes) every class's in-process registration and the type library's. A registration
  // that fails (no type library, a key or the type library that cannot be written) answers the
  // failure and removes what it had written.
  HRESULT RegisterServer();
  HRESULT UnregisterServer();

  // The registry root the registration goes under; tests point it elsewhere.
  HKEY RegistryRoot = HKEY_CLASSES_ROOT;

 private:
  void Register();
  void WriteRegistration();
  void Unregister();
  std::string LibraryName();

  std::vector<std::unique_ptr<TComClassFactory>> Factories_;
  ITypeLib* TypeLib_ = nullptr;
  bool TypeLibLoaded_ = false;
  std::atomic<long> Objects_ = 0;
  std::atomic<long> Locks_ = 0;
};

TComServer& ComServer();

// The registry's 38-character form of a GUID: braces, 8-4-4-4-12 hexadecimal digits.
std::string GuidToString(REFGUID guid);
