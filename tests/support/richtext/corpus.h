#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The shared corpus of English novels as paragraphs: its first `bytes` bytes, split at blank lines,
// the lines of each paragraph joined with single spaces.
inline std::vector<std::string> CorpusParagraphs(std::size_t bytes) {
  std::string text;
  const std::filesystem::path corpus =
      std::filesystem::path(KESTO_SOURCE_DIR).parent_path() / "shared" / "corpus";
  for (const char* file : {"pride-and-prejudice.txt", "moby-dick.txt", "frankenstein.txt"}) {
    std::ifstream in(corpus / file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    text += all.str();
    if (text.size() >= bytes) break;
  }
  text.resize(std::min(text.size(), bytes));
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
