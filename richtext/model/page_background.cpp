#include "richtext/model/page_background.h"

#include <utility>

namespace {

constexpr std::size_t kBitmapFileHeaderSize = 14;

}  // namespace

bool TPageBackground::TakeBitmap(std::string bytes) {
  // Only the file header's signature is checked here: whoever paints the bitmap decodes it, and a
  // bitmap that does not decode is still written back as it came.
  if (bytes.size() <= kBitmapFileHeaderSize || bytes.size() > kMaxBitmapBytes || bytes[0] != 'B' ||
      bytes[1] != 'M')
    return false;
  Bitmap = std::move(bytes);
  return true;
}
