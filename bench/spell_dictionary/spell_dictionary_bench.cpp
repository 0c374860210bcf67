// What users feel of the dictionaries: opening the shipped American.adm, checking the words of real
// English text against it, phonetic suggestions from it, and look-ups in a user dictionary of
// 10,000 entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/string_list.h"
#include "spell/custom_dictionary.h"
#include "spell/main_dictionary.h"
#include "spell/phonetics_map.h"

namespace {

const std::string kDictionary = std::string(KESTO_DATA_DIR) + "/American.adm";

// The words of Debian's licence texts: runs of ASCII letters and apostrophes.
const std::vector<std::string>& TextWords() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/common-licenses")) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      std::string word;
      for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c == '\'' && !word.empty())) {
          word.push_back(c);
        } else if (!word.empty()) {
          while (!word.empty() && word.back() == '\'') word.pop_back();
          if (!word.empty()) result.push_back(word);
          word.clear();
        }
      }
    }
    return result;
  }();
  return words;
}

void BM_OpenAndActivate(benchmark::State& state) {
  for (auto _ : state) {
    TMainDictionary dictionary;
    dictionary.Open(kDictionary);
    dictionary.SetActive(true);
    if (!dictionary.Active()) state.SkipWithError("American.adm does not open");
  }
}
BENCHMARK(BM_OpenAndActivate);

void BM_FindWordInText(benchmark::State& state) {
  TMainDictionary dictionary;
  dictionary.Open(kDictionary);
  const std::vector<std::string>& words = TextWords();
  std::size_t found = 0;
  for (auto _ : state) {
    found = 0;
    for (const std::string& word : words) found += dictionary.FindWord(word);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
  state.counters["words"] = static_cast<double>(words.size());
  state.counters["found%"] = 100.0 * static_cast<double>(found) / static_cast<double>(words.size());
}
BENCHMARK(BM_FindWordInText)->Unit(benchmark::kMillisecond);

void BM_PhoneticSuggestions(benchmark::State& state) {
  TMainDictionary dictionary;
  dictionary.Open(kDictionary);
  TPhoneticsMap map;
  map.BuildRules(static_cast<std::int32_t>(dictionary.Language()));
  const std::vector<std::string> misspelled = {"leter",   "recieve",  "definately", "seperate",   "xylofone",
                                               "occured", "tommorow", "beleive",    "accomodate", "wierd"};
  std::size_t suggested = 0;
  for (auto _ : state) {
    suggested = 0;
    for (const std::string& word : misspelled) {
      TStringList list;
      dictionary.AddPhoneticSuggestions(word, map, list);
      suggested += static_cast<std::size_t>(list.Count());
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * misspelled.size()));
  state.counters["suggested/word"] = static_cast<double>(suggested) / static_cast<double>(misspelled.size());
}
BENCHMARK(BM_PhoneticSuggestions)->Unit(benchmark::kMicrosecond);

// Half of the looked-up words are in the dictionary (of every kind), half are not.
void BM_UserDictionaryLookup(benchmark::State& state) {
  TCustomDictionary dictionary;
  std::vector<std::string> probes;
  for (int i = 0; i < 10000; ++i) {
    const std::string word = "entry" + std::to_string(i * 7919);
    if (i % 3 == 0) dictionary.AddIgnore(word);
    if (i % 3 == 1) dictionary.AddExclude(word);
    if (i % 3 == 2) dictionary.AddAutoCorrect(word, "replacement");
    probes.push_back(word);
    probes.push_back("absent" + std::to_string(i));
  }
  std::size_t hits = 0;
  for (auto _ : state) {
    for (const std::string& word : probes) hits += dictionary.HasIgnore(word);
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * probes.size()));
}
BENCHMARK(BM_UserDictionaryLookup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
