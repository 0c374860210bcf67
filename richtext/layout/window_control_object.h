#pragma once

#include "base/geometry.h"

// An in-text object shown through a window of its own (an edit field, a combo box): the window is
// moved over the object's place rather than painted. The Windows part implements it on the
// objects' controls; the paint layer places the windows as it paints the objects and after a
// scroll, and paints the object itself wherever its window is not up.
class TWindowControlObject {
 public:
  virtual ~TWindowControlObject() = default;
  // `rect` is where the object stands on the canvas; `visible` whether its window is to show there
  // (it meets the window, the object is not selected and the view shows controls), and
  // `pixelsPerInch` the screen's at the view's zoom, for the size of the window's text. True when
  // the window now shows the object; false when the object must be painted.
  virtual bool PlaceWindowControl(const TRect& rect, bool visible, int pixelsPerInch) = 0;
};
