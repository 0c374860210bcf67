// The editing benchmarks on real fonts and a real window: the 500-page document measures with the
// platform's metrics of DejaVu faces and paints through a GDI canvas onto an 800 by 600 window
// (the operations are described in ../editing_scenarios.h). Each timed step ends once GDI has
// drawn everything. Prints a table of figures with the targets and whether they are met.
//
//   editing_timing [samples] [corpus file]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/win/windows_api.h"
#include "bench/richtext_editing/editing_scenarios.h"
#include "bench/support/bench_document.h"
#include "bench/support/win/wine_timing.h"
#include "win/canvas.h"

namespace {
constexpr int kDefaultSamples = 200;
}  // namespace

int main(int argc, char** argv) {
  const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultSamples;
  const std::string corpus = argc > 2 ? argv[2] : TimingCorpusPath();
  HWND window = CreateTimingWindow("KestoEditingTiming", "editing");
  if (window == nullptr) {
    std::fprintf(stderr, "no window (is there a display?)\n");
    return 1;
  }
  HDC dc = GetDC(window);
  bool met = false;
  {
    TCanvas canvas(dc);
    TEditingScenarios scenarios(
        canvas, ReadBenchProse(corpus), TimingFace, [] { GdiFlush(); }, [] {});
    std::printf("editing under Wine, GDI metrics, %dx%d window\n", TBenchDocument::kWindowWidth,
                TBenchDocument::kWindowHeight);
    met = scenarios.Run(samples);
    canvas.SetHandle(nullptr);
  }
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return met ? 0 : 1;
}
