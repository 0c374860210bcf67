// Times Page Down in a program's document area as the X display shows it, which is what the user's
// eyes get: a program under Wine paints into memory of its own and hands the picture to the display
// only at times (when its thread waits for messages), so a read through the program's own system
// can see a page the screen does not show yet. Keys go through the display's test extension, as a
// keyboard's do, to the window the display gave the keyboard to; the area is read from the display
// itself. Run it on a processor of its own: reading the screen on the program's processor delays
// the program it times.
//
// Waits until the area is still, types 100 Page Down at once and times the area's last change, then
// types single Page Down keys and times each. Writes one line per figure to the result file:
//   read <ms one read of the area costs>
//   burst <first change> <last change> <when it was typed, ms of the system's monotonic clock>
//   key <when it was typed, ms of the system's monotonic clock> <shown> <first change> <band changed>
// each time in ms from its keys; -1 where nothing showed. Ends with "done".
//
//   display_paging <left> <top> <width> <height> <single keys> <result file>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/display_paging/display_keys.h"
#include "bench/display_paging/display_reader.h"
#include "bench/display_paging/paging_frames.h"
#include "bench/support/bench_timing.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kBurstKeys = 100;
// How long the area must stay unchanged to count as still: between two keys of the burst a program
// may not paint for a while, so the burst waits longer than a single key.
constexpr double kStillMilliseconds = 300;
constexpr double kBurstStillMilliseconds = 2000;
constexpr double kGiveUpMilliseconds = 60000;
constexpr int kCostReads = 10;
constexpr std::chrono::milliseconds kReadPause{1};
constexpr int kArguments = 7;

class TPagingArea {
 public:
  TPagingArea(Display* display, TDisplayReader::TArea area) : Reader_(display, area), Width_(area.Width) {}

  bool Ready() const { return Reader_.Ready(); }
  int Width() const { return Width_; }

  // Reads the area, timed from `start` to each read's end, until it stayed unchanged for `still`
  // after a change from `before` (or, without `before`, after the first read), or `giveUp` passed.
  std::vector<TFrame> ReadUntilStill(TClock::time_point start, const TInk* before, double still,
                                     double giveUp) {
    std::vector<TFrame> frames;
    double last = -1;
    for (;;) {
      TInk ink = InkOf(Reader_.Read());
      const double now = Milliseconds(TClock::now() - start);
      const TInk* previous = frames.empty() ? before : &frames.back().Ink;
      if (previous == nullptr ? frames.empty()
                              : InkDifference(*previous, ink, Width_, 0, Width_) > kCaretPixels)
        last = now;
      // A read like the one before adds nothing to the figures; a burst's few seconds of reads
      // would otherwise take gigabytes.
      if (frames.empty() || ink != frames.back().Ink) frames.push_back({now, std::move(ink)});
      if ((last >= 0 && now - last >= still) || now >= giveUp) return frames;
      // The display serves the programs' pictures too: reads without a pause would keep it busy.
      std::this_thread::sleep_for(kReadPause);
    }
  }

  double ReadCost() {
    const TClock::time_point start = TClock::now();
    for (int n = 0; n < kCostReads; ++n) Reader_.Read();
    return Milliseconds(TClock::now() - start) / kCostReads;
  }

 private:
  TDisplayReader Reader_;
  int Width_;
};

double MonotonicMilliseconds(TClock::time_point time) {
  return Milliseconds(time.time_since_epoch());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != kArguments) {
    std::fprintf(stderr, "usage: display_paging <left> <top> <width> <height> <single keys> <result file>\n");
    return 2;
  }
  const TDisplayReader::TArea area{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]),
                                   std::atoi(argv[4])};
  const int singles = std::atoi(argv[5]);
  FILE* result = std::fopen(argv[6], "w");
  if (result == nullptr) return 1;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fclose(result);
    return 1;
  }
  int status = 0;
  {
    TPagingArea screen(display, area);
    TDisplayKeys keys(display);
    if (screen.Ready() && keys.Ready()) {
      std::fprintf(result, "read %.2f\n", screen.ReadCost());
      TInk before =
          screen.ReadUntilStill(TClock::now(), nullptr, kStillMilliseconds, kGiveUpMilliseconds).back().Ink;
      const TClock::time_point burst = TClock::now();
      keys.PageDown(kBurstKeys);
      std::vector<TFrame> frames =
          screen.ReadUntilStill(burst, &before, kBurstStillMilliseconds, kGiveUpMilliseconds);
      const TKeyShown burstShown = KeyShown(before, frames, screen.Width());
      std::fprintf(result, "burst %.2f %.2f %.3f\n", burstShown.FirstChange, burstShown.LastChange,
                   MonotonicMilliseconds(burst));
      before = frames.back().Ink;
      for (int n = 0; n < singles; ++n) {
        const TClock::time_point start = TClock::now();
        keys.PageDown(1);
        frames = screen.ReadUntilStill(start, &before, kStillMilliseconds, kBurstStillMilliseconds);
        const TKeyShown shown = KeyShown(before, frames, screen.Width());
        if (shown.Shown < 0) break;
        std::fprintf(result, "key %.3f %.2f %.2f %.2f\n", MonotonicMilliseconds(start), shown.Shown,
                     shown.FirstChange, shown.BandChanged);
        before = frames.back().Ink;
      }
    } else {
      status = 1;
    }
  }
  std::fprintf(result, "done\n");
  std::fclose(result);
  XCloseDisplay(display);
  return status;
}
