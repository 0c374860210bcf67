#pragma once

#include "base/win/windows_api.h"
// Connection points and their error codes.
#include <olectl.h>

// The connection point of an object's event interface. It takes one sink: a second Advise answers
// CONNECT_E_ADVISELIMIT while the first is connected. Its references are the owner's, so the point
// lives exactly as long as the object that fires the events.
class TSingleSinkConnectionPoint : public IConnectionPoint {
 public:
  TSingleSinkConnectionPoint(IUnknown& owner, IConnectionPointContainer& container, REFIID eventInterface)
      : Owner_(owner), Container_(container), EventInterface_(eventInterface) {}
  ~TSingleSinkConnectionPoint();
  TSingleSinkConnectionPoint(const TSingleSinkConnectionPoint&) = delete;
  TSingleSinkConnectionPoint& operator=(const TSingleSinkConnectionPoint&) = delete;

  // The connected sink, or null.
  IDispatch* Sink() const { return Sink_; }
  REFIID EventInterface() const { return EventInterface_; }

  STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override { return Owner_.AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return Owner_.Release(); }
  STDMETHODIMP GetConnectionInterface(IID* interfaceId) override;
  STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
  STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

 private:
  static constexpr DWORD Cookie = 1;

  IUnknown& Owner_;
  IConnectionPointContainer& Container_;
  IID EventInterface_;
  IDispatch* Sink_ = nullptr;
};
