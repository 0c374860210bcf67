// The Windows loader of the bitmap files pages link to: installed before main in every program that
// links this library (its build asks the linker for the anchor below).
#include "base/win/windows_api.h"
#include "richtext/formats/html_image_loader.h"
#include "win/gdi_object.h"

extern "C" {
// Referenced by the library's link options; it keeps this file, and so the loader, in every program.
extern const int kesto_richtext_formats_win_defaults;
const int kesto_richtext_formats_win_defaults = 0;
}

namespace {

// A bitmap the system loaded from a file, freed with it.
class TWinLoadedBitmap : public TWPLoadedBitmap {
 public:
  explicit TWinLoadedBitmap(HBITMAP handle) : Bitmap_(handle) {
    BITMAP info{};
    if (GetObjectA(handle, sizeof(info), &info) != 0) {
      Width_ = info.bmWidth;
      Height_ = info.bmHeight;
    }
  }
  int Width() const override { return Width_; }
  int Height() const override { return Height_; }

 private:
  TGdiBitmap Bitmap_;
  int Width_ = 0;
  int Height_ = 0;
};

std::unique_ptr<TWPLoadedBitmap> LoadWithSystem(const std::string& path) {
  auto* handle = static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (handle == nullptr) return nullptr;
  return std::make_unique<TWinLoadedBitmap>(handle);
}

const TPlatformSeam<THtmlBitmapLoaderSeam>::TPlatformDefault Loader(LoadWithSystem);

}  // namespace
