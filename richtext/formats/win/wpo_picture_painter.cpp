// The Windows painter of picture objects: the picture's bytes are decoded by the class library's
// picture (bitmaps, placeable and enhanced metafiles) or the system's imaging codecs (PNG, JPEG)
// and drawn stretched through GDI; transparent bitmaps and bitmaps on printers take the halftone
// path. Installed before main in every program that links this library (its build asks the linker
// for the anchor).
#include <cstdint>
#include <exception>
#include <optional>

#include "base/win/windows_api.h"
#include "richtext/formats/win/wpo_bitmap_painting.h"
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

// Plain stretching draws with the text aligned left; the context's own alignment (base line,
// update position) comes back afterwards.
class TLeftTextAlign {
 public:
  explicit TLeftTextAlign(HDC dc) : DC_(dc), Saved_(GetTextAlign(dc)) { SetTextAlign(dc, TA_LEFT); }
  ~TLeftTextAlign() {
    if (Saved_ != GDI_ERROR) SetTextAlign(DC_, Saved_);
  }
  TLeftTextAlign(const TLeftTextAlign&) = delete;
  TLeftTextAlign& operator=(const TLeftTextAlign&) = delete;

 private:
  HDC DC_;
  UINT Saved_;
};

TWPOPaintOutcome PaintDecoded(const TWPOPicture& picture, TCanvas& canvas, const TRect& rect,
                              bool transparent) {
  TPicture decoded;
  LoadPicture(decoded, picture);
  TGraphic* graphic = decoded.Graphic();
  if (graphic == nullptr || graphic->Empty()) return {};
  const bool printer = IsPrinterCanvas(canvas);
  // Metafiles, and bitmaps shown opaque on the screen, are plainly stretched.
  if (decoded.HasBitmap() && (transparent || printer))
    return PaintHalftoneBitmap(decoded.Bitmap(), canvas, rect, transparent, printer);
  const TLeftTextAlign align(canvas.Handle());
  graphic->Draw(canvas, rect);
  return {true, std::nullopt};
}

TWPOPaintOutcome PaintWithGdi(const TWPOPicture& picture, TCustomCanvas& canvas, const TRect& rect,
                              bool transparent) {
  auto* gdiCanvas = dynamic_cast<TCanvas*>(&canvas);
  if (gdiCanvas == nullptr) return {};
  if (picture.Kind == TWPOPictureKind::Png || picture.Kind == TWPOPictureKind::Jpeg) {
    TDecodedPicture decoded;
    if (!DecodeWithImagingCodecs(
            {reinterpret_cast<const std::uint8_t*>(picture.Bytes.data()), picture.Bytes.size()}, decoded))
      return {};
    decoded.Draw(*gdiCanvas, rect);
    return {true, std::nullopt};
  }
  try {
    return PaintDecoded(picture, *gdiCanvas, rect, transparent);
  } catch (const std::exception&) {
    return {};
  }
}

const TPlatformSeam<TWPOPicturePainterSeam>::TPlatformDefault Painter(PaintWithGdi);

}  // namespace
