// What users feel of the thesaurus: loading the shipped Thesaurus.adt (each look-up from a program
// loads it) and looking up the 10,000 most common words of real English text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "reference/thesaurus_file.h"

namespace {

const std::string kThesaurus = std::string(KESTO_DATA_DIR) + "/Thesaurus.adt";
constexpr std::size_t kCommonWordCount = 10000;

// The most frequent words (runs of ASCII letters, lower-cased) of the project's text corpus, or of
// Debian's licence texts where the corpus is not at hand.
const std::vector<std::string>& CommonWords() {
  static const std::vector<std::string> words = [] {
    std::filesystem::path folder = std::filesystem::path(KESTO_SOURCE_DIR) / ".." / "shared" / "corpus";
    if (!std::filesystem::is_directory(folder)) folder = "/usr/share/common-licenses";
    std::map<std::string, std::size_t> counts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string word;
      for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it) {
        const char c = *it;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
          word.push_back(static_cast<char>(c | 0x20));
        } else if (!word.empty()) {
          ++counts[word];
          word.clear();
        }
      }
    }
    std::vector<std::pair<std::size_t, std::string>> ranked;
    for (const auto& [word, count] : counts) ranked.emplace_back(count, word);
    std::sort(ranked.rbegin(), ranked.rend());
    std::vector<std::string> result;
    for (std::size_t i = 0; i < std::min(kCommonWordCount, ranked.size()); ++i)
      result.push_back(ranked[i].second);
    return result;
  }();
  return words;
}

void BM_Load(benchmark::State& state) {
  for (auto _ : state) {
    TThesaurusFile file;
    file.SetFileName(kThesaurus);
    file.SetLoaded(true);
    if (!file.IsLoaded()) state.SkipWithError("Thesaurus.adt does not load");
  }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_LookupCommonWords(benchmark::State& state) {
  TThesaurusFile file;
  file.SetFileName(kThesaurus);
  const std::vector<std::string>& words = CommonWords();
  std::size_t found = 0;
  std::size_t contexts = 0;
  for (auto _ : state) {
    for (const auto& word : words) {
      if (file.Lookup(word)) ++found;
      contexts += file.ContextList.size();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  state.counters["contexts"] = static_cast<double>(contexts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LookupCommonWords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
