// Layout of a 500-page document on fixed metrics (the document is described in bench_document.h).
// Measured: the full measure, wrap and layout; one character typed in the middle (re-measure,
// re-break, layout, repaint of the window) with its 99th percentile; a page scroll's repaint; a hit
// test on page 400; metrics-cache misses per repaint. The same keystroke on real fonts under Wine
// is timed by win/typed_character_timing.cpp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/bench_document.h"
#include "bench/support/bench_timing.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "tests/support/recording_canvas.h"

namespace {

// The document on a recording canvas, formatted once; benchmarks share it.
struct TNativeDocument {
  TRecordingCanvas canvas;
  TBenchDocument document{canvas, ReadBenchProse(KESTO_SOURCE_DIR "/../shared/corpus/moby-dick.txt"),
                          [](int n) { return "Font" + std::to_string(n); }};
  TWPRTFTextPaint& doc = document.Doc();
};

TNativeDocument& Shared() {
  static TNativeDocument document;
  return document;
}

void BM_FullFormat(benchmark::State& state) {
  TNativeDocument& d = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(d.doc.FormatAll());
  state.counters["pages"] = d.doc.PageCount;
}
BENCHMARK(BM_FullFormat)->Unit(benchmark::kMillisecond);

void BM_TypeCharacter(benchmark::State& state) {
  TNativeDocument& d = Shared();
  d.document.ShowTypingPlace();
  const char typed = static_cast<char>(state.range(0));
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    d.document.TypeCharacter(typed);
    times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    d.canvas.ForgetDrawing();
    d.document.RemoveTypedCharacter();
  }
  state.counters["p99_ms"] = BenchPercentile(times, 99);
}
// A letter, and a line feed, which opens a line and moves the 250 pages after it.
BENCHMARK(BM_TypeCharacter)
    ->Arg(TBenchDocument::kLetter)
    ->Arg(TBenchDocument::kLineFeed)
    ->Unit(benchmark::kMillisecond);

void BM_PageScroll(benchmark::State& state) {
  TNativeDocument& d = Shared();
  int misses = 0;
  int paints = 0;
  for (auto _ : state) {
    d.doc.YOffset = (d.doc.YOffset + TBenchDocument::kWindowHeight) % std::max(1, d.doc.TextHeight);
    const int before = d.doc.FontCacheMisses();
    d.doc.PaintWindow();
    misses += d.doc.FontCacheMisses() - before;
    ++paints;
    d.canvas.ForgetDrawing();
  }
  state.counters["cache_misses_per_repaint"] = static_cast<double>(misses) / std::max(1, paints);
}
BENCHMARK(BM_PageScroll)->Unit(benchmark::kMillisecond);

void BM_HitTestPage400(benchmark::State& state) {
  TNativeDocument& d = Shared();
  int y = 0;
  for (TParagraph* par = d.doc.FirstPar; par != nullptr && y == 0; par = par->Next)
    if (par->FirstLine->PageNumber >= 400) y = par->FirstLine->Y + 2;
  for (auto _ : state) {
    TParagraph* par = nullptr;
    TLine* line = nullptr;
    d.doc.GetLineAt(par, line, 5, y);
    benchmark::DoNotOptimize(d.doc.GetCharIndexAt(par, line, 200));
  }
}
BENCHMARK(BM_HitTestPage400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
