// One table row of 2,000, 8,000 and 20,000 cells on fixed metrics: laying the document out, painting
// the window over the row, and a character typed into a cell in the middle of the row (re-measure,
// re-break, layout from the cell, repaint). Each should grow with the cells, not with their square.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/bench_document.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/par_object_table.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr int kRowUnits = 255;  // a cell's share of the row's width is counted in these

// A paragraph before the row, the row's cells ("c0", "c1"...) and a paragraph after it.
struct TWideRow {
  explicit TWideRow(int cells) {
    doc.SetCanvas(&canvas);
    doc.Host = &window;
    TParagraph* par = doc.FirstPar;
    doc.InsertTextInParagraph(par, 0, nullptr, "before");
    for (int n = 0; n <= cells; ++n) {
      doc.InsertParagraph(par, 8);
      doc.InsertTextInParagraph(par, 0, nullptr, n < cells ? "c" + std::to_string(n) : "after");
      if (n == cells) break;
      par->Flags |= parInTable;
      if (n > 0) par->Flags |= parCellHasPrev;
      if (n + 1 < cells) par->Flags |= parCellHasNext;
      TParObjectTable* cell = GetTableObject(par);
      cell->CellLeft = static_cast<std::uint8_t>(n * kRowUnits / cells);
      cell->Width = 1;
      if (n == cells / 2) Middle = par;
    }
    doc.FormatAll();
  }
  TRecordingCanvas canvas;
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
  for (auto _ : state) {
    row.doc.PaintWindow();
    row.canvas.ForgetDrawing();
  }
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
    row.canvas.ForgetDrawing();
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
