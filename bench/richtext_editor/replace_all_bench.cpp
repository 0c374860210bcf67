// Replace All over a 1 MB document of 4,000 paragraphs, each 255 characters holding "whale" five
// times: the 20,000 matches become "leviathan", one undo step, then the text is measured and broken
// again as the editor does after the replacements. The time should grow with the document's size,
// not with the replacements times the paragraphs or the lines a paragraph is cut into.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/bench_document.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_finder.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr int kParagraphs = 4000;
constexpr char kFound[] = "whale";
constexpr char kReplacement[] = "leviathan";
// 51 characters, one match in each.
constexpr char kSentence[] = "The whale rose near the boat and the men all cried ";

struct TReplacedDocument {
  TReplacedDocument() {
    doc.SetCanvas(&canvas);
    doc.Host = &window;
    doc.EditOptions |= wpActivateUndo;
    std::string text;
    for (int i = 0; i < 5; ++i) text += kSentence;
    TParagraph* par = doc.FirstPar;
    for (int n = 0; n < kParagraphs; ++n) {
      if (n > 0) doc.InsertParagraph(par, static_cast<int>(text.size()));
      doc.InsertTextInParagraph(par, 0, nullptr, text);
    }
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
    replaced = finder.ReplaceAll(kFound, kReplacement);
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
