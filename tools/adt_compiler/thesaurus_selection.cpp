#include "tools/adt_compiler/thesaurus_selection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <unordered_set>

#include "base/code_page.h"
#include "reference/thesaurus_image.h"

namespace TF = ThesaurusFormat;

namespace {

// The most common words keep their first meanings whole: the lexical database lists a word's senses
// most common first, and a user who looks up "happy" or "friend" expects each of them, not the first
// alone. The count that makes a word common is that of the kFullEntries-th most counted entry.
constexpr std::size_t kFullEntries = 3500;
constexpr std::size_t kFullMeanings = 5;

struct TCandidate {
  std::size_t Entry;
  std::size_t Meaning;
  bool Full;     // one of the first meanings of a common word
  double Worth;  // of the meaning, by how common its word is and how far down its meanings it comes
  std::size_t Accepted = 0;  // place among the kept meanings, the most used first
};

// The first meanings of common words, then by worth, then source order.
bool Before(const TCandidate& a, const TCandidate& b) {
  if (a.Full != b.Full) return a.Full;
  if (a.Worth != b.Worth) return a.Worth > b.Worth;
  return std::tie(a.Entry, a.Meaning) < std::tie(b.Entry, b.Meaning);
}

// Counts decide; among words of equal count (most counted words were seen only a few times) and
// among the words never counted, those with more meanings come first, as a word's number of meanings
// grows with how common it is.
std::uint64_t EntryWeight(std::uint64_t count, std::size_t meanings) {
  constexpr std::uint64_t kMeaningsScale = 64;
  constexpr std::uint64_t kMaxCount = std::uint64_t{1} << 24;
  return std::min(count, kMaxCount) * kMeaningsScale + std::min<std::uint64_t>(meanings, kMeaningsScale - 1);
}

// A meaning's worth: the square root of its entry's weight (twice as common is not twice as likely
// to be looked up), divided by Rank^4 for the entry's Rank-th meaning of one part of speech, so the
// rarer senses of a word give way quickly to the first senses of other words.
double MeaningWorth(std::uint64_t weight, std::uint64_t rank) {
  const double r = static_cast<double>(rank);
  return std::sqrt(static_cast<double>(weight)) / (r * r * r * r);
}

// The list a meaning's words go into: the one its kind shows (kind 0 shows the list that holds its
// head word, so list 1 serves).
std::size_t ListNumber(int kind) {
  return kind == TThesaurusSource::kindOther ? 1 : static_cast<std::size_t>(kind);
}

struct TListLess {
  bool operator()(const std::pair<std::size_t, const std::vector<std::string>*>& a,
                  const std::pair<std::size_t, const std::vector<std::string>*>& b) const {
    return std::tie(a.first, *a.second) < std::tie(b.first, *b.second);
  }
};

std::string Lower(std::string_view word) {
  return TCodePage::Get(TCodePage::cpWestern).LowerCase(word);
}

// The plain-trie size of a word set, grown one word at a time. It is never below what the compiled
// layout needs, so a selection within it always fits.
class TPrefixCount {
 public:
  std::size_t Nodes() const { return Prefixes_.size() + 1; }
  std::size_t Cost(const std::vector<std::string>& words) {
    std::unordered_set<std::string_view> added;
    for (const auto& word : words)
      for (std::size_t n = 1; n <= word.size(); ++n) {
        Probe_.assign(word, 0, n);
        if (!Prefixes_.count(Probe_)) added.insert(std::string_view(word).substr(0, n));
      }
    return added.size();
  }
  void Add(const std::string& word) {
    for (std::size_t n = 1; n <= word.size(); ++n) Prefixes_.insert(word.substr(0, n));
  }

 private:
  std::unordered_set<std::string> Prefixes_;
  std::string Probe_;
};

std::vector<std::string> SortedWords(const std::set<std::string>& words,
                                     const std::vector<std::string>& extra, std::size_t extraCount) {
  std::vector<std::string> sorted(words.begin(), words.end());
  sorted.insert(sorted.end(), extra.begin(), extra.begin() + static_cast<std::ptrdiff_t>(extraCount));
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

}  // namespace

TThesaurusSelection::TThesaurusSelection(const TThesaurusSource& source, const TWordFrequency& ranking,
                                         TLimits limits) {
  const auto& entries = source.Entries;
  // Ranked entries: with counts, those counted; without, all.
  std::set<std::string> ranked;
  std::vector<std::uint64_t> counts;
  counts.reserve(entries.size());
  for (const auto& entry : entries) counts.push_back(ranking.CountWithBaseForms(entry.Word));
  std::uint64_t fullCount = UINT64_MAX;
  if (counts.size() >= kFullEntries) {
    std::vector<std::uint64_t> sorted = counts;
    std::nth_element(sorted.begin(), sorted.begin() + kFullEntries - 1, sorted.end(), std::greater<>());
    fullCount = std::max<std::uint64_t>(1, sorted[kFullEntries - 1]);
  }
  std::vector<TCandidate> candidates;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const std::uint64_t weight = EntryWeight(counts[e], entries[e].Meanings.size());
    if (counts[e] > 0 || ranking.Empty()) ranked.insert(Lower(entries[e].Word));
    std::map<int, std::uint64_t> ranks;
    for (std::size_t m = 0; m < entries[e].Meanings.size(); ++m) {
      const std::uint64_t rank =
          std::min<std::uint64_t>(++ranks[entries[e].Meanings[m].Kind], TF::MaxCountByte);
      candidates.push_back(
          TCandidate{e, m, counts[e] >= fullCount && m < kFullMeanings, MeaningWorth(weight, rank)});
    }
    SourceMeanings_ += entries[e].Meanings.size();
  }
  std::sort(candidates.begin(), candidates.end(), Before);
  const auto preferred = [&](const std::string& word) { return ranked.count(Lower(word)) > 0; };

  // First the meanings in order of use, each with its entry and its preferred words, while the
  // plain-trie estimate and the master records allow.
  std::set<std::string> words;
  TPrefixCount prefixes;
  std::vector<TCandidate> accepted;
  std::vector<std::size_t> meaningsPerEntry(entries.size());
  // Meanings with equal word lists share a master record, so they are counted once.
  std::set<std::pair<std::size_t, const std::vector<std::string>*>, TListLess> masterLists;
  for (const TCandidate& candidate : candidates) {
    const auto& meaning = entries[candidate.Entry].Meanings[candidate.Meaning];
    if (meaningsPerEntry[candidate.Entry] >= TF::MaxCountByte) continue;
    const auto listKey = std::make_pair(ListNumber(meaning.Kind), &meaning.Words);
    const bool newMaster = !masterLists.count(listKey);
    if (newMaster && masterLists.size() >= limits.MaxMasters) continue;
    std::vector<std::string> needed{entries[candidate.Entry].Word};
    for (const auto& word : meaning.Words)
      if (preferred(word)) needed.push_back(word);
    // A meaning none of whose words is ranked still comes with its head word.
    if (needed.size() == 1) needed.push_back(meaning.Words.front());
    if (prefixes.Nodes() + prefixes.Cost(needed) > limits.MaxNodes) continue;
    masterLists.insert(listKey);
    for (const auto& word : needed) {
      prefixes.Add(word);
      words.insert(word);
    }
    accepted.push_back(candidate);
    accepted.back().Accepted = accepted.size() - 1;
    ++meaningsPerEntry[candidate.Entry];
  }

  // Then the other words of the kept meanings, as many as the compiled layout has room for.
  std::vector<std::string> extra;
  std::set<std::string> seen;
  for (const TCandidate& candidate : accepted)
    for (const auto& word : entries[candidate.Entry].Meanings[candidate.Meaning].Words)
      if (!words.count(word) && seen.insert(word).second) extra.push_back(word);
  std::size_t low = 0;
  std::size_t high = extra.size();
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (TThesaurusImage::CountNodes(SortedWords(words, extra, middle)) <= limits.MaxNodes)
      low = middle;
    else
      high = middle - 1;
  }
  words.insert(extra.begin(), extra.begin() + static_cast<std::ptrdiff_t>(low));

  // The model: one master record per kept meaning (equal ones shared), its words in source order.
  std::sort(accepted.begin(), accepted.end(), [](const TCandidate& a, const TCandidate& b) {
    return std::tie(a.Entry, a.Meaning) < std::tie(b.Entry, b.Meaning);
  });
  for (std::size_t k = 0; k < Model_.KindNames.size(); ++k)
    Model_.KindNames[k] = std::string(TThesaurusSource::KindNames[k]);
  std::map<std::pair<std::size_t, std::vector<std::string>>, std::size_t> masterNumbers;
  // Each master's reference as its first meaning made it, and that meaning's place in the order of use.
  std::vector<std::pair<std::size_t, std::uint16_t>> masterUses;
  std::size_t lastEntry = entries.size();
  for (const TCandidate& candidate : accepted) {
    const auto& meaning = entries[candidate.Entry].Meanings[candidate.Meaning];
    std::vector<std::string> list;
    for (const auto& word : meaning.Words)
      if (words.count(word)) list.push_back(word);
    const std::size_t listNumber = ListNumber(meaning.Kind);
    auto [found, added] = masterNumbers.emplace(std::make_pair(listNumber, list), Model_.Masters.size());
    if (added) {
      TThesaurusModel::TMaster master;
      master.HeadWord = list.front();
      master.Lists[listNumber - 1] = std::move(list);
      Model_.Masters.push_back(std::move(master));
      masterUses.emplace_back(candidate.Accepted, 0);
    }
    const auto reference = static_cast<std::uint16_t>(found->second * TF::KindCount + meaning.Kind);
    auto& use = masterUses[found->second];
    if (candidate.Accepted <= use.first) use = {candidate.Accepted, reference};
    Model_.Words[entries[candidate.Entry].Word].push_back(reference);
    if (candidate.Entry != lastEntry) ++EntriesKept_;
    lastEntry = candidate.Entry;
  }
  MeaningsKept_ = accepted.size();

  // A word the file holds only as a synonym shows the meanings whose lists hold it, the most used
  // first: the user who looks up a word of a list finds its senses instead of nothing, and the
  // records cost nothing, as they are shared.
  std::vector<std::size_t> byUse(masterUses.size());
  for (std::size_t m = 0; m < byUse.size(); ++m) byUse[m] = m;
  std::sort(byUse.begin(), byUse.end(),
            [&](std::size_t a, std::size_t b) { return masterUses[a].first < masterUses[b].first; });
  std::map<std::string, std::vector<std::uint16_t>> sharedMeanings;
  for (const std::size_t m : byUse)
    for (const auto& list : Model_.Masters[m].Lists)
      for (const auto& word : list) {
        auto& references = sharedMeanings[word];
        if (references.size() < TF::MaxCountByte) references.push_back(masterUses[m].second);
      }
  for (const auto& word : words) {
    auto& references = Model_.Words[word];
    if (references.empty()) references = std::move(sharedMeanings[word]);
  }

  // The source's entries are case-folded: a capitalised word of the file ("May") shares the meanings
  // of its lower-case entry, rather than being found without any.
  for (const auto& word : words) {
    auto& references = Model_.Words[word];
    if (!references.empty()) continue;
    const auto folded = Model_.Words.find(Lower(word));
    if (folded != Model_.Words.end()) references = folded->second;
  }
}
