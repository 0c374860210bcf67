// Other programs' RTF read and saved by us looks in LibreOffice as the file did: line spacing,
// raised and lowered letters, page breaks, paragraph backgrounds, highlights and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "richtext/formats/rtf_reader.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_write.h"

namespace {

using namespace libreoffice_peer;
using LibreOfficeInterop = PeerTest;

// The colours of a colour table as "#rrggbb", by their number; entry 0 is the automatic colour.
std::vector<std::string> ColorsOfTable(const std::string& rtf) {
  std::vector<std::string> colors;
  const std::size_t start = rtf.find("{\\colortbl");
  if (start == std::string::npos) return colors;
  const std::string table = rtf.substr(start, rtf.find('}', start) - start);
  int rgb[3] = {0, 0, 0};
  static const char* const kParts[] = {"\\red", "\\green", "\\blue"};
  for (std::size_t i = table.find(';'); i != std::string::npos; i = table.find(';', i + 1)) {
    const std::size_t next = table.find(';', i + 1);
    if (next == std::string::npos) break;
    const std::string entry = table.substr(i, next - i);
    for (int part = 0; part < 3; ++part) {
      const std::size_t at = entry.find(kParts[part]);
      rgb[part] = at == std::string::npos ? 0 : std::atoi(entry.c_str() + at + std::strlen(kParts[part]));
    }
    char name[8];
    std::snprintf(name, sizeof name, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    colors.push_back(name);
  }
  return colors;
}

// Each paragraph as LibreOffice writes it in RTF: the paragraph words under test (line spacing, page
// break before, background), then its text, a mark <...> wherever the letters' looks change: ^
// raised, _ lowered, fg and bg their text and background colours.
std::vector<std::string> LibreOfficeLooks(const std::string& rtf) {
  static const std::vector<std::string> kSkipped = {
      "fonttbl", "colortbl",  "stylesheet", "info",   "listtable", "listoverridetable", "pgdsctbl",
      "rsidtbl", "generator", "header",     "footer", "pict",      "listtext",          "pntext"};
  const std::vector<std::string> colors = ColorsOfTable(rtf);
  auto color = [&](int n) { return n > 0 && n <= static_cast<int>(colors.size()) ? colors[n - 1] : ""; };
  struct TRun {
    std::string Raise, Fore, Back;
    std::string Mark() const {
      std::string mark = Raise + (Fore.empty() ? "" : "fg" + Fore) + (Back.empty() ? "" : "bg" + Back);
      return "<" + mark + ">";
    }
  };
  std::vector<TRun> stack(1);
  std::vector<bool> skipped(1, false);
  std::map<std::string, std::string> words;
  std::string text, shown = "<>";
  bool pageBreak = false;
  std::vector<std::string> cellBacks;
  std::string cellBack;
  std::size_t cellIndex = 0;
  std::vector<std::string> out;
  auto put = [&](char c) {
    if (stack.back().Mark() != shown) text += shown = stack.back().Mark();
    text += c;
  };
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      stack.push_back(stack.back());
      const std::size_t word = i + 2;
      std::size_t end = word;
      while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
      const bool skip = rtf.compare(i + 1, 2, "\\*") == 0 ||
                        (rtf[i + 1] == '\\' && std::find(kSkipped.begin(), kSkipped.end(),
                                                         rtf.substr(word, end - word)) != kSkipped.end());
      skipped.push_back(skipped.back() || skip);
      continue;
    }
    if (c == '}') {
      if (stack.size() > 1) {
        stack.pop_back();
        skipped.pop_back();
      }
      continue;
    }
    if (c == '\r' || c == '\n') continue;
    if (c != '\\') {
      if (!skipped.back()) put(c);
      continue;
    }
    std::size_t end = i + 1;
    while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
    const std::string word = rtf.substr(i + 1, end - i - 1);
    if (word.empty()) {
      if (rtf[i + 1] == '\'') {
        if (!skipped.back()) put(static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16)));
        i += 3;
      } else {
        if (!skipped.back() && std::string_view("\\{}").find(rtf[i + 1]) != std::string_view::npos)
          put(rtf[i + 1]);
        ++i;
      }
      continue;
    }
    std::size_t digits = end;
    if (digits < rtf.size() && rtf[digits] == '-') ++digits;
    while (digits < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[digits]))) ++digits;
    const std::string number = rtf.substr(end, digits - end);
    const int value = number.empty() ? 1 : std::atoi(number.c_str());
    i = digits < rtf.size() && rtf[digits] == ' ' ? digits : digits - 1;
    if (skipped.back()) continue;
    TRun& run = stack.back();
    if (word == "plain") {
      run = {};
    } else if (word == "super" || word == "up") {
      run.Raise = value != 0 ? "^" : "";
    } else if (word == "sub" || word == "dn") {
      run.Raise = value != 0 ? "_" : "";
    } else if (word == "nosupersub") {
      run.Raise.clear();
    } else if (word == "cf") {
      run.Fore = color(value) == "#000000" ? "" : color(value);  // black shows as the automatic colour
    } else if (word == "highlight" || word == "chcbpat") {
      run.Back = color(value);
    } else if (word == "pard") {
      words.clear();
    } else if (word == "sl" || word == "slmult") {
      words[word] = number;
    } else if (word == "pagebb" || word == "page") {
      pageBreak = true;
    } else if (word == "cbpat") {
      words[word] = color(value);
    } else if (word == "trowd") {
      cellBacks.clear();
    } else if (word == "clcbpat") {
      cellBack = color(value);
    } else if (word == "cellx") {
      cellBacks.push_back(cellBack);
      cellBack.clear();
    } else if (word == "row") {
      cellIndex = 0;
    } else if (word == "par" || word == "cell") {
      // Behind a cell's text shows its paragraph's background, or else the cell's.
      if (word == "cell" && words["cbpat"].empty() && cellIndex < cellBacks.size())
        words["cbpat"] = cellBacks[cellIndex];
      if (word == "cell") ++cellIndex;
      if (words["sl"].empty() || words["sl"] == "0") words.erase("sl"), words.erase("slmult");  // single
      std::string looks = pageBreak ? "pagebb " : "";
      for (const auto& [name, setting] : words)
        if (!setting.empty()) looks += name + setting + " ";
      out.push_back(looks + "|" + text);
      text.clear();
      shown = "<>";
      pageBreak = false;
    }
  }
  while (!out.empty() && out.back() == "|") out.pop_back();
  return out;
}

// One paragraph's or one run's looks in a small file, as LibreOffice reads the file itself (which
// must show them, `shows`) and after our reading and saving of it with the editor's settings.
TEST_F(LibreOfficeInterop, ForeignLooksSurviveOurSave) {
  struct TCase {
    const char* Name;
    const char* Body;
    const char* Shows;
  };
  static const TCase kCases[] = {
      // RichEdit and WordPad give single spacing on every paragraph, most of them by inheritance.
      {"spacing",
       "\\pard\\sl-240\\slmult1 One\\par Two\\par Three\\par\\pard\\sl-240\\slmult1 Four\\par\\pard "
       "Five\\par",
       "sl240 slmult1 |Two"},
      {"raised", "\\pard E=mc{\\up6\\fs16 2} H{\\dn4\\fs16 2}O {\\up0 level}\\par",
       "|E=mc<^>2<> H<_>2<>O level"},
      {"pagebreak", "\\pard One\\par\\pard\\pagebb Two\\par\\pard Three\\par", "pagebb |Two"},
      // LibreOffice gives a header row's background to the paragraphs of its cells.
      {"background",
       "\\pard\\cbpat3 Shaded\\par Again\\par"
       "\\trowd\\cellx3000\\cellx6000\\pard\\intbl\\cbpat3 Head\\cell\\pard\\intbl Row\\cell\\row"
       "\\pard Plain\\par",
       "cbpat#d9d9d9 |Head"},
      {"highlight", "\\pard a {\\highlight2 marked} b\\par", "|a <bg#ffff00>marked<> b"},
      // Near a standard colour, yet not one (LibreOffice gives a highlight the nearest of its own).
      {"colors", "\\pard {\\cf4 dark} {\\highlight4 back}\\par", "|<fg#820000>dark<> <bg#800000>back"},
  };
  const fs::path dir = FreshFolder("libreoffice-foreign-looks");
  std::vector<fs::path> files;
  for (const TCase& c : kCases) {
    const std::string original =
        std::string(
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red192\\green0\\blue0;"
            "\\red255\\green255\\blue0;\\red217\\green217\\blue217;\\red130\\green0\\blue0;}\n") +
        c.Body + "}";
    TWPRTFTextIo doc;
    doc.ExtendedColorMode = true;
    ASSERT_EQ(ReadWhole<TWPRtfReader>(doc, original), kReadDone) << c.Name;
    std::ofstream(dir / (std::string(c.Name) + "-original.rtf"), std::ios::binary) << original;
    std::ofstream(dir / (std::string(c.Name) + "-saved.rtf"), std::ios::binary) << WriteRtf(doc);
    files.push_back(dir / (std::string(c.Name) + "-original.rtf"));
    files.push_back(dir / (std::string(c.Name) + "-saved.rtf"));
  }
  ASSERT_TRUE(ConvertAll(files, "rtf:Rich Text Format", dir / "out"));
  for (const TCase& c : kCases) {
    const std::vector<std::string> theirs =
        LibreOfficeLooks(ReadFile(dir / "out" / (std::string(c.Name) + "-original.rtf")));
    const std::vector<std::string> ours =
        LibreOfficeLooks(ReadFile(dir / "out" / (std::string(c.Name) + "-saved.rtf")));
    EXPECT_NE(std::find(theirs.begin(), theirs.end(), c.Shows), theirs.end()) << c.Name;
    EXPECT_EQ(ours, theirs) << c.Name << "\n" << ReadFile(dir / (std::string(c.Name) + "-saved.rtf"));
  }
}

}  // namespace
