// Our spelling engine beside Aspell and Hunspell on the same tokens of the corpus: dictionary open
// time, look-up rate, the whole check loop, suggestion latency and accuracy, peak memory, correct
// words rejected and misspellings accepted. Each checker is measured in a process of its own, so
// its peak memory is its own. Usage: bench_spell_peers [corpus folder] [misspelling count] [kind]
// where a kind (swap, deletion, insertion, replacement, doubled, dropped) makes every misspelling of
// that kind instead of all kinds in turn.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "aspell_speller.h"
#include "corpus_text.h"
#include "hunspell_speller.h"
#include "kesto_speller.h"
#include "misspellings.h"
#include "peer_table.h"
#include "result_pipe.h"
#include "spell/main_dictionary.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr int kOpenRounds = 5;
constexpr int kRateRounds = 3;
// The machine is shared: a whole check lasts a tenth of a second, so one busy moment can halve a
// figure. The best of more runs comes closer to what the checker does alone, for every checker alike.
constexpr int kLoopRounds = 9;
constexpr std::uint32_t kSeed = 20261212;

double Seconds(TClock::time_point start) {
  return std::chrono::duration<double>(TClock::now() - start).count();
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The best words per second of a few passes over the tokens.
double BestRate(const std::vector<std::string>& tokens, const std::function<bool(const std::string&)>& test) {
  double best = 0;
  for (int round = 0; round < kRateRounds; ++round) {
    std::size_t accepted = 0;
    const auto start = TClock::now();
    for (const std::string& token : tokens) accepted += test(token);
    const double spent = Seconds(start);
    if (accepted == 0) return 0;
    best = std::max(best, static_cast<double>(tokens.size()) / spent);
  }
  return best;
}

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One run of a command-line checker, with the processor time of the processes it started.
TLoopTime ProcessTime(const std::string& command) {
  const double cpuBefore = ChildrenCpuSeconds();
  const auto start = TClock::now();
  if (std::system(command.c_str()) != 0) return {};
  return {Seconds(start), ChildrenCpuSeconds() - cpuBefore};
}

// The best of a few runs, by each clock.
TLoopTime BestLoop(const std::function<TLoopTime()>& run) {
  TLoopTime best{1e300, 1e300};
  for (int round = 0; round < kLoopRounds; ++round) {
    const TLoopTime time = run();
    if (time.Wall <= 0) return {};
    best.Wall = std::min(best.Wall, time.Wall);
    best.Cpu = std::min(best.Cpu, time.Cpu);
  }
  return best;
}

// Everything the benchmark knows, shared by the parent and the measuring children.
struct TBench {
  std::vector<std::string> Tokens;
  std::vector<std::string> Distinct;
  std::vector<TMisspelling> Misspellings;
  std::string Text;      // the corpus in Windows-1252
  std::string TextFile;  // the same bytes on disk, for the command-line checkers
};

struct TEngine {
  std::string Name;
  std::function<std::unique_ptr<TBenchSpeller>()> Make;
  std::function<double(const TBench&)> LookUpRate;    // words/s of the bare dictionary look-up
  std::function<TLoopTime(const TBench&)> CheckLoop;  // one check of the whole text
};

// Measures one checker; runs in its own process.
TResult Measure(const TEngine& engine, const TBench& bench) {
  TResult result;
  std::vector<double> opens;
  std::unique_ptr<TBenchSpeller> speller;
  for (int round = 0; round < kOpenRounds; ++round) {
    speller.reset();
    const auto start = TClock::now();
    speller = engine.Make();
    opens.push_back(Seconds(start) * 1e3);
  }
  result.Figures["open_ms"] = Median(opens);
  result.Figures["lookup_rate"] = engine.LookUpRate(bench);
  result.Figures["test_rate"] =
      BestRate(bench.Tokens, [&](const std::string& w) { return speller->Check(w); });
  const TLoopTime loop = BestLoop([&] { return engine.CheckLoop(bench); });
  const auto words = static_cast<double>(bench.Tokens.size());
  result.Figures["loop_rate"] = loop.Wall > 0 ? words / loop.Wall : 0;
  result.Figures["loop_cpu_rate"] = loop.Cpu > 0 ? words / loop.Cpu : 0;
  for (const std::string& word : bench.Distinct) result.Accepted.push_back(speller->Check(word));
  std::vector<std::string> suggestions;
  for (const TMisspelling& m : bench.Misspellings) {
    result.MisspellingAccepted.push_back(speller->Check(m.Wrong));
    const auto start = TClock::now();
    const double cpuStart = ThreadCpuSeconds();
    speller->Suggest(m.Wrong, suggestions);
    result.SuggestCpuMicros.push_back((ThreadCpuSeconds() - cpuStart) * 1e6);
    result.SuggestMicros.push_back(Seconds(start) * 1e6);
    const auto at = std::find(suggestions.begin(), suggestions.end(), m.Right);
    result.Rank.push_back(at == suggestions.end() ? -1 : static_cast<int>(at - suggestions.begin()));
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  result.Figures["peak_kib"] = static_cast<double>(usage.ru_maxrss);
  return result;
}

TResult MeasureApart(const std::function<TResult()>& measure) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    int status = 0;
    try {
      WriteResult(fds[1], measure());
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      status = 1;
    }
    close(fds[1]);
    _exit(status);
  }
  close(fds[1]);
  TResult result = ReadResult(fds[0]);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

double KestoLookUpRate(const std::string& folder, const TBench& bench) {
  TMainDictionary dictionary;
  dictionary.Open(folder + "/American.adm");
  return BestRate(bench.Tokens, [&](const std::string& w) { return dictionary.FindWord(w); });
}

std::vector<TEngine> Engines(const TBench& bench) {
  std::vector<TEngine> engines;
  const auto kesto = [&](const std::string& name, const std::string& folder) {
    if (!std::filesystem::exists(folder + "/American.adm")) return;
    engines.push_back({name, [folder] { return MakeKestoSpeller(folder); },
                       [folder](const TBench& b) { return KestoLookUpRate(folder, b); },
                       [folder](const TBench& b) { return KestoCheckLoopTime(folder, b.Text); }});
  };
  kesto("Kesto (shipped)", KESTO_DATA_DIR);
  for (const char* list : {"wamerican", "wamerican-large", "wamerican-huge"})
    kesto(std::string("Kesto ") + list, std::string(KESTO_PEER_LISTS_DIR) + "/" + list);
  const auto peer = [&](const std::string& name, std::function<std::unique_ptr<TBenchSpeller>()> make,
                        const std::string& command) {
    engines.push_back({name, make,
                       [make](const TBench& b) {
                         auto speller = make();
                         return BestRate(b.Tokens, [&](const std::string& w) { return speller->Check(w); });
                       },
                       [command](const TBench&) { return ProcessTime(command + " > /dev/null"); }});
  };
  peer("Aspell 0.60", MakeAspellSpeller,
       "aspell list --lang=en_US --encoding=iso-8859-1 < " + bench.TextFile);
  peer("Hunspell 1.7", MakeHunspellSpeller, "hunspell -d en_US -i ISO-8859-1 -l " + bench.TextFile);
  return engines;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string corpus = argc > 1 ? argv[1] : std::string(KESTO_SOURCE_DIR) + "/../shared/corpus";
  const std::size_t count = argc > 2 ? std::stoul(argv[2]) : 1500;
  TBench bench;
  bench.Text = ToWindows1252(ReadCorpus(corpus));
  bench.Tokens = Tokens(bench.Text);
  std::set<std::string> distinct(bench.Tokens.begin(), bench.Tokens.end());
  bench.Distinct.assign(distinct.begin(), distinct.end());
  bench.Misspellings = MakeMisspellings(bench.Distinct, count, kSeed, argc > 3 ? argv[3] : "");
  bench.TextFile =
      (std::filesystem::temp_directory_path() / ("kesto-peers-" + std::to_string(getpid()) + ".txt"))
          .string();
  std::ofstream(bench.TextFile, std::ios::binary) << bench.Text;

  const TResult base = MeasureApart([] {
    TResult r;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    r.Figures["peak_kib"] = static_cast<double>(usage.ru_maxrss);
    return r;
  });
  std::vector<std::pair<std::string, TResult>> results;
  for (const TEngine& engine : Engines(bench)) {
    std::cerr << "measuring " << engine.Name << "\n";
    results.emplace_back(engine.Name, MeasureApart([&] { return Measure(engine, bench); }));
  }
  std::filesystem::remove(bench.TextFile);
  PrintTable(bench.Tokens.size(), bench.Distinct, bench.Misspellings, base, results);
  return 0;
}
