#pragma once

#include "base/geometry.h"
#include "base/persistent.h"

class TCustomCanvas;
class TWPOImageObject;

// A picture of the platform's class library (a bitmap or a metafile) handed to the object
// environment to be put into the text, as portable code sees it: its size, a metafile's units per
// inch, drawing, and giving a copy to a picture object. The Windows part wraps the class library's
// bitmaps and metafiles; tests have their own.
class TWPGraphic : public TPersistent {
 public:
  enum class TKind { Bitmap, Metafile };

  virtual TKind Kind() const = 0;
  // Pixels for a bitmap; a metafile's size in its own units.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // A metafile's units per inch, 0 for none (and for bitmaps).
  virtual int Inch() const { return 0; }
  virtual void SetInch(int inch) { (void)inch; }
  virtual void Draw(TCustomCanvas& canvas, const TRect& rect) = 0;
  // The picture object takes a copy of this graphic as its picture.
  virtual void GiveTo(TWPOImageObject& image) const = 0;
};

// What holds a graphic without being one: the class library's picture or an image control.
class TWPGraphicHolder : public TPersistent {
 public:
  // The bitmap or metafile held; null when the holder is empty or holds anything else.
  virtual TWPGraphic* HeldGraphic() = 0;
};
