#pragma once

#include <X11/Xlib.h>

// Page Down pressed and released on the display's keyboard through its test extension, as a user's
// key arrives: the display hands it to the window it gave the keyboard to.
class TDisplayKeys {
 public:
  explicit TDisplayKeys(Display* display);

  // False when the display has no test extension or no key for Page Down.
  bool Ready() const { return Ready_; }
  // `count` presses and releases, all sent before this returns.
  void PageDown(int count);

 private:
  Display* Display_;
  unsigned Key_ = 0;
  bool Ready_ = false;
};
