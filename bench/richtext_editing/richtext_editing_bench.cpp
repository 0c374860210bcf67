// The editing benchmarks on fixed metrics: a recording canvas stands in for the window, so the
// figures show the editing layer's own cost (the document and the operations are described in
// editing_scenarios.h). The same operations on real fonts and a real window are timed under Wine
// by win/editing_timing.cpp. Prints a table of figures with the targets and whether they are met.
//
//   richtext_editing_bench [samples]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/richtext_editing/editing_scenarios.h"
#include "bench/support/bench_document.h"
#include "tests/support/recording_canvas.h"

namespace {
constexpr int kDefaultSamples = 300;
}  // namespace

int main(int argc, char** argv) {
  const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultSamples;
  TRecordingCanvas canvas;
  TEditingScenarios scenarios(
      canvas, ReadBenchProse(KESTO_SOURCE_DIR "/../shared/corpus/moby-dick.txt"),
      [](int n) { return "Font" + std::to_string(n); }, [] {}, [&canvas] { canvas.ForgetDrawing(); });
  std::printf("editing on fixed metrics (a recording canvas), %dx%d window\n", TBenchDocument::kWindowWidth,
              TBenchDocument::kWindowHeight);
  return scenarios.Run(samples) ? 0 : 1;
}
