// Layout of a 500-page document on fixed metrics: 10,000 paragraphs of corpus prose (about 1 MB)
// with tabs, a two-cell table row every 50 paragraphs and 60 fonts in 3 sizes, more than the
// metrics cache holds. Measured: the full measure, wrap and layout; one character typed in the
// middle (re-measure, re-break, layout, repaint of the window) with its 99th percentile; a page
// scroll's repaint; a hit test on page 400; metrics-cache misses per repaint.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "richtext/layout/wprtf_text_paint.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr int kParagraphs = 10000;
constexpr int kParagraphLength = 100;
constexpr int kFonts = 60;
constexpr int kTableEvery = 50;
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

struct TWindow : TEditorHost {
  int ClientWidth() const override { return kWindowWidth; }
  int ClientHeight() const override { return kWindowHeight; }
  bool PostChangeMessage() override { return true; }
};

std::string Corpus() {
  std::ifstream file(KESTO_SOURCE_DIR "/../shared/corpus/moby-dick.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::string prose = text.str();
  std::replace(prose.begin(), prose.end(), '\n', ' ');
  std::replace(prose.begin(), prose.end(), '\r', ' ');
  if (prose.size() < kParagraphLength) prose = std::string(kParagraphLength * 2, 'x');
  return prose;
}

// The document, formatted once; benchmarks share it.
struct TBenchDocument {
  TBenchDocument() {
    doc.SetCanvas(&canvas);
    doc.Host = &window;
    for (int f = 0; f < kFonts; ++f) doc.Header.AddFontName("Font" + std::to_string(f));
    const std::string prose = Corpus();
    std::size_t at = 0;
    TParagraph* par = doc.FirstPar;
    for (int n = 0; n < kParagraphs; ++n) {
      if (at + kParagraphLength > prose.size()) at = 0;
      std::string text = prose.substr(at, kParagraphLength);
      at += kParagraphLength;
      if (n % 7 == 0) text[10] = '\t';
      if (n > 0) doc.InsertParagraph(par, kParagraphLength);
      TAttr attr;
      attr.Font = static_cast<std::uint8_t>(n % kFonts);
      attr.Size = static_cast<std::uint8_t>(9 + n % 3);
      doc.InsertTextInParagraph(par, 0, &attr, text);
      if (n % kTableEvery == 0 && n > 0) {
        par->Flags |= parInTable | parCellHasPrev;
        par->Prev->Flags |= parInTable | parCellHasNext;
      }
    }
    doc.FormatAll();
  }
  TRecordingCanvas canvas;
  TWindow window;
  TWPRTFTextPaint doc;
};

TBenchDocument& Shared() {
  static TBenchDocument document;
  return document;
}

void Forget(TRecordingCanvas& canvas) {
  canvas.Placed.clear();
  canvas.Fills.clear();
  canvas.FillColors.clear();
  canvas.Lines.clear();
  canvas.Polylines.clear();
  canvas.Order.clear();
}

void BM_FullFormat(benchmark::State& state) {
  TBenchDocument& d = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(d.doc.FormatAll());
  state.counters["pages"] = d.doc.PageCount;
}
BENCHMARK(BM_FullFormat)->Unit(benchmark::kMillisecond);

void BM_TypeCharacter(benchmark::State& state) {
  TBenchDocument& d = Shared();
  TParagraph* par = d.doc.ParagraphByIndex(kParagraphs / 2);
  d.doc.YOffset = par->FirstLine->Y;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    d.doc.InsertChar(par, par->FirstLine, 'x', 5);
    d.doc.MeasureParagraph(par);
    d.doc.BreakParagraph(par, true);
    d.doc.LayoutChanged(par, par);
    d.doc.PaintWindow();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    Forget(d.canvas);
    d.doc.DeleteChar(par, par->FirstLine, 5);
    d.doc.MeasureParagraph(par);
    d.doc.BreakParagraph(par, true);
    d.doc.LayoutChanged(par, par);
  }
  std::sort(times.begin(), times.end());
  state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}
BENCHMARK(BM_TypeCharacter)->Unit(benchmark::kMillisecond);

void BM_PageScroll(benchmark::State& state) {
  TBenchDocument& d = Shared();
  int misses = 0;
  int paints = 0;
  for (auto _ : state) {
    d.doc.YOffset = (d.doc.YOffset + kWindowHeight) % std::max(1, d.doc.TextHeight);
    const int before = d.doc.FontCacheMisses();
    d.doc.PaintWindow();
    misses += d.doc.FontCacheMisses() - before;
    ++paints;
    Forget(d.canvas);
  }
  state.counters["cache_misses_per_repaint"] = static_cast<double>(misses) / std::max(1, paints);
}
BENCHMARK(BM_PageScroll)->Unit(benchmark::kMillisecond);

void BM_HitTestPage400(benchmark::State& state) {
  TBenchDocument& d = Shared();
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
