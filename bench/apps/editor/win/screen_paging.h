#pragma once

#include <string>
#include <vector>

#include "base/win/windows_api.h"

// Paging through a program's text as its user sees it: Page Down keys typed through the system's
// input queue (SendInput, as a keyboard's keys arrive) into the program's window, brought to the
// front, and timed by reading the window that has the keyboard focus, the document area, back from
// the screen whole.
struct TScreenPaging {
  // The focused window's class, to show which window the keys went to.
  std::string Target;
  // The document area's size on the screen.
  SIZE Area{};
  // What one read of the whole area costs: the figures' resolution.
  double ReadMilliseconds = 0;
  // From typing 100 Page Down keys at once to the last change of the area; -1 if none showed.
  double Burst = -1;
  // From each single Page Down to the first read in which the area shows the page the key ends on:
  // its text as it stands once the area is still again, not the first erased or half-drawn picture.
  std::vector<double> Shown;
  // From the same keys to the first change of a band across the area's middle, whatever it was (an
  // erase, part of a page): the older figure, for comparison.
  std::vector<double> BandChanged;
};

// Brings `mainWindow` to the front, waits until its document area is still, then times the burst of
// keys and then `singles` single keys. Gives up (leaving a figure unset) when the thread has no
// focused window or the screen stops answering the keys.
TScreenPaging TimeScreenPaging(HWND mainWindow, DWORD threadId, int singles);
