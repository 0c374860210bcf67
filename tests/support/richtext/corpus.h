#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The shared corpus of English novels, beside the source tree.
inline std::filesystem::path DefaultCorpusFolder() {
  return std::filesystem::path(KESTO_SOURCE_DIR).parent_path() / "shared" / "corpus";
}

// The corpus's first `bytes` bytes as paragraphs, split at blank lines, the lines of each paragraph
// joined with single spaces. Throws when the folder holds fewer bytes: a bench that measured a
// shorter text would report a figure for a document it never read.
inline std::vector<std::string> CorpusParagraphs(
    std::size_t bytes, const std::filesystem::path& folder = DefaultCorpusFolder()) {
  std::string text;
  for (const char* file : {"pride-and-prejudice.txt", "moby-dick.txt", "frankenstein.txt"}) {
    std::ifstream in(folder / file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    text += all.str();
    if (text.size() >= bytes) break;
  }
  if (text.size() < bytes) {
    throw std::runtime_error("the corpus in " + folder.string() + " holds " + std::to_string(text.size()) +
                             " of the " + std::to_string(bytes) + " bytes needed");
  }
  text.resize(bytes);
  std::vector<std::string> paragraphs;
  std::istringstream lines(text);
  std::string line, paragraph;
  const auto flush = [&] {
    if (!paragraph.empty()) paragraphs.push_back(std::move(paragraph));
    paragraph.clear();
  };
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty())
      flush();
    else
      paragraph += (paragraph.empty() ? "" : " ") + line;
  }
  flush();
  return paragraphs;
}
