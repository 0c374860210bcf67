#pragma once

#include <string>

#include "base/class_registry.h"
#include "richtext/editing/wp_graphic.h"
#include "richtext/model/object_factory.h"
#include "richtext/model/wp_object_image.h"

// A picture object that remembers the graphic it was given: kind and size.
class TTestPicture : public TWPOImageObject {
 public:
  using TWPOImageObject::TWPOImageObject;
  bool GetPictureSize(int& width, int& height) const override {
    width = PictureWidth;
    height = PictureHeight;
    return HasPicture;
  }
  bool HasPicture = false;
  bool IsBitmap = false;
  int PictureWidth = 0;
  int PictureHeight = 0;
};

// A bitmap or metafile of the given size that draws nothing.
class TTestGraphic : public TWPGraphic {
 public:
  TTestGraphic(TKind kind, int width, int height, int inch = 0)
      : Kind_(kind), Width_(width), Height_(height), Inch_(inch) {}
  TKind Kind() const override { return Kind_; }
  int Width() const override { return Width_; }
  int Height() const override { return Height_; }
  int Inch() const override { return Inch_; }
  void SetInch(int inch) override { Inch_ = inch; }
  void Draw(TCustomCanvas&, const TRect&) override {}
  void GiveTo(TWPOImageObject& image) const override {
    auto& picture = dynamic_cast<TTestPicture&>(image);
    picture.HasPicture = true;
    picture.IsBitmap = Kind_ == TKind::Bitmap;
    picture.PictureWidth = Width_;
    picture.PictureHeight = Height_;
  }

 private:
  TKind Kind_;
  int Width_;
  int Height_;
  int Inch_;
};

// Registers the test picture class for bitmaps and metafiles, as a program links its picture class.
inline void RegisterTestPictures() {
  TClassRegistry::Global().RegisterOnce<TTestPicture>("TTestPicture");
  RegisterObjectExtension("TTestPicture", ".BMP");
  RegisterObjectExtension("TTestPicture", ".WMF");
}

// For its scope, bitmaps map to a class that is no picture, as in a program without picture support.
class TNoPictureClassScope {
 public:
  TNoPictureClassScope() {
    RegisterObjectClasses();
    RegisterObjectExtension("TWPObject", ".BMP");
    RegisterObjectExtension("TWPObject", ".WMF");
  }
  ~TNoPictureClassScope() { RegisterTestPictures(); }
  TNoPictureClassScope(const TNoPictureClassScope&) = delete;
  TNoPictureClassScope& operator=(const TNoPictureClassScope&) = delete;
};
