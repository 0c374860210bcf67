// The Windows painter of picture objects: the picture's bytes are decoded by the class library's
// picture (bitmaps, placeable and enhanced metafiles) or the system's imaging codecs (PNG, JPEG)
// and drawn stretched through GDI. Installed
// before main in every program that links this library (its build asks the linker for the anchor).
#include <cstdint>
#include <exception>

#include "richtext/formats/win/wpo_image_pictures.h"
#include "richtext/formats/wpo_image.h"
#include "win/canvas.h"
#include "win/imaging_codecs.h"
#include "win/picture.h"

extern "C" {
extern const int kesto_richtext_formats_win_pictures;
const int kesto_richtext_formats_win_pictures = 0;
}

namespace {

bool PaintWithGdi(const TWPOPicture& picture, TCustomCanvas& canvas, const TRect& rect, bool transparent) {
  auto* gdiCanvas = dynamic_cast<TCanvas*>(&canvas);
  if (gdiCanvas == nullptr) return false;
  if (picture.Kind == TWPOPictureKind::Png || picture.Kind == TWPOPictureKind::Jpeg) {
    TDecodedPicture decoded;
    if (!DecodeWithImagingCodecs(
            {reinterpret_cast<const std::uint8_t*>(picture.Bytes.data()), picture.Bytes.size()}, decoded))
      return false;
    decoded.Draw(*gdiCanvas, rect);
    return true;
  }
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
