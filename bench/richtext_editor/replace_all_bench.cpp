// Replace All over the 1 MB document of bench/support/replace_document.h: its 20,000 matches are
// replaced, one undo step, then the text is measured and broken again as the editor does after the
// replacements. The time should grow with the document's size, not with the replacements times the
// paragraphs or the lines a paragraph is cut into.
//
// Release build, shared machine: 305 ms with a read, an undo record and two line splits per match
// (a paragraph of 5 matches ended with 21 line records); 118 ms with one rewrite per paragraph.
// Under Wine through the component (win/find_and_row_timing.cpp): 370 ms, where 6,020 matches in
// 4,000 paragraphs took about 96 s in the editor program before.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/bench_document.h"
#include "bench/support/replace_document.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_finder.h"
#include "tests/support/recording_canvas.h"

namespace {

struct TReplacedDocument {
  TReplacedDocument() {
    doc.SetCanvas(&canvas);
    doc.Host = &window;
    doc.EditOptions |= wpActivateUndo;
    BuildReplaceDocument(doc);
    doc.FormatAll();
  }
  TRecordingCanvas canvas;
  TBenchWindow window;
  TWPRTFTextInput doc;
};

void BM_ReplaceAllInAMegabyte(benchmark::State& state) {
  int replaced = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto document = std::make_unique<TReplacedDocument>();
    TWPTextFinder finder;
    finder.Bind(&document->doc);
    finder.SetStartPosition(0);
    state.ResumeTiming();
    replaced = finder.ReplaceAll(kReplaceFound, kReplaceWith);
    document->doc.RemeasurePending = true;
    document->doc.Remeasure();
    document->doc.WordWrapAll(false);
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  state.counters["replacements"] = replaced;
}
BENCHMARK(BM_ReplaceAllInAMegabyte)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
