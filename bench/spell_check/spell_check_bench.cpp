// What users feel of a spelling check: words per second of CheckString over 1 MB of English text
// against the shipped American.adm, with every word correct and with one misspelling per 50 words
// answered by Ignore, and the time to build the suggestion list for a misspelled word.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "spell/verba_spell3_base.h"

namespace {

constexpr std::size_t kTextBytes = 1024 * 1024;
constexpr int kMisspellingEvery = 50;

// A component that keeps nothing on disk and finds the shipped dictionary.
class TBenchSpell {
 public:
  TBenchSpell() {
    Spell.SetConfigStorage(TConfigStorage::csNone);
    TStringList folders;
    folders.Add(KESTO_DATA_DIR);
    Spell.SetConfigDictionaryDir(folders);
    Spell.OnPromptWord = [this](TObject*, const std::string&, bool) {
      ++Stops;
      Answer(Spell);
    };
  }

  TVerbaSpell3Base Spell;
  std::function<void(TVerbaSpell3Base&)> Answer = [](TVerbaSpell3Base& spell) { spell.Ignore(); };
  std::int64_t Stops = 0;
};

std::string LicenceText() {
  std::string text;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/share/common-licenses")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return text;
}

// Debian's licence texts with every word the dictionary doubts taken out (by the check itself),
// repeated up to 1 MB.
const std::string& CorrectText() {
  static const std::string text = [] {
    TBenchSpell cleaner;
    cleaner.Answer = [](TVerbaSpell3Base& spell) {
      spell.RepeatedPrompt() ? spell.DeleteRepeated() : spell.Change("");
    };
    std::string clean = LicenceText();
    cleaner.Spell.CheckString(clean);
    std::string result;
    while (result.size() < kTextBytes) result += clean + "\r\n";
    return result;
  }();
  return text;
}

// The same text with every 50th blank-separated token of letters made unknown.
const std::string& TextWithMisspellings() {
  static const std::string text = [] {
    const std::string& correct = CorrectText();
    std::string result;
    result.reserve(correct.size() + correct.size() / 100);
    int token = 0;
    for (std::size_t i = 0; i < correct.size(); ++i) {
      result.push_back(correct[i]);
      const bool endOfToken = i + 1 < correct.size() && correct[i + 1] == ' ' && correct[i] != ' ';
      if (endOfToken && ++token % kMisspellingEvery == 0 &&
          std::isalpha(static_cast<unsigned char>(correct[i])))
        result += "qzx";
    }
    return result;
  }();
  return text;
}

void CheckText(benchmark::State& state, const std::string& source) {
  TBenchSpell bench;
  std::int32_t words = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string text = source;
    bench.Stops = 0;
    state.ResumeTiming();
    bench.Spell.CheckString(text);
    words = bench.Spell.WordCount();
  }
  if (bench.Spell.CheckCancelled) state.SkipWithError("the check was cancelled");
  state.counters["words"] = words;
  state.counters["stops"] = static_cast<double>(bench.Stops);
  state.counters["words/s"] = benchmark::Counter(
      static_cast<double>(words) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CheckStringAllCorrect(benchmark::State& state) {
  CheckText(state, CorrectText());
}
BENCHMARK(BM_CheckStringAllCorrect)->Unit(benchmark::kMillisecond);

void BM_CheckStringIgnoreEvery50th(benchmark::State& state) {
  CheckText(state, TextWithMisspellings());
}
BENCHMARK(BM_CheckStringIgnoreEvery50th)->Unit(benchmark::kMillisecond);

void BM_SuggestionList(benchmark::State& state) {
  const std::vector<std::string> misspelled = {
      "leter",      "recieve", "definately", "seperate", "xylofone",  "occured",   "tommorow", "beleive",
      "accomodate", "wierd",   "goverment",  "untill",   "freind",    "teh",       "Spelingg", "arguement",
      "neccessary", "wich",    "becuase",    "thier",    "existance", "publically"};
  TBenchSpell bench;
  TStringList list;
  std::vector<double> times;
  for (auto _ : state) {
    for (const std::string& word : misspelled) {
      const auto start = std::chrono::steady_clock::now();
      bench.Spell.GetSuggestions(word, list);
      const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
      times.push_back(spent.count());
      benchmark::DoNotOptimize(list.Count());
    }
  }
  std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
  state.counters["median_us"] = times[times.size() / 2];
  state.counters["words"] = static_cast<double>(misspelled.size());
}
BENCHMARK(BM_SuggestionList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
