#pragma once

// LibreOffice as a peer of the native build: documents built from the shared corpus, its headless
// conversions, and the visible text of a document as both sides show it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/model/wprtf_text.h"

namespace libreoffice_peer {

namespace fs = std::filesystem;

inline const fs::path kBuildDir = fs::path(KESTO_DATA_DIR).parent_path();
inline const fs::path kCorpus = fs::path(KESTO_SOURCE_DIR).parent_path() / "shared" / "corpus";

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream out;
  out << in.rdbuf();
  return out.str();
}

// The corpus text's paragraphs of prose: lines joined, from the start marker on.
inline std::vector<std::string> CorpusParagraphs(const std::string& file, std::size_t count) {
  std::string text = ReadFile(kCorpus / file);
  const std::size_t start = text.find("*** START OF");
  text = text.substr(start == std::string::npos ? 0 : text.find('\n', start) + 1);
  std::vector<std::string> paragraphs;
  std::istringstream lines(text);
  std::string line, paragraph;
  while (paragraphs.size() < count && std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') != std::string::npos) {
      paragraph += (paragraph.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
      continue;
    }
    if (paragraph.size() > 200 && paragraph.find_first_of("[]_*") == std::string::npos)
      paragraphs.push_back(paragraph);
    paragraph.clear();
  }
  return paragraphs;
}

// The corpus text as the text of an HTML page: its markup characters as references.
inline std::string HtmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// A test that works with LibreOffice: skipped where it is not installed. Each keeps its documents in
// a folder of its own under the build tree, emptied when the test begins.
class PeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "LibreOffice is not installed";
  }

  static fs::path FreshFolder(const std::string& name) {
    const fs::path dir = kBuildDir / "interop" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
  }
};

// An empty input filter lets LibreOffice choose by the file's content. Each output folder has a
// profile of its own: one profile serves one LibreOffice at a time, and the tests run side by side.
inline bool Convert(const fs::path& input, const std::string& to, const fs::path& outDir,
                    const std::string& inputFilter = "HTML (StarWriter)") {
  const fs::path profile = outDir.parent_path() / (outDir.filename().string() + "-profile");
  const std::string filter = inputFilter.empty() ? "" : " --infilter=\"" + inputFilter + "\"";
  const std::string command = "bash " KESTO_SOURCE_DIR "/scripts/libreoffice.sh " + profile.string() +
                              filter + " --convert-to \"" + to + "\" --outdir " + outDir.string() + " " +
                              input.string() + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Several files converted by one LibreOffice start, which costs as much as one conversion. Like
// Convert, it takes paths without blanks (those of the build tree).
inline bool ConvertAll(const std::vector<fs::path>& inputs, const std::string& to, const fs::path& outDir,
                       const std::string& inputFilter = "") {
  std::string files;
  for (const fs::path& input : inputs) files += (files.empty() ? "" : " ") + input.string();
  return Convert(files, to, outDir, inputFilter);
}

// A list's mark and the blanks around it, as both sides write it before an item.
inline std::string WithoutListMark(std::string text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return "";
  std::size_t mark = i;
  if (text[mark] == '\x95' || text[mark] == '\xB7') {
    ++mark;
  } else {
    while (mark < text.size() && text[mark] >= '0' && text[mark] <= '9') ++mark;
    if (mark > i && mark < text.size() && text[mark] == '.')
      ++mark;
    else
      mark = i;
  }
  if (mark > i) i = text.find_first_not_of(" \t", mark);
  text = i == std::string::npos ? "" : text.substr(i);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

// The visible text of each paragraph.
inline std::vector<std::string> VisibleParagraphs(const TWPRTFText& doc) {
  std::vector<std::string> out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    std::string text;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i)
        if (!line->Attrs || (line->Attrs[i].Style & afsHidden) == 0)
          text += line->Text[static_cast<std::size_t>(i)];
    out.push_back(WithoutListMark(text));
  }
  if (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

}  // namespace libreoffice_peer
