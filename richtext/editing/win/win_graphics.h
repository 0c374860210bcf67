#pragma once

#include <memory>

#include "richtext/editing/wp_graphic.h"

class TBitmap;
class TImage;
class TMetafile;
class TPicture;

// The class library's bitmaps and metafiles as graphics the object environment inserts, and its
// pictures and image controls as holders of one. Each refers to the caller's object, which must
// outlive it; a picture object given the graphic takes a copy.
class TWPBitmapGraphic : public TWPGraphic {
 public:
  explicit TWPBitmapGraphic(TBitmap& bitmap) : Bitmap_(bitmap) {}
  TKind Kind() const override { return TKind::Bitmap; }
  int Width() const override;
  int Height() const override;
  void Draw(TCustomCanvas& canvas, const TRect& rect) override;
  void GiveTo(TWPOImageObject& image) const override;

 private:
  TBitmap& Bitmap_;
};

class TWPMetafileGraphic : public TWPGraphic {
 public:
  explicit TWPMetafileGraphic(TMetafile& metafile) : Metafile_(metafile) {}
  TKind Kind() const override { return TKind::Metafile; }
  int Width() const override;
  int Height() const override;
  int Inch() const override;
  // Units per inch beyond 16 bits are kept at the largest a metafile holds.
  void SetInch(int inch) override;
  void Draw(TCustomCanvas& canvas, const TRect& rect) override;
  void GiveTo(TWPOImageObject& image) const override;

 private:
  TMetafile& Metafile_;
};

// A picture's bitmap or metafile; nothing while it is empty.
class TWPPictureHolder : public TWPGraphicHolder {
 public:
  explicit TWPPictureHolder(TPicture& picture);
  ~TWPPictureHolder() override;
  TWPGraphic* HeldGraphic() override;

 private:
  TPicture& Picture_;
  std::unique_ptr<TWPGraphic> Held_;
};

// An image control's picture. The class library's image shows an icon, which is neither a bitmap
// nor a metafile, so an image holds no graphic to insert.
class TWPImageHolder : public TWPGraphicHolder {
 public:
  explicit TWPImageHolder(TImage& image) : Image_(image) {}
  TWPGraphic* HeldGraphic() override { return nullptr; }

 private:
  TImage& Image_;
};
