#include "richtext/formats/html_image_loader.h"

THtmlBitmapLoaderSeam::TValue THtmlBitmapLoaderSeam::BuiltIn() {
  return [](const std::string&) { return std::unique_ptr<TWPLoadedBitmap>(); };
}

std::unique_ptr<TWPLoadedBitmap> LoadBitmapFile(const std::string& path) {
  return TPlatformSeam<THtmlBitmapLoaderSeam>::Current()(path);
}
