// The Windows painter of picture objects: the picture's bytes are decoded by the class library's
// picture (bitmaps, placeable and enhanced metafiles) and drawn stretched through GDI. Installed
// before main in every program that links this library (its build asks the linker for the anchor).
#include <exception>

#include "richtext/formats/win/wpo_image_pictures.h"
#include "richtext/formats/wpo_image.h"
#include "win/canvas.h"
#include "win/picture.h"

extern "C" {
extern const int kesto_richtext_formats_win_pictures;
const int kesto_richtext_formats_win_pictures = 0;
}

namespace {

bool PaintWithGdi(const TWPOPicture& picture, TCustomCanvas& canvas, const TRect& rect, bool transparent) {
  auto* gdiCanvas = dynamic_cast<TCanvas*>(&canvas);
  if (gdiCanvas == nullptr) return false;
  try {
    TPicture decoded;
    LoadPicture(decoded, picture);
    TGraphic* graphic = decoded.Graphic();
    if (graphic == nullptr || graphic->Empty()) return false;
    graphic->SetTransparent(transparent && decoded.HasBitmap());
    graphic->Draw(*gdiCanvas, rect);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

const TPlatformSeam<TWPOPicturePainterSeam>::TPlatformDefault Painter(PaintWithGdi);

}  // namespace
