// One table row of 2,000, 8,000 and 20,000 cells on fixed metrics: laying the document out, painting
// the window over the row, and a character typed into a cell in the middle of the row (re-measure,
// re-break, layout from the cell, repaint). Each should grow with the cells, not with their square.
//
// Release build, CPU time, before (every painted line walked its whole row) and after (a paint
// keeps the row it found for the row's cells):
//   paint     2,000: 81 ms -> 1.8 ms   8,000: 1,709 ms -> 11.7 ms   20,000: 47,641 ms -> 37 ms
//   typing    2,000: 81 ms -> 1.8 ms   8,000: 1,851 ms -> 10.4 ms   20,000: 42,809 ms -> 32 ms
//   layout    2,000: 1.4 ms            8,000: 6.8 ms                20,000: 19-25 ms (unchanged)
// Under Wine through the component (win/find_and_row_timing.cpp) 20,000 cells show in 48 ms.
//
// The canvas measures as the recording canvas does but keeps nothing of what is drawn. Kept, every
// drawn text's copy (its font, advances and clip, copied again as the record grows) made the paint
// figures the recorder's: 3.7, 65 and 299 ms CPU for 2,000, 8,000 and 20,000 cells (4.6x for 2.5x the
// cells, in the heap and page faults), where the painting itself takes 1.3-1.4, 5.8-6.4 and 19-20 ms
// (3.0-3.3x for 2.5x, with the row's 20,000 paragraphs past the caches) on the same loaded machine.
#include <benchmark/benchmark.h>

#include "bench/support/bench_document.h"
#include "bench/support/wide_row_document.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "tests/support/measuring_canvas.h"

namespace {

// The row on a measuring canvas in the benchmark window, laid out once.
struct TWideRow {
  explicit TWideRow(int cells) {
    doc.SetCanvas(&canvas);
    doc.Host = &window;
    Middle = BuildWideRowDocument(doc, cells);
    doc.FormatAll();
  }
  TMeasuringCanvas canvas;
  TBenchWindow window;
  TWPRTFTextPaint doc;
  TParagraph* Middle = nullptr;
};

void BM_WideRowLayout(benchmark::State& state) {
  TWideRow row(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(row.doc.FormatAll());
}

void BM_WideRowPaint(benchmark::State& state) {
  TWideRow row(static_cast<int>(state.range(0)));
  for (auto _ : state) row.doc.PaintWindow();
}

void BM_WideRowTyping(benchmark::State& state) {
  TWideRow row(static_cast<int>(state.range(0)));
  TParagraph* cell = row.Middle;
  for (auto _ : state) {
    row.doc.InsertTextInParagraph(cell, 1, nullptr, "x");
    row.doc.MeasureParagraph(cell);
    row.doc.BreakParagraph(cell, true);
    row.doc.LayoutChanged(cell, cell);
    row.doc.PaintWindow();
    state.PauseTiming();
    row.doc.DeleteTextInParagraph(cell, 1, 1);
    state.ResumeTiming();
  }
}

void Cells(benchmark::internal::Benchmark* bench) {
  for (int cells : {2000, 8000, 20000}) bench->Arg(cells);
  bench->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_WideRowLayout)->Apply(Cells)->Iterations(1);
BENCHMARK(BM_WideRowPaint)->Apply(Cells)->Iterations(1);
BENCHMARK(BM_WideRowTyping)->Apply(Cells)->Iterations(3);

}  // namespace
