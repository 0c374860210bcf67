#pragma once

#include <string>
#include <vector>

#include "base/win/windows_api.h"

// Paging through a program's text as its user sees it: the program's window brought to the front,
// and the window that has its keyboard focus, the document area, handed to a reader of the X display
// (bench/display_paging) on a processor of its own, which types the Page Down keys through the
// display and times them on the display itself. Under Wine a window's picture reaches the display
// only when its program hands it over; a read through Wine could see it sooner than the user does.
struct TScreenPaging {
  // The focused window's class, to show which window the keys went to.
  std::string Target;
  // The document area's size on the screen.
  SIZE Area{};
  // What one read of the whole area costs: the figures' resolution.
  double ReadMilliseconds = 0;
  // From typing 100 Page Down keys at once to the first and to the last change of the area; -1 if none
  // showed.
  double BurstFirst = -1;
  double Burst = -1;
  // When the burst was typed, in milliseconds of the host's monotonic clock (see Typed).
  double BurstTyped = -1;
  // From each single Page Down to the first read in which the area shows the page the key ends on:
  // its text as it stands once the area is still again, not the first erased or half-drawn picture.
  std::vector<double> Shown;
  // From the same keys to the first change of the area, and of a band across its middle, whatever it
  // was (an erase, part of a page).
  std::vector<double> FirstChange;
  std::vector<double> BandChanged;
  // When each key was typed, in milliseconds of the host's monotonic clock: to set the figures beside
  // a timer outside this bench.
  std::vector<double> Typed;
};

// Brings `mainWindow` to the front, and runs `readerCommand` (a command of the host, the reader's
// program with what pins it to its processor) on its document area: it waits until the area is still,
// times the burst of keys and then `singles` single keys. Gives up (leaving a figure unset) when the
// thread has no focused window or the reader cannot run or answer.
TScreenPaging TimeScreenPaging(HWND mainWindow, DWORD threadId, int singles,
                               const std::string& readerCommand);
