// Absolute positions near the end of the 500-page document (bench/support/bench_document.h): the
// document's own walk from the start of the text against the anchored positions the editor
// control asks (TTextPositions), for a place on the last page and for a position there, and the
// anchored question right after a character typed at that place (the anchors before it stay).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/bench_document.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_positions.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr int kAskedParagraph = TBenchDocument::kParagraphs - 20;

struct TNativeDocument {
  TNativeDocument() {
    doc.SetCanvas(&canvas);
    doc.Host = &window;
    BuildBenchDocument(doc, ReadBenchProse(KESTO_SOURCE_DIR "/../shared/corpus/moby-dick.txt"),
                       [](int n) { return "Font" + std::to_string(n); });
    par = doc.ParagraphByIndex(kAskedParagraph);
    place = {par, par->FirstLine, par->FirstLine->Length / 2};
    int lines = 0;
    int parIndex = 0;
    int inPar = 0;
    doc.GetPositionInfo(absolute, lines, parIndex, inPar, place.Par, place.Line, place.Pos);
  }
  TRecordingCanvas canvas;
  TBenchWindow window;
  TWPRTFTextInput doc;
  TParagraph* par = nullptr;
  TTextPosition place;
  int absolute = 0;
};

TNativeDocument& Shared() {
  static TNativeDocument document;
  return document;
}

void BM_WalkedPositionOfAPlace(benchmark::State& state) {
  TNativeDocument& d = Shared();
  for (auto _ : state) {
    int absolute = 0;
    int lines = 0;
    int parIndex = 0;
    int inPar = 0;
    d.doc.GetPositionInfo(absolute, lines, parIndex, inPar, d.place.Par, d.place.Line, d.place.Pos);
    benchmark::DoNotOptimize(absolute);
  }
  state.counters["pages"] = d.doc.PageCount;
}
BENCHMARK(BM_WalkedPositionOfAPlace)->Unit(benchmark::kMicrosecond);

void BM_AnchoredPositionOfAPlace(benchmark::State& state) {
  TNativeDocument& d = Shared();
  TTextPositions positions(d.doc);
  for (auto _ : state) benchmark::DoNotOptimize(positions.PositionOf(d.place));
}
BENCHMARK(BM_AnchoredPositionOfAPlace)->Unit(benchmark::kMicrosecond);

void BM_WalkedPlaceOfAPosition(benchmark::State& state) {
  TNativeDocument& d = Shared();
  for (auto _ : state) {
    d.doc.SetCursorPosition(d.absolute);
    benchmark::DoNotOptimize(d.doc.Cursor);
  }
}
BENCHMARK(BM_WalkedPlaceOfAPosition)->Unit(benchmark::kMicrosecond);

void BM_AnchoredPlaceOfAPosition(benchmark::State& state) {
  TNativeDocument& d = Shared();
  TTextPositions positions(d.doc);
  for (auto _ : state) benchmark::DoNotOptimize(positions.PlaceAt(d.absolute));
}
BENCHMARK(BM_AnchoredPlaceOfAPosition)->Unit(benchmark::kMicrosecond);

// A character typed and taken out again at the asked place, told as the control tells it, then
// the place's position asked: what the caret position costs while the user types.
void BM_AnchoredPositionAfterTyping(benchmark::State& state) {
  TNativeDocument& d = Shared();
  TTextPositions positions(d.doc);
  positions.PositionOf(d.place);
  for (auto _ : state) {
    d.doc.InsertChar(d.par, d.place.Line, 'x', d.place.Pos);
    positions.ChangedFrom(d.par);
    benchmark::DoNotOptimize(positions.PositionOf(d.place));
    d.doc.DeleteChar(d.par, d.place.Line, d.place.Pos);
    positions.ChangedFrom(d.par);
  }
}
BENCHMARK(BM_AnchoredPositionAfterTyping)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
