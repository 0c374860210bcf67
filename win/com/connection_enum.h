#pragma once

#include "base/win/windows_api.h"
// Connection points and their error codes.
#include <olectl.h>

// The connections of a single-sink connection point that EnumConnections hands out: none, or the one
// sink with its cookie, as they were when the list was made (a sink advised or unadvised later does
// not change it). It holds a reference on the sink while it lives, and every CONNECTDATA it gives
// carries a reference of its own that the caller releases.
class TSingleConnectionEnum final : public IEnumConnections {
 public:
  // `sink` may be null: the list is then empty. Starts at `position` (0 before the connection).
  TSingleConnectionEnum(IUnknown* sink, DWORD cookie, ULONG position = 0);
  ~TSingleConnectionEnum();
  TSingleConnectionEnum(const TSingleConnectionEnum&) = delete;
  TSingleConnectionEnum& operator=(const TSingleConnectionEnum&) = delete;

  STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;
  STDMETHODIMP Next(ULONG count, CONNECTDATA* connections, ULONG* fetched) override;
  STDMETHODIMP Skip(ULONG count) override;
  STDMETHODIMP Reset() override;
  STDMETHODIMP Clone(IEnumConnections** copy) override;

 private:
  ULONG Count() const { return Sink_ != nullptr ? 1 : 0; }

  IUnknown* Sink_;
  DWORD Cookie_;
  ULONG Position_;
  ULONG References_ = 1;
};
