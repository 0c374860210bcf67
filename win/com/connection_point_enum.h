#pragma once

#include "base/win/windows_api.h"
// Connection points and their error codes.
#include <olectl.h>

// The list of an object's connection points that EnumConnectionPoints hands out, for an object with
// one point: script hosts that find an object's events this way walk it with Next. It holds a
// reference on the point (so on its object) while it lives and counts its own references.
class TSingleConnectionPointEnum final : public IEnumConnectionPoints {
 public:
  // Starts at `position` (0 before the point, 1 after it).
  TSingleConnectionPointEnum(IConnectionPoint& point, ULONG position);
  ~TSingleConnectionPointEnum();
  TSingleConnectionPointEnum(const TSingleConnectionPointEnum&) = delete;
  TSingleConnectionPointEnum& operator=(const TSingleConnectionPointEnum&) = delete;

  STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;
  STDMETHODIMP Next(ULONG count, IConnectionPoint** points, ULONG* fetched) override;
  STDMETHODIMP Skip(ULONG count) override;
  STDMETHODIMP Reset() override;
  STDMETHODIMP Clone(IEnumConnectionPoints** copy) override;

 private:
  IConnectionPoint& Point_;
  ULONG Position_;
  ULONG References_ = 1;
};
