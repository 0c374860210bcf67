#pragma once

#include <utility>

#include "base/win/windows_api.h"

// Owns one GDI object (font, brush, pen, bitmap) and deletes it when the holder goes. Move-only, so
// an object has exactly one owner; Release hands it to a new owner (a window that keeps it).
template <class THandle>
class TGdiObject {
 public:
  TGdiObject() = default;
  explicit TGdiObject(THandle handle) : Handle_(handle) {}
  ~TGdiObject() { Reset(); }
  TGdiObject(TGdiObject&& other) noexcept : Handle_(other.Release()) {}
  TGdiObject& operator=(TGdiObject&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  TGdiObject(const TGdiObject&) = delete;
  TGdiObject& operator=(const TGdiObject&) = delete;

  THandle Get() const { return Handle_; }
  explicit operator bool() const { return Handle_ != nullptr; }

  // Deletes the object held and holds `handle` instead.
  void Reset(THandle handle = nullptr) {
    if (Handle_ != nullptr && Handle_ != handle) DeleteObject(Handle_);
    Handle_ = handle;
  }
  THandle Release() { return std::exchange(Handle_, nullptr); }

 private:
  THandle Handle_ = nullptr;
};

using TGdiFont = TGdiObject<HFONT>;
using TGdiBrush = TGdiObject<HBRUSH>;
using TGdiPen = TGdiObject<HPEN>;
using TGdiBitmap = TGdiObject<HBITMAP>;
