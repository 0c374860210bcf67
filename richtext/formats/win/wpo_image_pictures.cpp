// The class library's side of image objects: the picture an image hands to the Windows helpers of
// picture objects, the pictures of the program's own objects an image takes over, and the bitmap a
// paint box draws on. Installed before main in every program that links this library (its build
// asks the linker for the anchor below).
#include "richtext/formats/win/wpo_image_pictures.h"

#include <cstdint>
#include <exception>
#include <span>

#include "base/byte_span.h"
#include "base/memory_stream.h"
#include "richtext/model/win/wp_picture.h"
#include "win/canvas.h"
#include "win/image.h"

extern "C" {
extern const int kesto_richtext_formats_win_image_pictures;
const int kesto_richtext_formats_win_image_pictures = 0;
}

namespace {

// The largest side of a bitmap a paint box draws on: a larger object shows its drawing made
// straight on the canvas rather than a bitmap of its size.
constexpr int kMaxPaintBitmapSide = 8192;

std::unique_ptr<TObject> MakePicture(const TWPOPicture& picture, std::function<void(TWPOPicture)> changed) {
  auto holder = std::make_unique<TWPPicture>();
  LoadPicture(holder->Picture, picture);
  TPicture* made = &holder->Picture;
  made->OnChange = [made, changed = std::move(changed)] {
    changed(made->Graphic() != nullptr ? PictureOfGraphic(*made->Graphic()) : TWPOPicture());
  };
  return holder;
}

// An icon drawn on white at its own size.
TWPOPicture PictureOfIcon(HICON icon) {
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return {};
  BITMAP facts{};
  const bool sized =
      GetObjectA(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof facts, &facts) != 0;
  // An icon without colour keeps its image and its mask one above the other in the mask.
  const int height = info.hbmColor != nullptr ? facts.bmHeight : facts.bmHeight / 2;
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  if (!sized || facts.bmWidth <= 0 || height <= 0) return {};
  TBitmap bitmap(facts.bmWidth, height);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush.Color = clWhite;
  canvas.FillRect({0, 0, facts.bmWidth, height});
  DrawIconEx(canvas.Handle(), 0, 0, icon, facts.bmWidth, height, 0, nullptr, DI_NORMAL);
  return PictureOfGraphic(bitmap);
}

bool PictureOfObject(const TPersistent& source, TWPOPicture& picture) {
  const auto* image = dynamic_cast<const TImage*>(&source);
  if (image == nullptr) return false;
  // The image control hands out its icon only through a non-const accessor; reading the handle
  // changes nothing.
  picture = PictureOfIcon(const_cast<TImage*>(image)->Picture().Handle());
  return true;
}

TWPOPicture DrawOnBitmap(const TWPOPicture& under, int width, int height,
                         const std::function<void(TCustomCanvas&)>& draw) {
  if (width <= 0 || height <= 0 || width > kMaxPaintBitmapSide || height > kMaxPaintBitmapSide) return {};
  TPicture picture;
  if (under.Kind == TWPOPictureKind::Bitmap) LoadPicture(picture, under);
  TBitmap& bitmap = picture.Bitmap();
  if (bitmap.Empty()) {
    bitmap.SetSize(width, height);
    bitmap.Canvas().Brush.Color = clWhite;
    bitmap.Canvas().FillRect({0, 0, width, height});
  } else if (bitmap.Width() != width || bitmap.Height() != height) {
    bitmap.SetSize(width, height);
  }
  draw(bitmap.Canvas());
  return PictureOfGraphic(bitmap);
}

const TPlatformSeam<TWPOPlatformPictureSeam>::TPlatformDefault Pictures({MakePicture, PictureOfObject});
const TPlatformSeam<TWPOBitmapCanvasSeam>::TPlatformDefault BitmapCanvas(DrawOnBitmap);

}  // namespace

TWPOPicture PictureOfGraphic(const TGraphic& graphic) {
  if (graphic.Empty()) return {};
  TWPOPictureKind kind = TWPOPictureKind::Bitmap;
  if (const auto* metafile = dynamic_cast<const TMetafile*>(&graphic))
    kind = metafile->Enhanced() ? TWPOPictureKind::EnhancedMetafile : TWPOPictureKind::Metafile;
  else if (dynamic_cast<const TBitmap*>(&graphic) == nullptr)
    return {};
  try {
    TMemoryStream stream;
    graphic.SaveToStream(stream);
    return PictureFromFile(kind, BytesOf(stream.View()));
  } catch (const std::exception&) {
    return {};
  }
}

void LoadPicture(TPicture& target, const TWPOPicture& picture) {
  if (picture.Kind != TWPOPictureKind::Bitmap && picture.Kind != TWPOPictureKind::Metafile &&
      picture.Kind != TWPOPictureKind::EnhancedMetafile)
    return;
  try {
    TMemoryStream stream{picture.Bytes};
    target.LoadFromStream(stream);
  } catch (const std::exception&) {
    target.Clear();
  }
}

void AssignPicture(TWPOImage& image, const TPicture& picture) {
  image.SetPictureData(picture.Graphic() != nullptr ? PictureOfGraphic(*picture.Graphic()) : TWPOPicture());
}
