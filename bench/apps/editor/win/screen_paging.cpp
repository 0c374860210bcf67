#include "bench/apps/editor/win/screen_paging.h"

#include <algorithm>
#include <chrono>

#include "bench/support/bench_timing.h"
#include "bench/support/win/screen_reader.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kBurstKeys = 100;
// More changed pixels than a caret's blink or a moved caret make: a scrolled text changes far more.
constexpr int kCaretPixels = 200;
// How long the screen must stay unchanged to count as still: between two keys of the burst a
// program may not paint for a while, so the burst waits longer than a single key.
constexpr double kStillMilliseconds = 300;
constexpr double kBurstStillMilliseconds = 2000;
constexpr double kGiveUpMilliseconds = 60000;
constexpr double kFocusWaitMilliseconds = 5000;
// The screen is read in a band of the window's full height across the middle of its lines, which
// every scroll of the text changes: under Wine a read of the whole window costs tens of
// milliseconds, a band like this well under one, so the screen can be polled every millisecond
// without taking the processor from the programs timed.
constexpr int kBandWidth = 200;

class TPagingScreen {
 public:
  explicit TPagingScreen(const RECT& area) : Area_(area) { Previous_ = Reader_.Read(Area_); }

  // Reads the screen again and answers whether it changed since the last read.
  bool Poll() {
    const std::vector<std::uint32_t>& now = Reader_.Read(Area_);
    const bool changed = ScreenChanged(Previous_, now, kCaretPixels);
    if (changed) Previous_ = now;
    return changed;
  }

  // The time from `start` to the last change before the screen stayed still for `still`; -1 when
  // nothing changed.
  double LastChange(TClock::time_point start, double still) {
    double last = -1;
    for (;;) {
      const double now = Milliseconds(TClock::now() - start);
      if (Poll()) last = now;
      if (now - std::max(0.0, last) >= still || now >= kGiveUpMilliseconds) return last;
      Sleep(1);
    }
  }

  // The time from `start` to the first change; -1 when none came in time.
  double FirstChange(TClock::time_point start, double giveUp) {
    for (;;) {
      if (Poll()) return Milliseconds(TClock::now() - start);
      if (Milliseconds(TClock::now() - start) >= giveUp) return -1;
      Sleep(1);
    }
  }

 private:
  TScreenReader Reader_;
  RECT Area_;
  std::vector<std::uint32_t> Previous_;
};

HWND FocusedWindow(DWORD threadId) {
  const TClock::time_point start = TClock::now();
  while (Milliseconds(TClock::now() - start) < kFocusWaitMilliseconds) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(threadId, &info) && info.hwndFocus != nullptr) return info.hwndFocus;
    Sleep(10);
  }
  return nullptr;
}

RECT ScreenBand(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  client.left = std::max(client.left, (client.left + client.right - kBandWidth) / 2);
  client.right = std::min(client.right, client.left + kBandWidth);
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  OffsetRect(&client, corner.x, corner.y);
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  IntersectRect(&client, &client, &screen);
  return client;
}

// A Page Down press and release as the keyboard's driver reports them: the key of the
// navigation block, so an extended one.
void PostPageDown(HWND window) {
  const LPARAM flags = 1 | (static_cast<LPARAM>(MapVirtualKeyA(VK_NEXT, 0)) << 16) | (1 << 24);
  PostMessageA(window, WM_KEYDOWN, VK_NEXT, flags);
  PostMessageA(window, WM_KEYUP, VK_NEXT, flags | (1U << 30) | (1U << 31));
}

}  // namespace

TScreenPaging TimeScreenPaging(DWORD threadId, int singles) {
  TScreenPaging paging;
  HWND target = FocusedWindow(threadId);
  if (target == nullptr) return paging;
  char className[64] = "";
  GetClassNameA(target, className, sizeof className);
  paging.Target = className;
  TPagingScreen screen(ScreenBand(target));
  screen.LastChange(TClock::now(), kStillMilliseconds);

  const TClock::time_point burst = TClock::now();
  for (int n = 0; n < kBurstKeys; ++n) PostPageDown(target);
  paging.Burst = screen.LastChange(burst, kBurstStillMilliseconds);

  for (int n = 0; n < singles; ++n) {
    const TClock::time_point start = TClock::now();
    PostPageDown(target);
    const double first = screen.FirstChange(start, kBurstStillMilliseconds);
    if (first < 0) break;
    paging.Singles.push_back(first);
    screen.LastChange(TClock::now(), kStillMilliseconds);
  }
  return paging;
}
