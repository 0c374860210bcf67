// Reading and writing RTF: a document of about 500 pages (1 MB of corpus text in runs of character
// formats, list items and tables) read into a new document and written back, and 2 and 4 copies of
// it, which must take twice and four times as long. Targets on one core: read at least 50 MB/s,
// write at least 100 MB/s (counted in the bytes written); a read alone faster than LibreOffice's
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
#include <sstream>
#include <string>

#include "base/memory_stream.h"
#include "bench/support/corpus_option.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/rtf_writer.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/corpus.h"
#include "tests/support/richtext/format_io.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCorpusBytes = 1'000'000;

fs::path g_corpusFolder = DefaultCorpusFolder();

// Escapes what RTF gives a meaning to; bytes beyond ASCII as \'hh.
void AppendText(std::string& rtf, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      rtf += '\\';
      rtf += c;
    } else if (b >= 128) {
      rtf += "\\'";
      rtf += kHex[b >> 4];
      rtf += kHex[b & 15];
    } else if (b >= 32) {
      rtf += c;
    }
  }
}

// The corpus's paragraphs as RTF: every tenth paragraph a list item, every twenty-fifth a table
// row of its first words, and runs of bold, italic and coloured words in the rest.
std::string BuildRtf() {
  std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
      "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;}"
      "\\paperw12240\\paperh15840\\margl1440\\margr1440\n";
  int n = 0;
  for (const std::string& paragraph : CorpusParagraphs(kCorpusBytes, g_corpusFolder)) {
    ++n;
    if (n % 25 == 0) {
      rtf += "\\trowd\\trgaph108\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl ";
      std::istringstream words(paragraph);
      std::string word;
      for (int cell = 0; cell < 3; ++cell) {
        words >> word;
        AppendText(rtf, word);
        rtf += "\\cell ";
      }
      rtf += "\\row\\pard ";
    }
    rtf += n % 10 == 0 ? "\\pard{\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\li720\\fi-360 " : "\\pard\\sa120 ";
    std::istringstream words(paragraph);
    std::string word;
    for (int w = 1; words >> word; ++w) {
      if (w % 9 == 0) rtf += "{\\b ";
      if (w % 13 == 0) rtf += "{\\i\\cf2 ";
      AppendText(rtf, word);
      if (w % 13 == 0) rtf += "}";
      if (w % 9 == 0) rtf += "}";
      rtf += ' ';
    }
    rtf += "\\par\n";
  }
  return rtf + "}";
}

const std::string& Document() {
  static const std::string rtf = BuildRtf();
  return rtf;
}

// `copies` documents back to back in one group, so the reader reads them all.
std::string Copies(int copies) {
  const std::string& one = Document();
  std::string body = one.substr(0, one.size() - 1);
  std::string all = body;
  for (int i = 1; i < copies; ++i) all += body.substr(body.find('\n') + 1);
  return all + "}";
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
  const std::string command = "soffice --headless -env:UserInstallation=file://" +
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
