#include "win/com/auto_object.h"

#include <algorithm>

#include "win/com/com_server.h"
#include "win/com/connection_point_enum.h"
#include "win/com/ole_string.h"

// ISupportErrorInfo as a part of the object: its references are the object's.
class TAutoObject::TErrorSupport : public ISupportErrorInfo {
 public:
  explicit TErrorSupport(TAutoObject& owner) : Owner_(owner) {}

  STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) override {
    return Owner_.AutoQueryInterface(interfaceId, object);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return Owner_.AutoAddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return Owner_.AutoRelease(); }
  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID interfaceId) override {
    return Owner_.FindInterface(interfaceId) != nullptr ? S_OK : S_FALSE;
  }

 private:
  TAutoObject& Owner_;
};

// The connection-point container with the one point of the event interface.
class TAutoObject::TContainer : public IConnectionPointContainer {
 public:
  TContainer(TAutoObject& owner, REFIID eventInterface)
      : Owner_(owner), Point_(*this, *this, eventInterface) {}

  TSingleSinkConnectionPoint& Point() { return Point_; }

  STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) override {
    return Owner_.AutoQueryInterface(interfaceId, object);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return Owner_.AutoAddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return Owner_.AutoRelease(); }
  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override {
    if (points == nullptr) return E_POINTER;
    *points = new TSingleConnectionPointEnum(Point_, 0);
    return S_OK;
  }
  STDMETHODIMP FindConnectionPoint(REFIID interfaceId, IConnectionPoint** point) override {
    if (point == nullptr) return E_POINTER;
    *point = nullptr;
    if (!IsEqualIID(interfaceId, Point_.EventInterface())) return CONNECT_E_NOCONNECTION;
    *point = &Point_;
    Point_.AddRef();
    return S_OK;
  }

 private:
  TAutoObject& Owner_;
  TSingleSinkConnectionPoint Point_;
};

// IProvideClassInfo2 as a part of the object: the class's type information from the module's type
// library, and the event interface its connection point serves.
class TAutoObject::TClassInfo : public IProvideClassInfo2 {
 public:
  TClassInfo(TAutoObject& owner, REFCLSID classId) : Owner_(owner), ClassId_(classId) {}

  STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) override {
    return Owner_.AutoQueryInterface(interfaceId, object);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return Owner_.AutoAddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return Owner_.AutoRelease(); }
  STDMETHODIMP GetClassInfo(ITypeInfo** info) override {
    if (info == nullptr) return E_POINTER;
    *info = nullptr;
    return SafeCall(IID_IProvideClassInfo, [&] { *info = ComServer().TypeInfoOf(ClassId_); });
  }
  STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override {
    if (guid == nullptr) return E_POINTER;
    *guid = GUID_NULL;
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID || !Owner_.Container_) return E_INVALIDARG;
    *guid = Owner_.Container_->Point().EventInterface();
    return S_OK;
  }

 private:
  TAutoObject& Owner_;
  CLSID ClassId_;
};

TAutoObject::TAutoObject(std::vector<IID> dispatchInterfaces, const IID* eventInterface, const CLSID* classId)
    : DispatchInterfaces_(std::move(dispatchInterfaces)),
      TypeInfos_(DispatchInterfaces_.size(), nullptr),
      ErrorSupport_(std::make_unique<TErrorSupport>(*this)) {
  if (eventInterface != nullptr) Container_ = std::make_unique<TContainer>(*this, *eventInterface);
  if (classId != nullptr) ClassInfo_ = std::make_unique<TClassInfo>(*this, *classId);
  ComServer().ObjectCreated();
}

TAutoObject::~TAutoObject() {
  for (ITypeInfo* info : TypeInfos_)
    if (info) info->Release();
  ComServer().ObjectDestroyed();
}

IUnknown* TAutoObject::Identity() {
  return DispatchInterfaces_.empty() ? nullptr
                                     : static_cast<IUnknown*>(FindInterface(DispatchInterfaces_.front()));
}

HRESULT TAutoObject::AutoQueryInterface(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (IsEqualIID(interfaceId, IID_IUnknown) || IsEqualIID(interfaceId, IID_IDispatch)) {
    *object = Identity();
  } else if (IsEqualIID(interfaceId, IID_ISupportErrorInfo)) {
    *object = static_cast<ISupportErrorInfo*>(ErrorSupport_.get());
  } else if (IsEqualIID(interfaceId, IID_IConnectionPointContainer)) {
    if (Container_) *object = static_cast<IConnectionPointContainer*>(Container_.get());
  } else if (IsEqualIID(interfaceId, IID_IProvideClassInfo) ||
             IsEqualIID(interfaceId, IID_IProvideClassInfo2)) {
    if (ClassInfo_) *object = static_cast<IProvideClassInfo2*>(ClassInfo_.get());
  } else {
    *object = FindInterface(interfaceId);
  }
  if (*object == nullptr) return E_NOINTERFACE;
  AutoAddRef();
  return S_OK;
}

ULONG TAutoObject::AutoRelease() {
  const ULONG left = --References_;
  if (left == 0) delete this;
  return left;
}

ITypeInfo* TAutoObject::TypeInfoAt(std::size_t index) {
  if (TypeInfos_[index] == nullptr) TypeInfos_[index] = ComServer().TypeInfoOf(DispatchInterfaces_[index]);
  return TypeInfos_[index];
}

HRESULT TAutoObject::AutoGetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (info == nullptr) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  if (DispatchInterfaces_.empty()) return E_NOTIMPL;
  return SafeCall(IID_IDispatch, [&] {
    *info = TypeInfoAt(0);
    (*info)->AddRef();
  });
}

HRESULT TAutoObject::AutoGetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!IsEqualIID(interfaceId, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  if (names == nullptr || ids == nullptr) return E_POINTER;
  HRESULT result = DISP_E_UNKNOWNNAME;
  for (std::size_t index = 0; index < DispatchInterfaces_.size() && result == DISP_E_UNKNOWNNAME; ++index) {
    const HRESULT loaded = SafeCall(IID_IDispatch, [&] { TypeInfoAt(index); });
    if (FAILED(loaded)) return loaded;
    result = DispGetIDsOfNames(TypeInfos_[index], names, count, ids);
  }
  return result;
}

HRESULT TAutoObject::AutoInvoke(DISPID dispid, REFIID interfaceId, LCID, WORD flags, DISPPARAMS* params,
                                VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
  if (!IsEqualIID(interfaceId, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  if (params == nullptr) return E_POINTER;
  HRESULT answer = InvokeOwn(dispid, flags, *params);
  // A derived interface holds its base's members too, so the first one that knows the dispid serves.
  for (std::size_t index = DispatchInterfaces_.size(); index-- > 0 && answer == DISP_E_MEMBERNOTFOUND;) {
    const HRESULT loaded = SafeCall(IID_IDispatch, [&] { TypeInfoAt(index); });
    if (FAILED(loaded)) return loaded;
    answer = DispInvoke(FindInterface(DispatchInterfaces_[index]), TypeInfos_[index], dispid, flags, params,
                        result, exception, argumentError);
  }
  return answer;
}

HRESULT TAutoObject::InvokeOwn(DISPID, WORD, DISPPARAMS&) {
  return DISP_E_MEMBERNOTFOUND;
}

IDispatch* TAutoObject::EventSink() const {
  return Container_ ? Container_->Point().Sink() : nullptr;
}

void TAutoObject::FireEvent(DISPID dispid, std::vector<VARIANT> arguments) {
  IDispatch* sink = EventSink();
  if (sink == nullptr) return;
  // The call order puts the last argument first.
  std::reverse(arguments.begin(), arguments.end());
  DISPPARAMS params{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
  // The sink may unadvise itself while it runs.
  sink->AddRef();
  sink->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
  sink->Release();
}
