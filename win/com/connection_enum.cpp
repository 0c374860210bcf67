#include "win/com/connection_enum.h"

TSingleConnectionEnum::TSingleConnectionEnum(IUnknown* sink, DWORD cookie, ULONG position)
    : Sink_(sink), Cookie_(cookie), Position_(position) {
  if (Sink_ != nullptr) Sink_->AddRef();
}

TSingleConnectionEnum::~TSingleConnectionEnum() {
  if (Sink_ != nullptr) Sink_->Release();
}

STDMETHODIMP TSingleConnectionEnum::QueryInterface(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!IsEqualIID(interfaceId, IID_IUnknown) && !IsEqualIID(interfaceId, IID_IEnumConnections))
    return E_NOINTERFACE;
  *object = static_cast<IEnumConnections*>(this);
  AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) TSingleConnectionEnum::AddRef() {
  return ++References_;
}

STDMETHODIMP_(ULONG) TSingleConnectionEnum::Release() {
  const ULONG left = --References_;
  if (left == 0) delete this;
  return left;
}

STDMETHODIMP TSingleConnectionEnum::Next(ULONG count, CONNECTDATA* connections, ULONG* fetched) {
  if (connections == nullptr || (count > 1 && fetched == nullptr)) return E_POINTER;
  ULONG given = 0;
  if (count > 0 && Position_ < Count()) {
    connections[0].pUnk = Sink_;
    connections[0].dwCookie = Cookie_;
    Sink_->AddRef();
    ++Position_;
    given = 1;
  }
  if (fetched != nullptr) *fetched = given;
  return given == count ? S_OK : S_FALSE;
}

STDMETHODIMP TSingleConnectionEnum::Skip(ULONG count) {
  const ULONG left = Count() - Position_;
  Position_ += count < left ? count : left;
  return count <= left ? S_OK : S_FALSE;
}

STDMETHODIMP TSingleConnectionEnum::Reset() {
  Position_ = 0;
  return S_OK;
}

STDMETHODIMP TSingleConnectionEnum::Clone(IEnumConnections** copy) {
  if (copy == nullptr) return E_POINTER;
  *copy = new TSingleConnectionEnum(Sink_, Cookie_, Position_);
  return S_OK;
}
