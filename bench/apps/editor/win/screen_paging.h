#pragma once

#include <string>
#include <vector>

#include "win/windows_api.h"

// Paging through a program's text as its user sees it: Page Down keys posted to the window that
// has the keyboard focus in the program's thread (the way a keyboard's keys reach it: through its
// message loop), timed by reading that window back from the screen.
struct TScreenPaging {
  // The focused window's class, to show which window the keys went to.
  std::string Target;
  // From posting 100 Page Down keys at once to the last change of the screen; -1 if none showed.
  double Burst = -1;
  // From each single Page Down to the first change of the screen, the screen still in between.
  std::vector<double> Singles;
};

// Waits until the program's screen is still, then times the burst of keys and then `singles`
// single keys. Gives up (leaving a figure unset) when the thread has no focused window or the
// screen stops answering the keys.
TScreenPaging TimeScreenPaging(DWORD threadId, int singles);
