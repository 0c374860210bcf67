#include "tools/adt_compiler/thesaurus_selection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "base/code_page.h"
#include "reference/thesaurus_image.h"
#include "tools/adt_compiler/master_slots.h"

namespace TF = ThesaurusFormat;

namespace {

// The most common words keep their first meanings whole: the lexical database lists a word's senses
// most common first, and a user who looks up "happy" or "friend" expects each of them, not the first
// alone. The standing that makes a word common is that of the kFullEntries-th entry. Each meaning
// kept whole takes a master record, which could give a word the file lacks its first meaning.
constexpr std::size_t kFullEntries = 3000;
constexpr std::size_t kFullMeanings = 5;
// A phrase ("look at") is looked up far less often than a word of the same count, and its letters
// take many nodes: only phrases among the kPhraseEntries most common entries rank as counted ones.
constexpr std::size_t kPhraseEntries = 2 * kFullEntries;

struct TCandidate {
  std::size_t Entry;
  std::size_t Meaning;
  bool Full;     // one of the first meanings of a common word
  double Worth;  // of the meaning, by how common its word is and how far down its meanings it comes
};

// A kept meaning, in order of use: the master record that shows it, and how many words and records
// the meanings kept up to it need together.
struct TTaken {
  std::size_t Entry;
  std::size_t Meaning;
  std::size_t Master;
  std::size_t WordsNeeded;
  std::size_t MastersNeeded;
};

// The first meanings of common words, then by worth, then source order.
bool Before(const TCandidate& a, const TCandidate& b) {
  if (a.Full != b.Full) return a.Full;
  if (a.Worth != b.Worth) return a.Worth > b.Worth;
  return std::tie(a.Entry, a.Meaning) < std::tie(b.Entry, b.Meaning);
}

// How common the word is decides (its share of the counted words, at most 2); among words of equal
// share (most counted words were seen only a few times, many never) those of the common-word list come
// first, then those with more meanings, as a word's number of meanings grows with how common it is.
std::uint64_t EntryWeight(double share, bool common, std::size_t meanings) {
  constexpr std::uint64_t kMeaningsScale = 64;
  constexpr double kShareScale = 4294967296.0;  // 2^32: a count of one in a million still tells
  const auto standing =
      static_cast<std::uint64_t>(std::clamp(share, 0.0, 2.0) * kShareScale) * 2 + (common ? 1 : 0);
  return standing * kMeaningsScale + std::min<std::uint64_t>(meanings, kMeaningsScale - 1);
}

// The n-th largest of the values; the largest possible value when there are fewer.
std::uint64_t NthLargest(std::vector<std::uint64_t> values, std::size_t n) {
  if (n == 0 || values.size() < n) return UINT64_MAX;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n - 1), values.end(),
                   std::greater<>());
  return values[n - 1];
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

std::string Lower(std::string_view word) {
  return TCodePage::Get(TCodePage::cpWestern).LowerCase(word);
}

// The words that may name a meaning, the best first: its preferred words, the most common first (the
// name the dialog shows for the meaning, and the word that most other meanings share, so that they
// find its record), or its first word when it has none.
template <typename TPreferred>
std::vector<const std::string*> HeadWords(const TThesaurusSource::TMeaning& meaning, TPreferred preferred,
                                          const TWordFrequency& ranking) {
  std::vector<std::pair<double, const std::string*>> heads;
  for (const auto& word : meaning.Words)
    if (preferred(word)) heads.emplace_back(ranking.Share(word), &word);
  std::stable_sort(heads.begin(), heads.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const std::string*> best;
  best.reserve(heads.size() + 1);
  for (const auto& head : heads) best.push_back(head.second);
  if (best.empty()) best.push_back(&meaning.Words.front());
  return best;
}

// Whether `entry` has a meaning of the kind that holds `word` as a synonym proper: then a meaning of
// `word` that lists the entry as one is the same sense, and shows the entry its own meaning.
bool SharesSense(const TThesaurusSource::TEntry& entry, int kind, const std::string& word) {
  return std::any_of(entry.Meanings.begin(), entry.Meanings.end(),
                     [&](const TThesaurusSource::TMeaning& meaning) {
                       if (meaning.Kind != kind) return false;
                       const auto found = std::find(meaning.Words.begin(), meaning.Words.end(), word);
                       return found != meaning.Words.end() &&
                              meaning.Synonyms[static_cast<std::size_t>(found - meaning.Words.begin())];
                     });
}

// Whether the first `count` of the words (no repeats) fit the format's node references.
bool FitsNodes(const std::vector<std::string>& words, std::size_t count, std::size_t maxNodes) {
  std::vector<std::string> sorted(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(count));
  std::sort(sorted.begin(), sorted.end());
  return TThesaurusImage::CountNodes(sorted) <= maxNodes;
}

// The largest n of 0 to `high` for which `fits(n)` holds, where it holds for every n below one that
// does.
template <typename TFits>
std::size_t LargestFitting(std::size_t high, TFits fits) {
  std::size_t low = 0;
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (fits(middle))
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

}  // namespace

TThesaurusSelection::TThesaurusSelection(const TThesaurusSource& source, const TWordFrequency& ranking,
                                         TLimits limits) {
  const auto& entries = source.Entries;
  std::vector<std::uint64_t> weights;
  weights.reserve(entries.size());
  for (const auto& entry : entries)
    weights.push_back(
        EntryWeight(ranking.Share(entry.Word), ranking.IsCommon(entry.Word), entry.Meanings.size()));
  const std::uint64_t fullWeight = NthLargest(weights, kFullEntries);
  const std::uint64_t phraseWeight = NthLargest(weights, kPhraseEntries);
  // Ranked entries: with a ranking, the words it counted or lists as common; without, all.
  std::set<std::string> ranked;
  std::vector<TCandidate> candidates;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const std::string& word = entries[e].Word;
    const std::uint64_t weight = weights[e];
    const bool counted = ranking.CountWithBaseForms(word) > 0 || ranking.IsCommon(word);
    const bool phrase = word.find(' ') != std::string::npos;
    if (ranking.Empty() || (counted && (!phrase || weight >= phraseWeight))) ranked.insert(Lower(word));
    std::map<int, std::uint64_t> ranks;
    for (std::size_t m = 0; m < entries[e].Meanings.size(); ++m) {
      const std::uint64_t rank =
          std::min<std::uint64_t>(++ranks[entries[e].Meanings[m].Kind], TF::MaxCountByte);
      candidates.push_back(
          TCandidate{e, m, weight >= fullWeight && m < kFullMeanings, MeaningWorth(weight, rank)});
    }
    SourceMeanings_ += entries[e].Meanings.size();
  }
  std::sort(candidates.begin(), candidates.end(), Before);
  const auto preferred = [&](const std::string& word) { return ranked.count(Lower(word)) > 0; };

  // The meanings in order of use while master records remain, each with its entry word, its head word
  // and its preferred words. A word the file answers nothing for is worse off than one that shows a
  // meaning fewer, so once the common words have their first meanings, every preferred word gets one
  // meaning before any gets a second; a word already a synonym in a kept list (whose sense it then
  // shows) and the words neither counted nor common wait until the end. A word that a kept list
  // holds only as a similar, generic or related term, or whose own meanings do not list that list's
  // entry, does not wait: that list is another sense, and it would show no meaning of its own. Waiting
  // meanings still find room where a record already open under one of their head words has their part of
  // speech's list free.
  std::vector<std::string> wordOrder;
  std::unordered_set<std::string> known;
  // Words that a kept meaning shows one of their own senses: its synonyms proper whose entries list
  // its entry word as a synonym proper of the same part of speech.
  std::unordered_set<std::string> sharing;
  std::unordered_map<std::string, std::size_t> entryOf;
  for (std::size_t e = 0; e < entries.size(); ++e) entryOf.emplace(entries[e].Word, e);
  const auto need = [&](const std::string& word) {
    if (known.insert(word).second) wordOrder.push_back(word);
  };
  TMasterSlots slots;
  std::vector<TTaken> taken;
  std::vector<std::size_t> meaningsPerEntry(entries.size());
  const auto take = [&](const TCandidate& candidate) {
    const auto& meaning = entries[candidate.Entry].Meanings[candidate.Meaning];
    if (meaningsPerEntry[candidate.Entry] >= TF::MaxCountByte) return;
    const std::optional<std::size_t> master = slots.Place(
        HeadWords(meaning, preferred, ranking), meaning.Words, ListNumber(meaning.Kind), limits.MaxMasters);
    if (!master) return;
    need(entries[candidate.Entry].Word);
    need(slots.Head(*master));
    for (const auto& word : meaning.Words)
      if (preferred(word)) need(word);
    for (std::size_t w = 0; w < meaning.Words.size(); ++w) {
      const auto entry = entryOf.find(meaning.Words[w]);
      if (meaning.Synonyms[w] && entry != entryOf.end() &&
          SharesSense(entries[entry->second], meaning.Kind, entries[candidate.Entry].Word))
        sharing.insert(meaning.Words[w]);
    }
    taken.push_back(TTaken{candidate.Entry, candidate.Meaning, *master, wordOrder.size(), slots.Count()});
    ++meaningsPerEntry[candidate.Entry];
  };
  std::vector<TCandidate> answered;  // meanings of words the file answers already
  std::vector<TCandidate> rare;      // meanings of words neither counted nor common
  for (const TCandidate& candidate : candidates) {
    const std::string& word = entries[candidate.Entry].Word;
    if (!candidate.Full && !preferred(word))
      rare.push_back(candidate);
    else if (!candidate.Full && (meaningsPerEntry[candidate.Entry] > 0 || sharing.count(word)))
      answered.push_back(candidate);
    else
      take(candidate);
  }
  for (const TCandidate& candidate : answered) take(candidate);
  for (const TCandidate& candidate : rare) take(candidate);
  // As many of them as the node references can address: each takes the words of those before it.
  taken.resize(LargestFitting(taken.size(), [&](std::size_t n) {
    return FitsNodes(wordOrder, taken[n - 1].WordsNeeded, limits.MaxNodes);
  }));
  const std::size_t wordsTaken = taken.empty() ? 0 : taken.back().WordsNeeded;
  wordOrder.resize(wordsTaken);
  known = std::unordered_set<std::string>(wordOrder.begin(), wordOrder.end());

  // Then the other words of the kept meanings, as many as the node references can address.
  for (const TTaken& meaning : taken)
    for (const auto& word : entries[meaning.Entry].Meanings[meaning.Meaning].Words) need(word);
  wordOrder.resize(LargestFitting(wordOrder.size(), [&](std::size_t n) {
    return n <= wordsTaken || FitsNodes(wordOrder, n, limits.MaxNodes);
  }));
  const std::set<std::string> words(wordOrder.begin(), wordOrder.end());

  // The model: the master records in the order they were opened, each list its meaning's words that
  // the file holds, in source order.
  for (std::size_t k = 0; k < Model_.KindNames.size(); ++k)
    Model_.KindNames[k] = std::string(TThesaurusSource::KindNames[k]);
  Model_.Masters.resize(taken.empty() ? 0 : taken.back().MastersNeeded);
  // Each list's meaning reference and its place in the order of use, by master and list.
  std::map<std::pair<std::size_t, std::size_t>, std::pair<std::size_t, std::uint16_t>> listUses;
  // The synonyms proper of each list, by master and list: the words it may be shown for.
  std::map<std::pair<std::size_t, std::size_t>, std::vector<std::string>> listSynonyms;
  for (std::size_t use = 0; use < taken.size(); ++use) {
    const TTaken& kept = taken[use];
    const auto& meaning = entries[kept.Entry].Meanings[kept.Meaning];
    const std::size_t list = ListNumber(meaning.Kind) - 1;
    auto& master = Model_.Masters[kept.Master];
    master.HeadWord = slots.Head(kept.Master);
    if (master.Lists[list].empty())
      for (std::size_t w = 0; w < meaning.Words.size(); ++w) {
        if (!words.count(meaning.Words[w])) continue;
        master.Lists[list].push_back(meaning.Words[w]);
        if (meaning.Synonyms[w]) listSynonyms[{kept.Master, list}].push_back(meaning.Words[w]);
      }
    const auto reference = static_cast<std::uint16_t>(kept.Master * TF::KindCount + meaning.Kind);
    listUses.emplace(std::make_pair(kept.Master, list), std::make_pair(use, reference));
  }
  std::sort(taken.begin(), taken.end(), [](const TTaken& a, const TTaken& b) {
    return std::tie(a.Entry, a.Meaning) < std::tie(b.Entry, b.Meaning);
  });
  std::size_t lastEntry = entries.size();
  for (const TTaken& kept : taken) {
    const int kind = entries[kept.Entry].Meanings[kept.Meaning].Kind;
    Model_.Words[entries[kept.Entry].Word].push_back(
        static_cast<std::uint16_t>(kept.Master * TF::KindCount + kind));
    if (kept.Entry != lastEntry) ++EntriesKept_;
    lastEntry = kept.Entry;
  }
  MeaningsKept_ = taken.size();

  // A word the file holds only as a synonym shows the meanings whose lists hold it as a synonym
  // proper, the most used first: the user who looks up a word of a list finds its senses instead of
  // nothing, and the records cost nothing, as they are shared. A list that names the word as a
  // similar, generic or related term is another sense ("music" lists "punishment" as the generic
  // term of facing the music), so it is not shown for it.
  std::vector<std::pair<std::size_t, std::uint16_t>> byUse;  // place in the order of use, reference
  byUse.reserve(listUses.size());
  for (const auto& [place, use] : listUses) byUse.push_back(use);
  std::sort(byUse.begin(), byUse.end());
  std::map<std::string, std::vector<std::uint16_t>> sharedMeanings;
  for (const auto& [use, reference] : byUse) {
    const int kind = reference % TF::KindCount;
    for (const auto& word : listSynonyms[{reference / TF::KindCount, ListNumber(kind) - 1}]) {
      auto& references = sharedMeanings[word];
      if (references.size() < TF::MaxCountByte) references.push_back(reference);
    }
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
