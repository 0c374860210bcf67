#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "base/win/windows_api.h"
#include "win/com/connection_point.h"
#include "win/com/ole_error.h"

// The base of our automation objects. A class derives from it and from its dual interfaces (which
// may derive from one another) and implements their methods, each through SafeCall; it is made as
// TComObject<TClass>, which answers IUnknown and IDispatch once for all of them:
//  - QueryInterface finds the class's interfaces (FindInterface), ISupportErrorInfo, when the class
//    has an event interface IConnectionPointContainer, and when it names its class identifier
//    IProvideClassInfo2, which hands out the class's type information and its event interface;
//  - IDispatch calls go through the type information of the module's type library, tried from the
//    most derived interface on, so a dispid of a derived interface reaches its method too;
//  - the object counts itself in the module's server while it lives.
class TAutoObject {
 public:
  TAutoObject(const TAutoObject&) = delete;
  TAutoObject& operator=(const TAutoObject&) = delete;
  virtual ~TAutoObject();

 protected:
  // `dispatchInterfaces`: the dual interfaces the object implements, the default one first;
  // `eventInterface`: the event interface of its connection point, or null for none; `classId`: the
  // class in the module's type library, or null when the object describes no class.
  TAutoObject(std::vector<IID> dispatchInterfaces, const IID* eventInterface, const CLSID* classId = nullptr);

  // The object's pointer for one of its own interfaces (not IUnknown), or null.
  virtual void* FindInterface(REFIID interfaceId) = 0;
  // An IDispatch call of a member whose arguments the type information cannot convert (an ANSI
  // string pointer takes no variant) is answered here; DISP_E_MEMBERNOTFOUND leaves every other
  // member to the type information.
  virtual HRESULT InvokeOwn(DISPID dispid, WORD flags, DISPPARAMS& params);

  // Calls the connected sink's method `dispid` with `arguments` in their natural order; without a
  // sink nothing happens. The sink's own failure is its business and is not passed on.
  void FireEvent(DISPID dispid, std::vector<VARIANT> arguments);
  IDispatch* EventSink() const;

  // IUnknown and IDispatch for TComObject.
  HRESULT AutoQueryInterface(REFIID interfaceId, void** object);
  ULONG AutoAddRef() { return ++References_; }
  ULONG AutoRelease();
  HRESULT AutoGetTypeInfo(UINT index, LCID locale, ITypeInfo** info);
  HRESULT AutoGetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count, LCID locale, DISPID* ids);
  HRESULT AutoInvoke(DISPID dispid, REFIID interfaceId, LCID locale, WORD flags, DISPPARAMS* params,
                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError);

 private:
  class TErrorSupport;
  class TContainer;
  class TClassInfo;

  ITypeInfo* TypeInfoAt(std::size_t index);
  IUnknown* Identity();

  std::atomic<ULONG> References_ = 0;
  std::vector<IID> DispatchInterfaces_;
  std::vector<ITypeInfo*> TypeInfos_;
  std::unique_ptr<TErrorSupport> ErrorSupport_;
  std::unique_ptr<TContainer> Container_;
  std::unique_ptr<TClassInfo> ClassInfo_;
};

// The concrete COM object of an automation class: IUnknown and IDispatch for every interface of it.
template <class TClass>
class TComObject final : public TClass {
 public:
  template <class... TArguments>
  explicit TComObject(TArguments&&... arguments) : TClass(std::forward<TArguments>(arguments)...) {}

  STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) override {
    return this->AutoQueryInterface(interfaceId, object);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return this->AutoAddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return this->AutoRelease(); }
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 1;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return this->AutoGetTypeInfo(index, locale, info);
  }
  STDMETHODIMP GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count, LCID locale,
                             DISPID* ids) override {
    return this->AutoGetIDsOfNames(interfaceId, names, count, locale, ids);
  }
  STDMETHODIMP Invoke(DISPID dispid, REFIID interfaceId, LCID locale, WORD flags, DISPPARAMS* params,
                      VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override {
    return this->AutoInvoke(dispid, interfaceId, locale, flags, params, result, exception, argumentError);
  }
};

// Makes a new object of an automation class holding one reference, for a class factory.
template <class TClass>
IUnknown* CreateComObject() {
  auto* object = new TComObject<TClass>();
  IUnknown* unknown = nullptr;
  if (FAILED(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)))) {
    delete object;
    OleCheck(E_NOINTERFACE);
  }
  return unknown;
}
