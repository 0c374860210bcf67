#pragma once

#include <atomic>
#include <functional>

#include "base/win/windows_api.h"

// The client's end of a connection point: answers the server's event calls by dispid. Its handler
// is dropped when the client lets go (Detach), because the server may still hold the sink a while.
class TEventSink : public IDispatch {
 public:
  using THandler = std::function<void(DISPID dispid, DISPPARAMS& params)>;

  // A new sink holding one reference.
  static TEventSink* Create(REFIID eventInterface, THandler handler);

  void Detach() { Handler_ = nullptr; }

  STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override { return ++References_; }
  STDMETHODIMP_(ULONG) Release() override;
  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  STDMETHODIMP GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count, LCID locale,
                             DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID dispid, REFIID interfaceId, LCID locale, WORD flags, DISPPARAMS* params,
                      VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

 private:
  TEventSink(REFIID eventInterface, THandler handler)
      : EventInterface_(eventInterface), Handler_(std::move(handler)) {}
  virtual ~TEventSink() = default;

  std::atomic<ULONG> References_ = 1;
  IID EventInterface_;
  THandler Handler_;
};
