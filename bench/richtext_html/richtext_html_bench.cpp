// Reading and writing HTML: a document of about 500 pages (1 MB of corpus text in runs of bold,
// italic and coloured words, list items and table rows) read into a new document and written back,
// and 2 and 4 copies of it, which must take twice and four times as long. Targets, as for RTF: read
// at least 50 MB/s and write at least 100 MB/s on one core, and both faster than LibreOffice's
// headless conversion of the same file, timed beside them (BM_LibreOfficeConvertHtml).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/memory_stream.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/html_writer.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/corpus.h"
#include "tests/support/richtext/format_io.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCorpusBytes = 1'000'000;

void AppendText(std::string& html, std::string_view text) {
  for (char c : text) {
    if (c == '&')
      html += "&amp;";
    else if (c == '<')
      html += "&lt;";
    else if (c == '>')
      html += "&gt;";
    else if (static_cast<unsigned char>(c) >= 32)
      html += c;
  }
}

// The corpus's paragraphs as HTML: every tenth paragraph a list item, every twenty-fifth a table row
// of its first words, and runs of bold, italic and coloured words in the rest.
std::string BuildBody() {
  std::string html;
  int n = 0;
  for (const std::string& paragraph : CorpusParagraphs(kCorpusBytes)) {
    ++n;
    if (n % 25 == 0) {
      html += "<table border=1><tr>";
      std::istringstream words(paragraph);
      std::string word;
      for (int cell = 0; cell < 3 && words >> word; ++cell) {
        html += "<td>";
        AppendText(html, word);
        html += "</td>";
      }
      html += "</tr></table>\n";
    }
    html += n % 10 == 0 ? "<ul><li>" : "<p>";
    std::istringstream words(paragraph);
    std::string word;
    for (int w = 1; words >> word; ++w) {
      if (w % 9 == 0) html += "<b>";
      if (w % 13 == 0) html += "<i><font color=\"#C00000\">";
      AppendText(html, word);
      if (w % 13 == 0) html += "</font></i>";
      if (w % 9 == 0) html += "</b>";
      html += ' ';
    }
    html += n % 10 == 0 ? "</li></ul>\n" : "</p>\n";
  }
  return html;
}

// `copies` bodies one after the other in one page.
std::string Page(int copies) {
  static const std::string body = BuildBody();
  std::string page = "<html><head><title>Corpus</title></head><body>\n";
  for (int i = 0; i < copies; ++i) page += body;
  return page + "</body></html>";
}

void Read(TWPRTFText& doc, const std::string& html, benchmark::State& state) {
  if (ReadWhole<TWPHTMLReader>(doc, html) != kReadDone) state.SkipWithError("the read failed");
}

void BM_ReadHtml(benchmark::State& state) {
  const std::string html = Page(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TWPRTFText doc;
    Read(doc, html, state);
    benchmark::DoNotOptimize(doc.FirstPar);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(html.size()) * state.iterations());
  state.counters["MB"] = static_cast<double>(html.size()) / 1e6;
}
BENCHMARK(BM_ReadHtml)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_WriteHtml(benchmark::State& state) {
  TWPRTFText doc;
  Read(doc, Page(static_cast<int>(state.range(0))), state);
  std::size_t written = 0;
  for (auto _ : state) {
    TMemoryStream out;
    if (WriteWhole<TWPHTMLWriter>(doc, out) != kWriteDone) state.SkipWithError("the write failed");
    written = out.View().size();
    benchmark::DoNotOptimize(out.Memory());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(written) * state.iterations());
  state.counters["MB"] = static_cast<double>(written) / 1e6;
}
BENCHMARK(BM_WriteHtml)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// LibreOffice opening the same page in Writer and writing it as text, the nearest it has to a read
// alone.
void BM_LibreOfficeConvertHtml(benchmark::State& state) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
    state.SkipWithError("LibreOffice is not installed");
    return;
  }
  const fs::path dir = fs::path(KESTO_DATA_DIR).parent_path() / "bench-libreoffice-html";
  fs::create_directories(dir);
  const fs::path file = dir / "document.html";
  const std::string page = Page(1);
  std::ofstream(file, std::ios::binary) << page;
  const std::string command = "bash " KESTO_SOURCE_DIR "/scripts/libreoffice.sh " +
                              (dir / "profile").string() +
                              " --infilter=\"HTML (StarWriter)\" --convert-to txt --outdir " + dir.string() +
                              " " + file.string() + " >/dev/null 2>&1";
  std::system(command.c_str());  // the first start sets the profile up; it is not timed
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError("the conversion failed");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(page.size()) * state.iterations());
}
BENCHMARK(BM_LibreOfficeConvertHtml)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
