#include "win/com/class_factory.h"

#include <memory>

#include "win/com/com_server.h"
#include "win/com/ole_error.h"
#include "win/com/ole_string.h"

TComClassFactory::TComClassFactory(REFCLSID classId, TCreator create, std::string threadingModel)
    : ClassId_(classId), Create_(std::move(create)), ThreadingModel_(std::move(threadingModel)) {}

STDMETHODIMP TComClassFactory::QueryInterface(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(interfaceId, IID_IUnknown) || IsEqualIID(interfaceId, IID_IClassFactory)) {
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP TComClassFactory::CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  return SafeCall(IID_IClassFactory, [&] {
    IUnknown* created = Create_();
    const HRESULT result = created->QueryInterface(interfaceId, object);
    // The caller's reference, if any, now keeps the object; an unknown interface lets it go.
    created->Release();
    OleCheck(result);
  });
}

STDMETHODIMP TComClassFactory::LockServer(BOOL lock) {
  ComServer().Lock(lock != FALSE);
  return S_OK;
}

void TComClassFactory::ReadDocumentation() {
  if (Documented_) return;
  Documented_ = true;
  ClassName_ = GuidToString(ClassId_);
  ITypeLib* library = ComServer().TypeLib();
  ITypeInfo* info = nullptr;
  if (library == nullptr || FAILED(library->GetTypeInfoOfGuid(ClassId_, &info))) return;
  TBStr name;
  TBStr description;
  if (SUCCEEDED(info->GetDocumentation(MEMBERID_NIL, name.Out(), description.Out(), nullptr, nullptr))) {
    ClassName_ = BstrToAnsi(name.Get());
    Description_ = BstrToAnsi(description.Get());
  }
  info->Release();
}

std::string TComClassFactory::ClassName() {
  ReadDocumentation();
  return ClassName_;
}

std::string TComClassFactory::Description() {
  ReadDocumentation();
  return Description_;
}

bool RegisterComClass(REFCLSID classId, TComClassFactory::TCreator create) {
  ComServer().AddFactory(std::make_unique<TComClassFactory>(classId, std::move(create)));
  return true;
}
