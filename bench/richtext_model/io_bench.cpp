// Text access, numbering, saving and copying on a 500-page document: 10,000 paragraphs of 100
// characters (about 1 MB) in 60 fonts and 3 sizes, every tenth paragraph numbered on one of three
// levels. Measured: the cursor's position at the end of the text and placing it there by absolute
// position; renumbering the whole text; a save through a writer that writes nothing but asks for
// the font statistics (so the format choice, hand-over and statistics walk are what costs);
// copying the whole document into another with Assign and with AppendParagraphs alone; an object
// with 1 MB of data saved and loaded through the object stream.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>

#include "base/class_registry.h"
#include "base/memory_stream.h"
#include "bench/richtext_model/bench_text.h"
#include "richtext/model/custom_text_writer.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr int kParagraphs = 10000;
constexpr int kParagraphLength = kBenchParagraphLength;
constexpr int kFonts = 60;
constexpr int kNumberedEvery = 10;
constexpr std::size_t kObjectDataSize = 1 << 20;
constexpr const char* kNullWriterName = "TBenchNullWriter";

void Fill(TWPRTFTextIo& doc) {
  for (int f = 0; f < kFonts; ++f) doc.Header.AddFontName("Font" + std::to_string(f));
  TParagraph* par = doc.FirstPar;
  for (int n = 0; n < kParagraphs; ++n) {
    if (n > 0) doc.InsertParagraph(par, kParagraphLength);
    TAttr attr;
    attr.Font = static_cast<std::uint8_t>(n % kFonts);
    attr.Size = static_cast<std::uint8_t>(9 + n % 3);
    doc.InsertTextInParagraph(par, 0, &attr, BenchParagraphText(n));
    if (n % kNumberedEvery == 0) {
      par->NumberStyle = 1;
      par->NumberLevel = static_cast<std::uint8_t>(1 + n / kNumberedEvery % 3);
    }
  }
}

// The 500-page document, built once; benchmarks share it.
TWPRTFTextIo& Shared() {
  static TWPRTFTextIo doc;
  static const bool filled = (Fill(doc), true);
  (void)filled;
  return doc;
}

// Writes nothing, so the figure is the engine's share of a save.
class TNullWriter : public TWPCustomTextWriter {
 public:
  void WriteNumber(std::string&, std::int32_t) override {}
  void WriteHexByte(std::string&, std::uint8_t) override {}
  std::uint8_t WriteHexData(std::span<const std::uint8_t>) override { return 0; }
  void Init() override { NeedBaseAttr = true; }
  std::uint8_t WriteHead(TStream&) override { return 0; }
  std::uint8_t WriteBody(TStream&) override { return 0; }
  std::uint8_t WriteTail(TStream&) override { return 0; }
  std::string WriteEscaped(std::string_view text) override { return std::string(text); }
};

// An object whose data is a megabyte of bytes.
class TBulkObject : public TWPObject {
 public:
  void LoadFromStream(TStream& stream) override { Bytes = stream.ReadToEnd(); }
  void SaveToStream(TStream& stream) override { stream.WriteString(Bytes); }
  std::string GetDataKind() const override { return "BIN"; }
  std::string Bytes;
};

void BM_CursorInfoAtTheEnd(benchmark::State& state) {
  TWPRTFTextIo& doc = Shared();
  doc.SetCursorTo(1 << 30, 0, 0, 0);
  int absolute = 0;
  int lines = 0;
  int parIndex = 0;
  int posInPar = 0;
  for (auto _ : state) {
    doc.GetCursorInfo(absolute, lines, parIndex, posInPar);
    benchmark::DoNotOptimize(absolute);
  }
  state.SetLabel("GetCursorInfo at position " + std::to_string(absolute));
}
BENCHMARK(BM_CursorInfoAtTheEnd)->Unit(benchmark::kMillisecond);

void BM_SetCursorToTheEnd(benchmark::State& state) {
  TWPRTFTextIo& doc = Shared();
  const int end = kParagraphs * (kParagraphLength + 1) - 1;
  for (auto _ : state) {
    doc.SetCursorTo(end, 0, 0, 0);
    benchmark::DoNotOptimize(doc.Cursor.Pos);
  }
  state.SetLabel("SetCursorTo by absolute position");
}
BENCHMARK(BM_SetCursorToTheEnd)->Unit(benchmark::kMillisecond);

void BM_UpdateNumbering(benchmark::State& state) {
  TWPRTFTextIo& doc = Shared();
  for (auto _ : state) doc.UpdateNumbering();
  state.SetLabel("renumber 10,000 paragraphs");
}
BENCHMARK(BM_UpdateNumbering)->Unit(benchmark::kMillisecond);

void BM_SaveThroughANullWriter(benchmark::State& state) {
  TClassRegistry::Global().RegisterOnce<TNullWriter>(kNullWriterName);
  TWPRTFTextIo& doc = Shared();
  doc.TextSaveFormat = kNullWriterName;
  TMemoryStream stream;
  for (auto _ : state) {
    stream.SetPosition(0);
    doc.SaveToStream(stream);
  }
  doc.TextSaveFormat = "AUTO";
  state.SetLabel("SaveToStream with font statistics, writer writes nothing");
}
BENCHMARK(BM_SaveThroughANullWriter)->Unit(benchmark::kMillisecond);

void BM_AssignTheWholeDocument(benchmark::State& state) {
  TWPRTFTextIo& doc = Shared();
  TWPRTFTextIo copy;
  for (auto _ : state) copy.Assign(doc);
  state.SetLabel("Assign into another document");
}
BENCHMARK(BM_AssignTheWholeDocument)->Unit(benchmark::kMillisecond);

void BM_AppendParagraphsOfTheWholeDocument(benchmark::State& state) {
  TWPRTFTextIo& doc = Shared();
  TWPRTFTextIo copy;
  copy.CopySource = &doc;
  for (auto _ : state) {
    state.PauseTiming();
    copy.Clear();
    state.ResumeTiming();
    copy.AppendParagraphs(doc.FirstPar, nullptr);
  }
  state.SetLabel("AppendParagraphs of every paragraph through the maps");
}
BENCHMARK(BM_AppendParagraphsOfTheWholeDocument)->Unit(benchmark::kMillisecond);

void BM_ObjectOfOneMegabyteSavedAndLoaded(benchmark::State& state) {
  TClassRegistry::Global().RegisterOnce<TBulkObject>("TBulkObject");
  TBulkObject object;
  object.Bytes.assign(kObjectDataSize, 'x');
  for (auto _ : state) {
    TMemoryStream stream;
    object.SaveObject(stream);
    TBulkObject copy;
    copy.LoadObject(&stream);
    benchmark::DoNotOptimize(copy.Bytes.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kObjectDataSize));
  state.SetLabel("SaveObject and LoadObject of 1 MB of data");
}
BENCHMARK(BM_ObjectOfOneMegabyteSavedAndLoaded)->Unit(benchmark::kMillisecond);

}  // namespace
