#include "bench/richtext_formats/corpus_rtf_document.h"

#include <cstddef>
#include <sstream>
#include <string_view>

#include "tests/support/richtext/corpus.h"

namespace {

constexpr std::size_t kCorpusBytes = 1'000'000;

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

}  // namespace

std::string CorpusRtfDocument(const std::filesystem::path& corpusFolder) {
  std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
      "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;}"
      "\\paperw12240\\paperh15840\\margl1440\\margr1440\n";
  int n = 0;
  for (const std::string& paragraph : CorpusParagraphs(kCorpusBytes, corpusFolder)) {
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

std::string CorpusRtfCopies(const std::string& document, int copies) {
  const std::string body = document.substr(0, document.size() - 1);
  std::string all = body;
  for (int i = 1; i < copies; ++i) all += body.substr(body.find('\n') + 1);
  return all + "}";
}
