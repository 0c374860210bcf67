#include "richtext/editing/win/win_graphics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "richtext/model/win/wp_picture.h"
#include "richtext/model/wp_object_image.h"
#include "win/bitmap.h"
#include "win/canvas.h"
#include "win/image.h"
#include "win/metafile.h"
#include "win/picture.h"

namespace {

// Only the class library's canvases draw its pictures; another canvas gets nothing.
void DrawGraphic(TGraphic& graphic, TCustomCanvas& canvas, const TRect& rect) {
  if (auto* gdi = dynamic_cast<TCanvas*>(&canvas)) graphic.Draw(*gdi, rect);
}

// A picture object made by the class library keeps its picture in the holder it hands out; a copy
// of the graphic set there becomes the object's picture.
void GiveGraphic(const TGraphic& graphic, TWPOImageObject& image) {
  if (auto* holder = dynamic_cast<TWPPicture*>(image.GetPicture())) holder->Picture.SetGraphic(&graphic);
}

}  // namespace

int TWPBitmapGraphic::Width() const {
  return Bitmap_.Width();
}
int TWPBitmapGraphic::Height() const {
  return Bitmap_.Height();
}
void TWPBitmapGraphic::Draw(TCustomCanvas& canvas, const TRect& rect) {
  DrawGraphic(Bitmap_, canvas, rect);
}
void TWPBitmapGraphic::GiveTo(TWPOImageObject& image) const {
  GiveGraphic(Bitmap_, image);
}

int TWPMetafileGraphic::Width() const {
  return Metafile_.Width();
}
int TWPMetafileGraphic::Height() const {
  return Metafile_.Height();
}
int TWPMetafileGraphic::Inch() const {
  return Metafile_.Inch();
}
void TWPMetafileGraphic::SetInch(int inch) {
  Metafile_.SetInch(
      static_cast<std::uint16_t>(std::clamp<int>(inch, 0, std::numeric_limits<std::uint16_t>::max())));
}
void TWPMetafileGraphic::Draw(TCustomCanvas& canvas, const TRect& rect) {
  DrawGraphic(Metafile_, canvas, rect);
}
void TWPMetafileGraphic::GiveTo(TWPOImageObject& image) const {
  GiveGraphic(Metafile_, image);
}

TWPPictureHolder::TWPPictureHolder(TPicture& picture) : Picture_(picture) {}
TWPPictureHolder::~TWPPictureHolder() = default;

TWPGraphic* TWPPictureHolder::HeldGraphic() {
  if (Picture_.HasBitmap())
    Held_ = std::make_unique<TWPBitmapGraphic>(Picture_.Bitmap());
  else if (Picture_.HasMetafile())
    Held_ = std::make_unique<TWPMetafileGraphic>(Picture_.Metafile());
  else
    Held_.reset();
  return Held_.get();
}
