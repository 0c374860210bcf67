#pragma once

#include <string>

#include "richtext/model/wp_object.h"

// The base of picture objects. The picture itself belongs to the platform's class library, so this
// class knows it only through the virtual operations below, which picture classes override.
class TWPOImageObject : public TWPObject {
 public:
  using TWPObject::TWPObject;

  // The class library's picture, null without one.
  virtual TObject* GetPicture() { return nullptr; }
  virtual void SetPicture(TObject* picture) { (void)picture; }
  // The extension a bitmap is exported with for HTML.
  virtual std::string GetHTMLImageExt() const { return HTMLImageExt; }
  // The picture's size in screen pixels; false without a picture.
  virtual bool GetPictureSize(int& width, int& height) const {
    (void)width;
    (void)height;
    return false;
  }

  // The picture's size in twips at the screen's resolution; the base's without a picture.
  int GetDefaultWidthTW() const override;
  int GetDefaultHeightTW() const override;

  std::string HTMLImageExt;
};
