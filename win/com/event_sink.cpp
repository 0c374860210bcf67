#include "win/com/event_sink.h"

TEventSink* TEventSink::Create(REFIID eventInterface, THandler handler) {
  return new TEventSink(eventInterface, std::move(handler));
}

STDMETHODIMP TEventSink::QueryInterface(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(interfaceId, IID_IUnknown) || IsEqualIID(interfaceId, IID_IDispatch) ||
      IsEqualIID(interfaceId, EventInterface_)) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) TEventSink::Release() {
  const ULONG left = --References_;
  if (left == 0) delete this;
  return left;
}

STDMETHODIMP TEventSink::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

STDMETHODIMP TEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info != nullptr) *info = nullptr;
  return E_NOTIMPL;
}

STDMETHODIMP TEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}

// Every event is answered as handled: an event the client does not know is ignored, and the
// client's own failure must not reach the server that fired it.
STDMETHODIMP TEventSink::Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                                EXCEPINFO*, UINT*) {
  if (result != nullptr) VariantInit(result);
  if (params == nullptr || !Handler_) return S_OK;
  try {
    THandler handler = Handler_;
    handler(dispid, *params);
  } catch (...) {
  }
  return S_OK;
}
