#pragma once

#include "base/custom_canvas.h"

// A picture in memory with a canvas to draw on: the off-screen surface painting composes in before
// one copy to the screen, or the image a background is tiled from. Growing it may lose its content.
class TCustomBitmap {
 public:
  virtual ~TCustomBitmap() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetSize(int width, int height) = 0;
  virtual TCustomCanvas& Canvas() = 0;
};
