#pragma once

#include "base/geometry.h"

// An in-text object shown through a window of its own (an edit field, a combo box): the window is
// moved over the object's place rather than painted. The Windows part implements it on the
// objects' controls; the paint layer moves the windows after a scroll.
class TWindowControlObject {
 public:
  virtual ~TWindowControlObject() = default;
  // `rect` is where the object stands on the canvas; `visible` whether it meets the window.
  virtual void PlaceWindowControl(const TRect& rect, bool visible) = 0;
};
