#include "misspellings.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

using TRandom = std::mt19937;

std::size_t Below(TRandom& random, std::size_t n) {
  return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

char OtherLetter(TRandom& random, char c) {
  char other = c;
  while (other == c) other = kLetters[Below(random, kLetters.size())];
  return other;
}

// Empty when the word offers no place for this kind of mistake.
std::string Misspell(const std::string& word, int kind, TRandom& random) {
  std::string w = word;
  const std::size_t n = w.size();
  switch (kind) {
    case 0: {  // neighbours swapped
      const std::size_t i = Below(random, n - 1);
      if (w[i] == w[i + 1]) return {};
      std::swap(w[i], w[i + 1]);
      return w;
    }
    case 1:  // a letter left out
      return w.erase(Below(random, n), 1);
    case 2:  // a letter put in
      return w.insert(Below(random, n + 1), 1, kLetters[Below(random, kLetters.size())]);
    case 3: {  // a letter replaced
      const std::size_t i = Below(random, n);
      w[i] = OtherLetter(random, w[i]);
      return w;
    }
    case 4: {  // a letter doubled
      const std::size_t i = Below(random, n);
      return w.insert(i, 1, w[i]);
    }
    default: {  // one of a double letter dropped
      for (std::size_t i = 0; i + 1 < n; ++i)
        if (w[i] == w[i + 1]) return w.erase(i, 1);
      return {};
    }
  }
}

}  // namespace

const std::vector<std::string>& MisspellingKinds() {
  static const std::vector<std::string> kinds = {"swap",        "deletion", "insertion",
                                                 "replacement", "doubled",  "dropped"};
  return kinds;
}

std::vector<TMisspelling> MakeMisspellings(const std::vector<std::string>& words, std::size_t count,
                                           std::uint32_t seed, const std::string& onlyKind) {
  const std::vector<std::string>& kinds = MisspellingKinds();
  const auto only = std::find(kinds.begin(), kinds.end(), onlyKind);
  if (!onlyKind.empty() && only == kinds.end())
    throw std::invalid_argument("no misspelling kind " + onlyKind);
  TRandom random(seed);
  std::vector<std::string> pool;
  for (const std::string& word : words)
    if (word.size() >= 4 &&
        std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      pool.push_back(word);
  std::vector<TMisspelling> result;
  if (pool.empty()) return result;
  // Words with a double letter are fewer: the last kind draws until it meets one, within a bound.
  for (std::size_t i = 0, tries = 0; result.size() < count && tries < count * 100; ++tries) {
    const auto kind = static_cast<int>(onlyKind.empty() ? i % kinds.size() : only - kinds.begin());
    const std::string& word = pool[Below(random, pool.size())];
    std::string wrong = Misspell(word, kind, random);
    if (wrong.empty() || wrong == word) continue;
    result.push_back({std::move(wrong), word, kinds[static_cast<std::size_t>(kind)].c_str()});
    ++i;
  }
  return result;
}
