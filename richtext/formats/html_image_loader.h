#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/platform_seam.h"

// A bitmap loaded from a file a page names, held by the platform's own picture type.
class TWPLoadedBitmap {
 public:
  virtual ~TWPLoadedBitmap() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// Loads a bitmap file; null when the file holds no bitmap the platform can read. Without a platform
// nothing is loaded; the Windows build installs its loader.
struct THtmlBitmapLoaderSeam {
  using TValue = std::function<std::unique_ptr<TWPLoadedBitmap>(const std::string& path)>;
  static TValue BuiltIn();
};

std::unique_ptr<TWPLoadedBitmap> LoadBitmapFile(const std::string& path);
