#include "peer_table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>

namespace {

constexpr int kShownWords = 15;

const TResult* Find(const std::vector<std::pair<std::string, TResult>>& results, const std::string& prefix) {
  for (const auto& [name, result] : results)
    if (name.starts_with(prefix) && !result.Accepted.empty()) return &result;
  return nullptr;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(static_cast<double>(v.size()) * q))];
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace

void PrintTable(std::size_t tokenCount, const std::vector<std::string>& distinct,
                const std::vector<TMisspelling>& misspellings, const TResult& base,
                const std::vector<std::pair<std::string, TResult>>& results) {
  const TResult* aspell = Find(results, "Aspell");
  const TResult* hunspell = Find(results, "Hunspell");
  if (aspell == nullptr || hunspell == nullptr) {
    std::printf("Aspell and Hunspell must both be measured to judge the words.\n");
    return;
  }
  std::vector<std::size_t> correct;
  for (std::size_t i = 0; i < distinct.size(); ++i)
    if (aspell->Accepted[i] || hunspell->Accepted[i]) correct.push_back(i);
  std::map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < distinct.size(); ++i) index[distinct[i]] = i;
  std::vector<std::size_t> judged;
  for (std::size_t i = 0; i < misspellings.size(); ++i) {
    const std::size_t right = index.at(misspellings[i].Right);
    if (!aspell->MisspellingAccepted[i] && !hunspell->MisspellingAccepted[i] && aspell->Accepted[right] &&
        hunspell->Accepted[right])
      judged.push_back(i);
  }

  std::printf("corpus: %zu tokens, %zu distinct, %zu judged correct; %zu misspellings judged; load %s\n\n",
              tokenCount, distinct.size(), correct.size(), judged.size(), LoadAverage().c_str());
  std::printf("| figure |");
  for (const auto& [name, result] : results) std::printf(" %s |", name.c_str());
  std::printf("\n|---|");
  for (std::size_t i = 0; i < results.size(); ++i) std::printf("---|");
  std::printf("\n");
  const auto row = [&](const char* label, const std::function<std::string(const TResult&)>& cell) {
    std::printf("| %s |", label);
    for (const auto& [name, result] : results)
      std::printf(" %s |", result.Accepted.empty() ? "failed" : cell(result).c_str());
    std::printf("\n");
  };
  const auto number = [](const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text);
  };
  const auto figure = [&](const char* name, double scale, const char* format) {
    return [=](const TResult& r) { return number(format, r.Figures.at(name) * scale); };
  };
  // A quantile, in milliseconds, of one kind of suggestion time over the judged misspellings.
  const auto latency = [&](std::vector<double> TResult::*micros, double q) {
    return [&, micros, q](const TResult& r) {
      std::vector<double> v;
      v.reserve(judged.size());
      for (std::size_t i : judged) v.push_back((r.*micros)[i]);
      return number("%.3f", Quantile(v, q) / 1e3);
    };
  };
  const auto judgedShare = [&](const std::function<bool(std::size_t)>& holds) {
    std::size_t n = 0;
    for (std::size_t i : judged) n += holds(i);
    return number("%.1f%%",
                  judged.empty() ? 0 : 100.0 * static_cast<double>(n) / static_cast<double>(judged.size()));
  };
  row("dictionary open (ms, median)", figure("open_ms", 1, "%.3f"));
  row("look-up (M words/s)", figure("lookup_rate", 1e-6, "%.2f"));
  row("word test as the check asks it (M words/s)", figure("test_rate", 1e-6, "%.2f"));
  row("whole check loop (M words/s)", figure("loop_rate", 1e-6, "%.2f"));
  row("whole check loop, processor time (M words/s)", figure("loop_cpu_rate", 1e-6, "%.2f"));
  row("suggestion latency median (ms)", latency(&TResult::SuggestMicros, 0.5));
  row("suggestion latency p95 (ms)", latency(&TResult::SuggestMicros, 0.95));
  row("suggestion processor time median (ms)", latency(&TResult::SuggestCpuMicros, 0.5));
  row("suggestion processor time p95 (ms)", latency(&TResult::SuggestCpuMicros, 0.95));
  row("peak memory over the bare process (MiB)", [&](const TResult& r) {
    return number("%.1f", (r.Figures.at("peak_kib") - base.Figures.at("peak_kib")) / 1024.0);
  });
  row("correct corpus words rejected", [&](const TResult& r) {
    std::size_t n = 0;
    for (std::size_t i : correct) n += !r.Accepted[i];
    return number("%.0f", static_cast<double>(n));
  });
  row("misspellings accepted as words", [&](const TResult& r) {
    return judgedShare([&](std::size_t i) { return r.MisspellingAccepted[i] != 0; });
  });
  row("right word first",
      [&](const TResult& r) { return judgedShare([&](std::size_t i) { return r.Rank[i] == 0; }); });
  row("right word in the first five", [&](const TResult& r) {
    return judgedShare([&](std::size_t i) { return r.Rank[i] >= 0 && r.Rank[i] < 5; });
  });
  std::printf("\nCorrect words rejected, the first of each checker:\n");
  for (const auto& [name, result] : results) {
    if (result.Accepted.empty()) continue;
    std::printf("- %s:", name.c_str());
    int shown = 0;
    for (std::size_t i : correct)
      if (!result.Accepted[i] && shown++ < kShownWords) std::printf(" %s", distinct[i].c_str());
    std::printf("\n");
  }
}
