#include "win/com/connection_point_enum.h"

namespace {

constexpr ULONG EnumeratedPointCount = 1;

}  // namespace

TSingleConnectionPointEnum::TSingleConnectionPointEnum(IConnectionPoint& point, ULONG position)
    : Point_(point), Position_(position) {
  Point_.AddRef();
}

TSingleConnectionPointEnum::~TSingleConnectionPointEnum() {
  Point_.Release();
}

STDMETHODIMP TSingleConnectionPointEnum::QueryInterface(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!IsEqualIID(interfaceId, IID_IUnknown) && !IsEqualIID(interfaceId, IID_IEnumConnectionPoints))
    return E_NOINTERFACE;
  *object = static_cast<IEnumConnectionPoints*>(this);
  AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) TSingleConnectionPointEnum::AddRef() {
  return ++References_;
}

STDMETHODIMP_(ULONG) TSingleConnectionPointEnum::Release() {
  const ULONG left = --References_;
  if (left == 0) delete this;
  return left;
}

STDMETHODIMP TSingleConnectionPointEnum::Next(ULONG count, IConnectionPoint** points, ULONG* fetched) {
  if (points == nullptr || (count > 1 && fetched == nullptr)) return E_POINTER;
  ULONG given = 0;
  if (count > 0 && Position_ < EnumeratedPointCount) {
    points[0] = &Point_;
    Point_.AddRef();
    ++Position_;
    given = 1;
  }
  if (fetched != nullptr) *fetched = given;
  return given == count ? S_OK : S_FALSE;
}

STDMETHODIMP TSingleConnectionPointEnum::Skip(ULONG count) {
  const ULONG left = EnumeratedPointCount - Position_;
  Position_ += count < left ? count : left;
  return count <= left ? S_OK : S_FALSE;
}

STDMETHODIMP TSingleConnectionPointEnum::Reset() {
  Position_ = 0;
  return S_OK;
}

STDMETHODIMP TSingleConnectionPointEnum::Clone(IEnumConnectionPoints** copy) {
  if (copy == nullptr) return E_POINTER;
  *copy = new TSingleConnectionPointEnum(Point_, Position_);
  return S_OK;
}
