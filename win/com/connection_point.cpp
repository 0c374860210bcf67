#include "win/com/connection_point.h"

#include "win/com/connection_enum.h"

TSingleSinkConnectionPoint::~TSingleSinkConnectionPoint() {
  if (Sink_) Sink_->Release();
}

STDMETHODIMP TSingleSinkConnectionPoint::QueryInterface(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(interfaceId, IID_IUnknown) || IsEqualIID(interfaceId, IID_IConnectionPoint)) {
    *object = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP TSingleSinkConnectionPoint::GetConnectionInterface(IID* interfaceId) {
  if (interfaceId == nullptr) return E_POINTER;
  *interfaceId = EventInterface_;
  return S_OK;
}

STDMETHODIMP TSingleSinkConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  if (container == nullptr) return E_POINTER;
  *container = &Container_;
  Container_.AddRef();
  return S_OK;
}

STDMETHODIMP TSingleSinkConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (cookie == nullptr) return E_POINTER;
  *cookie = 0;
  if (sink == nullptr) return E_POINTER;
  if (Sink_ != nullptr) return CONNECT_E_ADVISELIMIT;
  IDispatch* dispatch = nullptr;
  // Script-style sinks answer only IDispatch for a dispatch-only event interface.
  if (FAILED(sink->QueryInterface(EventInterface_, reinterpret_cast<void**>(&dispatch))) &&
      FAILED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))))
    return CONNECT_E_CANNOTCONNECT;
  Sink_ = dispatch;
  *cookie = Cookie;
  return S_OK;
}

STDMETHODIMP TSingleSinkConnectionPoint::Unadvise(DWORD cookie) {
  if (cookie != Cookie || Sink_ == nullptr) return CONNECT_E_NOCONNECTION;
  IDispatch* sink = Sink_;
  Sink_ = nullptr;
  sink->Release();
  return S_OK;
}

STDMETHODIMP TSingleSinkConnectionPoint::EnumConnections(IEnumConnections** connections) {
  if (connections == nullptr) return E_POINTER;
  *connections = new TSingleConnectionEnum(Sink_, Cookie);
  return S_OK;
}
