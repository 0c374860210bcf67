#include "richtext/editing/picture_objects.h"

#include <string>

#include "base/exception.h"
#include "richtext/editing/wp_graphic.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/object_factory.h"
#include "richtext/model/twips.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wp_object_image.h"

namespace {

// A metafile this large without units per inch was made in screen pixels.
constexpr int kLargeMetafileUnits = 1000;

const char* EnglishText(int id) {
  return id == kNotAnObjectMessage
             ? "Cannot use other objects than of type TWPObject."
             : "Graphic support was not linked. Please include unit WPEmOBJ to project.";
}

int SideTwips(int pixels, int pixelsPerInch) {
  if (pixels <= 0 || pixelsPerInch <= 0) return kTwipsPerInch;
  const int twips = WPMulDiv(pixels, kTwipsPerInch, pixelsPerInch);
  return twips > 0 ? twips : kTwipsPerInch;
}

}  // namespace

void RaiseObjectMessage(int id) {
  std::string text;
  WPLoadStr(id, text);
  throw Exception(text.empty() ? EnglishText(id) : text);
}

std::unique_ptr<TWPObject> MakePictureObject(TWPGraphic& graphic, int screenPixelsPerInch) {
  const bool bitmap = graphic.Kind() == TWPGraphic::TKind::Bitmap;
  std::unique_ptr<TWPObject> object = CreateObjectForExtension(bitmap ? ".BMP" : ".WMF");
  auto* picture = dynamic_cast<TWPOImageObject*>(object.get());
  if (picture == nullptr) RaiseObjectMessage(kNoPictureClassMessage);
  if (!bitmap && graphic.Inch() == 0 &&
      (graphic.Width() > kLargeMetafileUnits || graphic.Height() > kLargeMetafileUnits))
    graphic.SetInch(screenPixelsPerInch);
  graphic.GiveTo(*picture);
  object->SetWidthTW(SideTwips(graphic.Width(), screenPixelsPerInch));
  object->SetHeightTW(SideTwips(graphic.Height(), screenPixelsPerInch));
  return object;
}
