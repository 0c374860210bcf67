// Undo and the selection summary on a long document. A keystroke with its undo step, then Undo, must cost
// what the change costs: flat from 1,000 to 100,000 paragraphs with redo off. With redo on, one snapshot is
// taken per Undo, so undoing a group of 100 steps costs about what undoing one step costs.
#include <benchmark/benchmark.h>

#include <string>

#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/notation_document.h"
#include "tests/support/richtext/recorded_edits.h"

namespace {

constexpr int kParagraphLength = 100;
constexpr int kKeystrokes = 10000;

// `paragraphs` paragraphs of 100 characters (10,000 are about 500 pages and 1 MB of text).
void FillDocument(TWPRTFText& doc, int paragraphs) {
  const std::string text(kParagraphLength, 'x');
  TParagraph* par = doc.FirstPar;
  doc.ReplaceLineText(par, par->FirstLine, text, 0, 0);
  for (int i = 1; i < paragraphs; ++i) {
    doc.InsertParagraph(par, kParagraphLength);
    doc.ReplaceLineText(par, par->FirstLine, text, 0, 0);
  }
}

void PutCursorInParagraph(TWPRTFText& doc, int n) {
  TParagraph* par = doc.ParagraphByIndex(n);
  doc.Cursor = {par, par->FirstLine, kParagraphLength / 2};
}

// What the undo stack holds: records, paragraph copies with their buffers, snapshots.
std::size_t UndoMemory(const TWPRTFText& doc) {
  std::size_t bytes = 0;
  for (const auto& step : doc.UndoSteps()) {
    bytes += sizeof(TUndoRec);
    for (const TParagraph* par = step->Copy.First(); par != nullptr; par = par->Next)
      for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
        bytes += sizeof(TLine) + line->Capacity * (1 + (line->Attrs ? sizeof(TAttr) : 0));
    if (step->Snapshot) bytes += static_cast<std::size_t>(step->Snapshot->Size());
  }
  return bytes;
}

void BM_KeystrokeThenUndo(benchmark::State& state) {
  TWPRTFText doc;
  doc.EditOptions |= wpActivateUndo;
  const int paragraphs = static_cast<int>(state.range(0));
  FillDocument(doc, paragraphs);
  PutCursorInParagraph(doc, paragraphs / 2);
  for (auto _ : state) {
    doc.NewUndoGroup();
    recorded::TypeChar(doc, 'k');
    doc.Undo();
  }
  state.SetLabel("SaveUndo, insert, Undo; redo off");
}
BENCHMARK(BM_KeystrokeThenUndo)->Arg(1000)->Arg(10000)->Arg(100000);

// Undoing one group of 1 or of 100 steps (in 100 paragraphs) with redo on.
void BM_UndoGroupWithRedo(benchmark::State& state) {
  TNotationDocument doc;
  doc.EditOptions |= wpActivateUndo | wpActivateRedo;
  doc.SnapshotLimit = 1 << 30;
  FillDocument(doc, 10000);
  const int steps = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    doc.NewUndoGroup();
    for (int i = 0; i < steps; ++i) {
      PutCursorInParagraph(doc, 5000 + i);
      recorded::TypeChar(doc, 'k');
    }
    doc.FreeRedo(nullptr);
    state.ResumeTiming();
    doc.Undo();
  }
  state.SetLabel("10,000 paragraphs, one redo snapshot per Undo");
}
BENCHMARK(BM_UndoGroupWithRedo)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// Memory the undo stack holds after 10,000 keystrokes in a 10,000-paragraph document: typed into one
// paragraph as one group (consecutive typing merges into one step), each in a group of its own
// spread over the paragraphs, and each in a group of its own in one paragraph (every step copies
// the grown paragraph).
void BM_UndoMemoryAfterKeystrokes(benchmark::State& state) {
  const int scenario = static_cast<int>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    TWPRTFText doc;
    doc.EditOptions |= wpActivateUndo;
    FillDocument(doc, 10000);
    PutCursorInParagraph(doc, 0);
    for (int i = 0; i < kKeystrokes; ++i) {
      if (scenario == 1) PutCursorInParagraph(doc, i);
      if (scenario != 0) doc.NewUndoGroup();
      recorded::TypeChar(doc, 'k');
    }
    bytes = UndoMemory(doc);
  }
  state.counters["undo_bytes"] = static_cast<double>(bytes);
  static const char* const kLabels[] = {"one group in one paragraph", "a group each, spread",
                                        "a group each, one paragraph"};
  state.SetLabel(kLabels[scenario]);
}
BENCHMARK(BM_UndoMemoryAfterKeystrokes)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

// The selection summary over select-all of 10,000 paragraphs (about 1 MB of text).
void BM_SelectionAttributesOfEverything(benchmark::State& state) {
  TWPRTFText doc;
  FillDocument(doc, 10000);
  TParagraph* last = doc.ParagraphByIndex(9999);
  doc.SelAnchor = {doc.FirstPar, doc.FirstPar->FirstLine, 0};
  doc.SelEnd = {last, last->FirstLine, last->FirstLine->Length};
  TSelAttrSummary summary{};
  for (auto _ : state) {
    GetSelectionAttributes(doc, summary, true);
    benchmark::DoNotOptimize(summary);
  }
  state.SetLabel("select-all, 10,000 paragraphs");
}
BENCHMARK(BM_SelectionAttributesOfEverything)->Unit(benchmark::kMillisecond);

}  // namespace
