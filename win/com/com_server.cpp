#include "win/com/com_server.h"

#include <cstdio>

#include "base/win/windows_api.h"
// The registration results.
#include <olectl.h>

#include "win/code_module.h"
#include "win/com/class_factory.h"
#include "win/com/ole_error.h"
#include "win/com/ole_string.h"
#include "win/module_release.h"
#include "win/registry.h"

namespace {

constexpr char ThreadingModelValue[] = "ThreadingModel";

}  // namespace

TComServer& ComServer() {
  // Kept for the whole run: objects a client still holds may go after ordinary statics.
  static auto* server = new TComServer();
  return *server;
}

std::string GuidToString(REFGUID guid) {
  char text[40];
  std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
  return text;
}

TComServer::~TComServer() {
  ReleaseTypeLib();
}

void TComServer::AddFactory(std::unique_ptr<TComClassFactory> factory) {
  Factories_.push_back(std::move(factory));
}

TComClassFactory* TComServer::FindFactory(REFCLSID classId) const {
  for (const auto& factory : Factories_)
    if (IsEqualCLSID(factory->ClassId(), classId)) return factory.get();
  return nullptr;
}

ITypeLib* TComServer::TypeLib() {
  if (!TypeLibLoaded_) {
    TypeLibLoaded_ = true;
    // The library is the module's TYPELIB resource 1, which a path to the module names.
    const std::wstring path = AnsiToWide(CodeModuleFileName());
    if (FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &TypeLib_))) TypeLib_ = nullptr;
  }
  return TypeLib_;
}

ITypeInfo* TComServer::TypeInfoOf(REFGUID interfaceId) {
  ITypeLib* library = TypeLib();
  if (library == nullptr) OleCheck(TYPE_E_CANTLOADLIBRARY);
  ITypeInfo* info = nullptr;
  OleCheck(library->GetTypeInfoOfGuid(interfaceId, &info));
  return info;
}

HRESULT TComServer::GetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  TComClassFactory* factory = FindFactory(classId);
  if (factory == nullptr) return CLASS_E_CLASSNOTAVAILABLE;
  return factory->QueryInterface(interfaceId, object);
}

void TComServer::ReleaseTypeLib() {
  if (TypeLib_ != nullptr) TypeLib_->Release();
  TypeLib_ = nullptr;
  TypeLibLoaded_ = false;
}

HRESULT TComServer::CanUnloadNow() {
  if (Objects_ != 0 || Locks_ != 0) return S_FALSE;
  if (OnIdle && !OnIdle()) return S_FALSE;
  if (CodeModuleInUse()) return S_FALSE;
  // The module's server lives on past the unload (ComServer() never frees it), so the library it holds
  // is let go here, or each load of the module would leave one behind.
  ReleaseTypeLib();
  return S_OK;
}

HRESULT TComServer::RegisterServer() {
  return SafeCall(IID_NULL, [this] { Register(); });
}

HRESULT TComServer::UnregisterServer() {
  return SafeCall(IID_NULL, [this] { Unregister(); });
}

std::string TComServer::LibraryName() {
  ITypeLib* library = TypeLib();
  if (library == nullptr) return {};
  TBStr name;
  library->GetDocumentation(-1, name.Out(), nullptr, nullptr, nullptr);
  return BstrToAnsi(name.Get());
}

void TComServer::Register() {
  // A registration that stops half way would name a class that cannot be created, or one without
  // the type information its clients bind to: what was written goes again.
  try {
    WriteRegistration();
  } catch (...) {
    try {
      Unregister();
    } catch (...) {
      // The failure that stopped the registration is the one to report.
    }
    throw;
  }
}

void TComServer::WriteRegistration() {
  // Without its type library the registration is incomplete: refused before anything is written.
  if (TypeLib() == nullptr) OleCheck(TYPE_E_CANTLOADLIBRARY);
  const std::string path = CodeModuleFileName();
  const std::string libraryName = LibraryName();
  TRegistry registry(RegistryRoot);
  for (const auto& factory : Factories_) {
    const std::string classKey = "CLSID\\" + GuidToString(factory->ClassId());
    // The programmatic identifier is the type library's name and the class's, as clients expect.
    const std::string progId = libraryName + "." + factory->ClassName();
    if (!registry.OpenKey("\\" + classKey, true)) OleCheck(SELFREG_E_CLASS);
    registry.WriteString("", factory->Description());
    if (!registry.OpenKey("\\" + classKey + "\\InprocServer32", true)) OleCheck(SELFREG_E_CLASS);
    registry.WriteString("", path);
    registry.WriteString(ThreadingModelValue, factory->ThreadingModel());
    if (!registry.OpenKey("\\" + classKey + "\\ProgID", true)) OleCheck(SELFREG_E_CLASS);
    registry.WriteString("", progId);
    if (!registry.OpenKey("\\" + progId, true)) OleCheck(SELFREG_E_CLASS);
    registry.WriteString("", factory->Description());
    if (!registry.OpenKey("\\" + progId + "\\CLSID", true)) OleCheck(SELFREG_E_CLASS);
    registry.WriteString("", GuidToString(factory->ClassId()));
    registry.CloseKey();
  }
  const std::wstring widePath = AnsiToWide(path);
  OleCheck(RegisterTypeLib(TypeLib(), const_cast<LPOLESTR>(widePath.c_str()), nullptr));
}

void TComServer::Unregister() {
  const std::string libraryName = LibraryName();
  TRegistry registry(RegistryRoot);
  for (const auto& factory : Factories_) {
    registry.DeleteKey("\\CLSID\\" + GuidToString(factory->ClassId()));
    registry.DeleteKey("\\" + libraryName + "." + factory->ClassName());
  }
  ITypeLib* library = TypeLib();
  if (library == nullptr) return;
  TLIBATTR* attributes = nullptr;
  OleCheck(library->GetLibAttr(&attributes));
  const TLIBATTR copy = *attributes;
  library->ReleaseTLibAttr(attributes);
  // Removing a registration that is not there is no failure: unregistering twice must succeed.
  UnRegisterTypeLib(copy.guid, copy.wMajorVerNum, copy.wMinorVerNum, copy.lcid, copy.syskind);
}
