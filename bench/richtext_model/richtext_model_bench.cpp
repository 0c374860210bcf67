// Edits on a long document: each single edit must cost time in proportion to the edit, not to the
// document, so the figures stay flat as the document grows from 1,000 to 100,000 paragraphs.
// 10,000 paragraphs of 100 characters are about 500 pages and 1 MB of text.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/richtext_model/bench_text.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kParagraphLength = kBenchParagraphLength;
constexpr int kRangeParagraphs = 100;

// Appends `count` paragraphs after `after`; answers the last one.
TParagraph* AddParagraphs(TWPRTFText& doc, TParagraph* after, int count) {
  for (int i = 0; i < count; ++i) {
    doc.InsertParagraph(after, kParagraphLength);
    doc.ReplaceLineText(after, after->FirstLine, BenchParagraphText(i), 0, 0);
  }
  return after;
}

void Fill(TWPRTFText& doc, int paragraphs) {
  TParagraph* first = doc.FirstPar;
  doc.ReplaceLineText(first, first->FirstLine, BenchParagraphText(0), 0, 0);
  AddParagraphs(doc, first, paragraphs - 1);
}

void BM_InsertCharInTheMiddle(benchmark::State& state) {
  TWPRTFText doc;
  Fill(doc, static_cast<int>(state.range(0)));
  TParagraph* middle = doc.ParagraphByIndex(static_cast<int>(state.range(0) / 2));
  for (auto _ : state) {
    doc.InsertChar(middle, middle->FirstLine, 'x', kParagraphLength / 2);
    doc.DeleteChar(middle, middle->FirstLine, kParagraphLength / 2);
  }
  state.SetLabel("insert and delete one character");
}
BENCHMARK(BM_InsertCharInTheMiddle)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_DeleteRangeOf100Paragraphs(benchmark::State& state) {
  TWPRTFText doc;
  Fill(doc, static_cast<int>(state.range(0)));
  TParagraph* start = doc.ParagraphByIndex(static_cast<int>(state.range(0) / 2));
  for (auto _ : state) {
    TParagraph* end = start;
    for (int i = 0; i < kRangeParagraphs; ++i) end = end->Next;
    doc.DeleteRange(start, start->FirstLine, kParagraphLength / 2, end, end->FirstLine, kParagraphLength / 2);
    state.PauseTiming();
    // The deleted paragraphs come back for the next round, after the start paragraph's first line.
    while (start->FirstLine->Next != nullptr) doc.DeleteLine(start, start->FirstLine->Next);
    AddParagraphs(doc, start, kRangeParagraphs);
    state.ResumeTiming();
  }
  state.SetLabel("delete across 100 paragraphs");
}
BENCHMARK(BM_DeleteRangeOf100Paragraphs)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_WalkEveryCharacter(benchmark::State& state) {
  TWPRTFText doc;
  Fill(doc, static_cast<int>(state.range(0)));
  std::int64_t characters = 0;
  for (auto _ : state) {
    unsigned sum = 0;
    characters = 0;
    for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
        for (int i = 0; i < line->Length; ++i) {
          sum += static_cast<unsigned char>(line->Text[i]) + line->Attrs[i].Font;
          ++characters;
        }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * characters);
  state.SetLabel(std::to_string(characters) + " characters");
}
BENCHMARK(BM_WalkEveryCharacter)->Arg(10000);

}  // namespace
