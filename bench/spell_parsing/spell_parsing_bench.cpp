// Words per second of the parsing engine over 1 MB of English prose through the string parser, and
// suggestion candidates per second for 10-letter words.
//
//   spell_parsing_bench [--corpus=FOLDER] [benchmark flags]
// FOLDER holds the *.txt prose; by default the shared corpus beside the source tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/string_list.h"
#include "bench/support/corpus_option.h"
#include "spell/suggestions_generator.h"
#include "tests/support/spell/word_walk.h"

namespace {

constexpr std::size_t kTextSize = 1 << 20;

std::string g_corpusFolder = KESTO_SOURCE_DIR "/../shared/corpus";

const std::string& Prose() {
  static const std::string text = [] {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(g_corpusFolder)) {
      if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::string all;
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream content;
      content << in.rdbuf();
      all += content.str();
      if (all.size() >= kTextSize) break;
    }
    if (all.size() < kTextSize)
      throw std::runtime_error("the corpus holds less than 1 MB: " + g_corpusFolder);
    all.resize(kTextSize);
    return all;
  }();
  return text;
}

enum TRuleChoice { rcNone, rcDefault, rcAll };

void AddRules(TWordWalk& walk, TRuleChoice choice) {
  if (choice == rcNone) return;
  walk.Add(std::make_unique<TURLIgnore>());
  if (choice == rcAll) {
    walk.Add(std::make_unique<TUppercaseWordIgnore>());
    walk.Add(std::make_unique<TNumbersIgnore>());
    walk.Add(std::make_unique<THTMLIgnore>());
    walk.Add(std::make_unique<TQuotedLineIgnore>(">"));
  }
  walk.Add(std::make_unique<TAbbreviationsIgnore>());
}

// The component's default options switch on the address and abbreviation rules.
void BM_WordsPerSecond(benchmark::State& state) {
  TWordWalk walk;
  AddRules(walk, static_cast<TRuleChoice>(state.range(0)));
  walk.Text = Prose();
  std::string word;
  std::int64_t words = 0, checked = 0;
  for (auto _ : state) {
    walk.Parser.AttachTo(&walk.Text);
    walk.Engine.StartParsing(&walk.Parser, TParsingEngine::pmWholeText);
    for (walk.Engine.NextWord(word); !word.empty(); walk.Engine.NextWord(word)) {
      ++words;
      if (!walk.Ignored(word)) ++checked;
    }
  }
  state.counters["words/s"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
  state.counters["words"] = static_cast<double>(words / std::max<std::int64_t>(state.iterations(), 1));
  state.counters["checked"] = static_cast<double>(checked / std::max<std::int64_t>(state.iterations(), 1));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(walk.Text.size()));
}
BENCHMARK(BM_WordsPerSecond)
    ->ArgName("rules")
    ->Arg(rcNone)
    ->Arg(rcDefault)
    ->Arg(rcAll)
    ->Unit(benchmark::kMillisecond);

const std::vector<std::string>& TenLetterMisspellings() {
  static const std::vector<std::string> words = {"accomodate", "adresssing", "beleiveing", "comittment",
                                                 "definitley", "embarassed", "goverment.", "independant",
                                                 "occurrance", "recieveing"};
  return words;
}

// Candidates per second: (0) the callback refuses at once, which measures the generation alone;
// (1) it looks each candidate up in a hash set of the corpus's words.
void BM_CandidatesPerSecond(benchmark::State& state) {
  std::unordered_set<std::string_view> known;
  if (state.range(0) == 1) {
    const std::string& text = Prose();
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = std::min(text.find_first_of(" \r\n\t,.;:!?\"()", at), text.size());
      if (end > at) known.insert(std::string_view(text).substr(at, end - at));
      at = end + 1;
    }
  }
  std::int64_t candidates = 0;
  const TSuggestionsGenerator::TAcceptCallback callback = [&](std::string_view candidate, bool& accepted) {
    ++candidates;
    accepted = !known.empty() && known.count(candidate) > 0;
  };
  TSuggestionsGenerator generator;
  TStringList list;
  const auto& words = TenLetterMisspellings();
  std::size_t next = 0;
  for (auto _ : state) {
    list.Clear();
    generator.Generate(words[next], -1, callback, &list);
    next = (next + 1) % words.size();
  }
  state.counters["candidates/s"] =
      benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
  state.counters["per word"] =
      static_cast<double>(candidates / std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_CandidatesPerSecond)->ArgName("lookup")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!InitializeWithCorpusOption(argc, argv, g_corpusFolder)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
