#include "bench/apps/editor/win/screen_paging.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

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
// Text is the dark ink on the light page: a spelling mark, a selection's or a page's colour is not,
// so a picture with the page's text and without its marks yet counts as the page shown.
constexpr int kDarkLevel = 96;
// The band of the older figure: the area's full height, this wide across its middle.
constexpr int kBandWidth = 200;

// One read of the area: which pixels are ink.
using TInk = std::vector<std::uint8_t>;

struct TFrame {
  double Time = 0;
  TInk Ink;
};

TInk InkOf(const std::vector<std::uint32_t>& pixels) {
  TInk ink(pixels.size());
  std::transform(pixels.begin(), pixels.end(), ink.begin(), [](std::uint32_t p) {
    return static_cast<std::uint8_t>((p & 0xFF) < kDarkLevel && ((p >> 8) & 0xFF) < kDarkLevel &&
                                     ((p >> 16) & 0xFF) < kDarkLevel);
  });
  return ink;
}

// Pixels inked in one read and not the other, within columns [left, right) of rows `width` wide.
int InkDifference(const TInk& a, const TInk& b, int width, int left, int right) {
  if (a.size() != b.size() || width <= 0) return static_cast<int>(std::max(a.size(), b.size()));
  int differing = 0;
  for (std::size_t row = 0; row < a.size(); row += static_cast<std::size_t>(width))
    for (int x = left; x < right; ++x)
      differing += a[row + static_cast<std::size_t>(x)] != b[row + static_cast<std::size_t>(x)];
  return differing;
}

class TPagingScreen {
 public:
  explicit TPagingScreen(const RECT& area) : Area_(area), Width_(area.right - area.left) {}

  int Width() const { return Width_; }
  int Height() const { return static_cast<int>(Area_.bottom - Area_.top); }

  // Reads the area, timed from `start` to each read's end, until it stayed unchanged for `still`
  // after a change from `before` (or, without `before`, after the first read), or `giveUp` passed.
  std::vector<TFrame> ReadUntilStill(TClock::time_point start, const TInk* before, double still,
                                     double giveUp) {
    std::vector<TFrame> frames;
    double last = -1;
    for (;;) {
      TInk ink = InkOf(Reader_.Read(Area_));
      const double now = Milliseconds(TClock::now() - start);
      const TInk* previous = frames.empty() ? before : &frames.back().Ink;
      if (previous == nullptr ? frames.empty()
                              : InkDifference(*previous, ink, Width_, 0, Width_) > kCaretPixels)
        last = now;
      frames.push_back({now, std::move(ink)});
      if ((last >= 0 && now - last >= still) || now >= giveUp) return frames;
      Sleep(1);
    }
  }

  // The average cost of a read of the whole area.
  double ReadCost() {
    constexpr int kReads = 10;
    const TClock::time_point start = TClock::now();
    for (int n = 0; n < kReads; ++n) Reader_.Read(Area_);
    return Milliseconds(TClock::now() - start) / kReads;
  }

 private:
  TScreenReader Reader_;
  RECT Area_;
  int Width_;
};

struct TKeyTimes {
  double Shown = -1;
  double BandChanged = -1;
  double LastChange = -1;
};

// Times one key's reads against the still picture before it.
TKeyTimes TimesOf(const TInk& before, const std::vector<TFrame>& frames, int width) {
  TKeyTimes times;
  if (frames.empty()) return times;
  const TInk& settled = frames.back().Ink;
  if (InkDifference(before, settled, width, 0, width) <= kCaretPixels)
    return times;  // the key changed nothing
  const int bandLeft = std::max(0, (width - kBandWidth) / 2);
  const int bandRight = std::min(width, bandLeft + kBandWidth);
  for (const TFrame& frame : frames) {
    if (times.BandChanged < 0 && InkDifference(before, frame.Ink, width, bandLeft, bandRight) > kCaretPixels)
      times.BandChanged = frame.Time;
    if (times.Shown < 0 && InkDifference(settled, frame.Ink, width, 0, width) <= kCaretPixels)
      times.Shown = frame.Time;
  }
  const TInk* previous = &before;
  for (const TFrame& frame : frames) {
    if (InkDifference(*previous, frame.Ink, width, 0, width) > kCaretPixels) times.LastChange = frame.Time;
    previous = &frame.Ink;
  }
  return times;
}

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

RECT ScreenArea(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  OffsetRect(&client, corner.x, corner.y);
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  IntersectRect(&client, &client, &screen);
  return client;
}

// `count` Page Down presses and releases into the system's input queue, as the keyboard's driver
// reports them: the key of the navigation block, so an extended one.
void TypePageDown(int count) {
  std::vector<INPUT> inputs;
  for (int n = 0; n < count; ++n) {
    for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = VK_NEXT;
      input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(VK_NEXT, 0));
      input.ki.dwFlags = KEYEVENTF_EXTENDEDKEY | up;
      inputs.push_back(input);
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

TScreenPaging TimeScreenPaging(HWND mainWindow, DWORD threadId, int singles) {
  TScreenPaging paging;
  SetForegroundWindow(mainWindow);
  HWND target = FocusedWindow(threadId);
  if (target == nullptr || GetForegroundWindow() != mainWindow) return paging;
  char className[64] = "";
  GetClassNameA(target, className, sizeof className);
  paging.Target = className;
  const RECT area = ScreenArea(target);
  paging.Area = {area.right - area.left, area.bottom - area.top};
  TPagingScreen screen(area);
  paging.ReadMilliseconds = screen.ReadCost();
  TInk before =
      screen.ReadUntilStill(TClock::now(), nullptr, kStillMilliseconds, kGiveUpMilliseconds).back().Ink;

  const TClock::time_point burst = TClock::now();
  TypePageDown(kBurstKeys);
  std::vector<TFrame> frames =
      screen.ReadUntilStill(burst, &before, kBurstStillMilliseconds, kGiveUpMilliseconds);
  paging.Burst = TimesOf(before, frames, screen.Width()).LastChange;
  before = frames.back().Ink;

  for (int n = 0; n < singles; ++n) {
    const TClock::time_point start = TClock::now();
    TypePageDown(1);
    frames = screen.ReadUntilStill(start, &before, kStillMilliseconds, kBurstStillMilliseconds);
    const TKeyTimes times = TimesOf(before, frames, screen.Width());
    if (times.Shown < 0) break;
    paging.Shown.push_back(times.Shown);
    paging.BandChanged.push_back(times.BandChanged);
    before = frames.back().Ink;
  }
  return paging;
}
