#include "richtext/model/wp_object_image.h"

#include "richtext/model/mul_div.h"
#include "richtext/model/twips.h"
#include "richtext/model/wp_defs.h"

namespace {}  // namespace

int TWPOImageObject::GetDefaultWidthTW() const {
  int width = 0;
  int height = 0;
  if (!GetPictureSize(width, height)) return TWPObject::GetDefaultWidthTW();
  return WPMulDiv(width, kTwipsPerInch, ScreenPixelsPerInch);
}

int TWPOImageObject::GetDefaultHeightTW() const {
  int width = 0;
  int height = 0;
  if (!GetPictureSize(width, height)) return TWPObject::GetDefaultHeightTW();
  return WPMulDiv(height, kTwipsPerInch, ScreenPixelsPerInch);
}
