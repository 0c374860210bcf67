// Keystroke-to-painted time of one character typed into the middle of the layout benchmarks'
// 500-page document, on real fonts and a real window: the document measures with the platform's
// metrics of DejaVu faces (which setup installs) and paints through a GDI canvas onto an 800 by 600
// window, once straight onto it and once composed in an off-screen bitmap first. Prints the median
// and the 99th percentile against the 16 ms a frame lasts at 60 Hz.
//
//   typed_character_timing [keystrokes] [corpus file]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/win/windows_api.h"
#include "bench/support/bench_document.h"
#include "bench/support/bench_timing.h"
#include "bench/support/win/wine_timing.h"
#include "win/canvas.h"

namespace {

constexpr int kDefaultKeystrokes = 300;
constexpr int kWarmUpKeystrokes = 10;
constexpr const char* kClassName = "KestoTypedCharacterTiming";
// Types `typed` `keystrokes` times (after a few unmeasured ones), each taken out again untimed, and
// prints how long each took until the window showed it, split into its two halves.
void TimeKeystrokes(TBenchDocument& document, int keystrokes, char typed, const char* how) {
  std::vector<double> times;
  std::vector<double> layoutTimes;
  std::vector<double> paintTimes;
  const int missesBefore = document.FontCacheMisses();
  for (int n = 0; n < kWarmUpKeystrokes + keystrokes; ++n) {
    const auto start = std::chrono::steady_clock::now();
    document.EnterCharacter(typed);
    const auto entered = std::chrono::steady_clock::now();
    document.PaintWindow();
    GdiFlush();
    const auto painted = std::chrono::steady_clock::now();
    if (n >= kWarmUpKeystrokes) {
      times.push_back(Milliseconds(painted - start));
      layoutTimes.push_back(Milliseconds(entered - start));
      paintTimes.push_back(Milliseconds(painted - entered));
    }
    document.RemoveTypedCharacter();
  }
  const double misses = document.FontCacheMisses() - missesBefore;
  const double p99 = BenchPercentile(times, 99);
  std::printf("  %s: keystroke to painted p50 %.2f ms, p99 %.2f ms, max %.2f ms (target p99 < %.0f ms: %s)\n",
              how, BenchPercentile(times, 50), p99, times.back(), kFrameMilliseconds,
              p99 < kFrameMilliseconds ? "met" : "MISSED");
  std::printf("    edit, measure, break and layout: p50 %.2f ms, p99 %.2f ms\n",
              BenchPercentile(layoutTimes, 50), BenchPercentile(layoutTimes, 99));
  std::printf("    repaint of the window: p50 %.2f ms, p99 %.2f ms\n", BenchPercentile(paintTimes, 50),
              BenchPercentile(paintTimes, 99));
  std::printf("    metrics-cache misses per keystroke: %.2f\n", misses / (kWarmUpKeystrokes + keystrokes));
}

}  // namespace

int main(int argc, char** argv) {
  const int keystrokes = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultKeystrokes;
  const std::string corpus = argc > 2 ? argv[2] : TimingCorpusPath();
  HWND window = CreateTimingWindow(kClassName, "typing");
  if (window == nullptr) {
    std::fprintf(stderr, "no window (is there a display?)\n");
    return 1;
  }
  HDC dc = GetDC(window);
  TCanvas canvas(dc);
  const auto formatStart = std::chrono::steady_clock::now();
  TBenchDocument document(canvas, ReadBenchProse(corpus), TimingFace);
  const double formatTime = Milliseconds(std::chrono::steady_clock::now() - formatStart);
  document.ShowTypingPlace();
  std::printf("typed character under Wine, GDI metrics, %dx%d window, %d keystrokes\n",
              TBenchDocument::kWindowWidth, TBenchDocument::kWindowHeight, keystrokes);
  std::printf("  first format of the document: %.1f ms\n", formatTime);
  std::printf("  the typed paragraph has %d lines", document.TypingParagraphLines());
  for (const char typed : {TBenchDocument::kLetter, TBenchDocument::kLineFeed}) {
    document.EnterCharacter(typed);
    std::printf(", %d with a %s", document.TypingParagraphLines(),
                typed == TBenchDocument::kLetter ? "letter" : "line feed");
    document.RemoveTypedCharacter();
  }
  std::printf("\n");
  TimeKeystrokes(document, keystrokes, TBenchDocument::kLetter, "a letter painted onto the window");
  TimeKeystrokes(document, keystrokes, TBenchDocument::kLineFeed,
                 "a line feed (the pages after it move) painted onto the window");
  document.SetDoubleBuffering(true);
  TimeKeystrokes(document, keystrokes, TBenchDocument::kLetter,
                 "a letter composed off-screen (wpUseFullScreenDoubleBuffer)");
  canvas.SetHandle(nullptr);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return 0;
}
