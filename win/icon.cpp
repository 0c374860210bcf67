#include "win/icon.h"

TIcon::~TIcon() {
  if (Handle_) DestroyIcon(Handle_);
}

void TIcon::Replace(HICON handle) {
  if (Handle_) DestroyIcon(Handle_);
  Handle_ = handle;
  if (OnChange) OnChange();
}

void TIcon::Assign(const TIcon& source) {
  if (&source == this) return;
  Replace(source.Handle_ ? CopyIcon(source.Handle_) : nullptr);
}

void TIcon::SetHandle(HICON handle) {
  Replace(handle);
}

bool TIcon::LoadFromFile(const std::string& fileName) {
  auto* handle = static_cast<HICON>(LoadImageA(nullptr, fileName.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
  if (!handle) return false;
  Replace(handle);
  return true;
}

bool TIcon::LoadFromResource(HINSTANCE instance, const std::string& name, int size) {
  auto* handle = static_cast<HICON>(LoadImageA(instance, name.c_str(), IMAGE_ICON, size, size, 0));
  if (!handle) return false;
  Replace(handle);
  return true;
}
