// Reading and writing RTF: a document of about 500 pages (1 MB of corpus text in runs of character
// formats, list items and tables) read into a new document and written back, and 2 and 4 copies of
// it, which must take twice and four times as long. Targets on one core: read at least 100 MB/s
// (the 4 copies), write at least 100 MB/s (counted in the bytes written), read plus write at least
// 60 MB/s (counted in the bytes read); a read alone faster than LibreOffice's
// headless conversion of the same file to text, and a read plus write faster than its conversion of
// the file to RTF, timed beside them (BM_LibreOfficeConvert/txt and /rtf).
//
//   richtext_formats_bench [--corpus=FOLDER] [benchmark flags]
// FOLDER holds the novels the document is made of; by default the shared corpus beside the source
// tree. Without them the bench stops before it measures anything.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "base/memory_stream.h"
#include "bench/richtext_formats/corpus_rtf_document.h"
#include "bench/support/corpus_option.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/rtf_writer.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/corpus.h"
#include "tests/support/richtext/format_io.h"

namespace {

namespace fs = std::filesystem;

fs::path g_corpusFolder = DefaultCorpusFolder();

const std::string& Document() {
  static const std::string rtf = CorpusRtfDocument(g_corpusFolder);
  return rtf;
}

std::string Copies(int copies) {
  return CorpusRtfCopies(Document(), copies);
}

void Read(TWPRTFText& doc, const std::string& rtf, benchmark::State& state) {
  if (ReadWhole<TWPRtfReader>(doc, rtf) != kReadDone) state.SkipWithError("the read failed");
}

// The bytes written.
std::size_t Write(TWPRTFText& doc, benchmark::State& state) {
  TMemoryStream out;
  if (WriteWhole<TWPRTFWriter>(doc, out) != kWriteDone) state.SkipWithError("the write failed");
  benchmark::DoNotOptimize(out.Memory());
  return out.View().size();
}

void BM_ReadRtf(benchmark::State& state) {
  const std::string rtf = Copies(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TWPRTFText doc;
    Read(doc, rtf, state);
    benchmark::DoNotOptimize(doc.FirstPar);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(rtf.size()) * state.iterations());
  state.counters["MB"] = static_cast<double>(rtf.size()) / 1e6;
}
BENCHMARK(BM_ReadRtf)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_WriteRtf(benchmark::State& state) {
  TWPRTFText doc;
  Read(doc, Copies(static_cast<int>(state.range(0))), state);
  std::size_t written = 0;
  for (auto _ : state) written = Write(doc, state);
  state.SetBytesProcessed(static_cast<std::int64_t>(written) * state.iterations());
  state.counters["MB"] = static_cast<double>(written) / 1e6;
}
BENCHMARK(BM_WriteRtf)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// What LibreOffice's conversion to RTF does: open the file and save it again.
void BM_ReadWriteRtf(benchmark::State& state) {
  const std::string& rtf = Document();
  for (auto _ : state) {
    TWPRTFText doc;
    Read(doc, rtf, state);
    benchmark::DoNotOptimize(Write(doc, state));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(rtf.size()) * state.iterations());
}
BENCHMARK(BM_ReadWriteRtf)->Unit(benchmark::kMillisecond);

// LibreOffice opening the same file and writing it as `to`: as text, the nearest it has to a read
// alone; as RTF, a read plus write. Each target has a folder and profile of its own.
void BM_LibreOfficeConvert(benchmark::State& state, const std::string& to) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
    state.SkipWithError("LibreOffice is not installed");
    return;
  }
  const fs::path dir = fs::path(KESTO_DATA_DIR).parent_path() / ("bench-libreoffice-" + to);
  const fs::path out = dir / "out";
  fs::create_directories(out);
  const fs::path file = dir / "document.rtf";
  std::ofstream(file, std::ios::binary) << Document();
  const std::string command = "bash " KESTO_SOURCE_DIR "/scripts/libreoffice.sh " +
                              (dir / "profile").string() + " --convert-to " + to + " --outdir " +
                              out.string() + " " + file.string() + " >/dev/null 2>&1";
  std::system(command.c_str());  // the first start sets the profile up; it is not timed
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError("the conversion failed");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(Document().size()) * state.iterations());
}
BENCHMARK_CAPTURE(BM_LibreOfficeConvert, txt, std::string("txt"))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibreOfficeConvert, rtf, std::string("rtf"))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::string folder = g_corpusFolder.string();
  if (!InitializeWithCorpusOption(argc, argv, folder)) return 1;
  g_corpusFolder = folder;
  try {
    Document();
  } catch (const std::exception& e) {
    std::cerr << "richtext_formats_bench: " << e.what() << " (--corpus=FOLDER names another)\n";
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
