// What users feel of the definitions: opening the shipped Definitions.kdd (its tail is read once per
// database object), looking up the 10,000 most common words with derived forms on, and the same
// words inflected, which go through their base forms. The open benchmark also reports the size of
// the file against the lexical data it was compiled from.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "reference/wl_database.h"

namespace {

const std::string kDefinitions = std::string(KESTO_DATA_DIR) + "/Definitions.kdd";
const std::string kSource = "/usr/share/wordnet";
constexpr std::size_t kCommonWordCount = 10000;

// The lemmas most often tagged in the lexical database's own sense-tagged corpus (cntlist.rev:
// "lemma%sense-key sense-number count" a line).
const std::vector<std::string>& CommonWords() {
  static const std::vector<std::string> words = [] {
    std::map<std::string, long> counts;
    std::ifstream in(kSource + "/cntlist.rev");
    std::string key;
    long sense = 0, count = 0;
    while (in >> key >> sense >> count) {
      std::string lemma = key.substr(0, key.find('%'));
      std::replace(lemma.begin(), lemma.end(), '_', ' ');
      counts[lemma] += count;
    }
    std::vector<std::pair<long, std::string>> ranked;
    for (const auto& [lemma, n] : counts) ranked.emplace_back(n, lemma);
    std::sort(ranked.rbegin(), ranked.rend());
    std::vector<std::string> result;
    for (std::size_t i = 0; i < std::min(kCommonWordCount, ranked.size()); ++i)
      result.push_back(ranked[i].second);
    return result;
  }();
  return words;
}

// The common words as plurals, past tenses and comparatives, in turn.
const std::vector<std::string>& InflectedWords() {
  static const std::vector<std::string> words = [] {
    TWLDatabase database;
    database.SetFileName(kDefinitions);
    database.Lookup("");
    const std::uint8_t codes[] = {fcPlural, fcPast, fcComparative};
    std::vector<std::string> result;
    for (std::size_t i = 0; i < CommonWords().size(); ++i) {
      const std::string form = database.Morpher->Inflect(CommonWords()[i], codes[i % 3]);
      result.push_back(form.empty() ? CommonWords()[i] : form);
    }
    return result;
  }();
  return words;
}

std::uintmax_t SourceSize() {
  std::uintmax_t size = 0;
  for (const char* name : {"data.noun", "data.verb", "data.adj", "data.adv", "index.noun", "index.verb",
                           "index.adj", "index.adv", "noun.exc", "verb.exc", "adj.exc"}) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(kSource + "/" + name, error);
    if (!error) size += bytes;
  }
  return size;
}

void BM_Open(benchmark::State& state) {
  for (auto _ : state) {
    TWLDatabase database;
    database.SetFileName(kDefinitions);
    database.Lookup("");
    if (!database.Index) state.SkipWithError("Definitions.kdd does not open");
  }
  const auto fileSize = static_cast<double>(std::filesystem::file_size(kDefinitions));
  const auto sourceSize = static_cast<double>(SourceSize());
  state.counters["file_bytes"] = fileSize;
  state.counters["source_bytes"] = sourceSize;
  state.counters["file_per_source"] = sourceSize > 0 ? fileSize / sourceSize : 0;
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void LookUpAll(benchmark::State& state, const std::vector<std::string>& words) {
  if (words.empty()) {
    state.SkipWithError("no common words: the lexical database's cntlist.rev is missing");
    return;
  }
  TWLDatabase database;
  database.SetFileName(kDefinitions);
  std::size_t senses = 0;
  for (auto _ : state) {
    for (const std::string& word : words) {
      database.Lookup(word);
      senses += static_cast<std::size_t>(database.Result->Senses.Count());
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
  state.counters["senses_per_word"] =
      static_cast<double>(senses) / static_cast<double>(state.iterations() * words.size());
}

void BM_LookupCommonWords(benchmark::State& state) {
  LookUpAll(state, CommonWords());
}
BENCHMARK(BM_LookupCommonWords)->Unit(benchmark::kMillisecond);

void BM_LookupInflectedWords(benchmark::State& state) {
  LookUpAll(state, InflectedWords());
}
BENCHMARK(BM_LookupInflectedWords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
