#pragma once

#include <functional>
#include <string>

#include "base/win/windows_api.h"

// An icon image the object owns. Loading that fails leaves the previous image; every change of
// the image is reported through OnChange.
class TIcon {
 public:
  TIcon() = default;
  ~TIcon();
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  HICON Handle() const { return Handle_; }
  bool Empty() const { return Handle_ == nullptr; }

  // A copy of the other icon's image (none when it is empty).
  void Assign(const TIcon& source);
  // Takes over an icon handle; the object destroys it later.
  void SetHandle(HICON handle);
  bool LoadFromFile(const std::string& fileName);
  // An icon resource of a module by name, at the given size (0: the resource's own).
  bool LoadFromResource(HINSTANCE instance, const std::string& name, int size = 0);

  std::function<void()> OnChange;

 private:
  void Replace(HICON handle);

  HICON Handle_ = nullptr;
};
