#include "bench/display_paging/display_keys.h"

#include <X11/keysym.h>

extern "C" {
// From the X test extension's library (libXtst), whose header is not installed here.
Bool XTestQueryExtension(Display* display, int* eventBase, int* errorBase, int* major, int* minor);
int XTestFakeKeyEvent(Display* display, unsigned int keycode, Bool isPress, unsigned long delay);
}

TDisplayKeys::TDisplayKeys(Display* display) : Display_(display) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  Key_ = XKeysymToKeycode(display, XK_Next);
  Ready_ = Key_ != 0 && XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

void TDisplayKeys::PageDown(int count) {
  for (int n = 0; n < count; ++n) {
    XTestFakeKeyEvent(Display_, Key_, True, CurrentTime);
    XTestFakeKeyEvent(Display_, Key_, False, CurrentTime);
  }
  XFlush(Display_);
}
