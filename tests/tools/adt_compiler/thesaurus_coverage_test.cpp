// How many of the words people look up the shipped thesaurus answers, measured against the sources it
// was compiled from: the most frequent words of American English in the lexical database's sense
// counts, and the most frequent words of the prose corpus beside the repository (when it is there).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/file_stream.h"
#include "reference/thesaurus_file.h"
#include "tools/adt_compiler/text_decoding.h"
#include "tools/adt_compiler/thesaurus_source.h"
#include "tools/adt_compiler/word_frequency.h"

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(KESTO_SOURCE_DIR) / ".." / "shared" / "corpus";

std::string ReadFile(const std::string& fileName) {
  TFileStream stream(fileName, TFileMode::fmOpenRead);
  return stream.ReadToEnd();
}

struct TCoverage {
  std::size_t Found = 0;
  std::size_t Measured = 0;
  std::uint64_t FoundUses = 0;  // occurrences of the found words
  std::uint64_t Uses = 0;
  std::vector<std::string> Missing;
  double UseShare() const {
    return Uses == 0 ? 0 : static_cast<double>(FoundUses) / static_cast<double>(Uses);
  }
  double Share() const {
    return Measured == 0 ? 0 : static_cast<double>(Found) / static_cast<double>(Measured);
  }
};

class ThesaurusCoverageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {KESTO_THESAURUS_SOURCE, KESTO_THESAURUS_SENSE_COUNTS})
      if (!std::filesystem::exists(file)) GTEST_SKIP() << "no " << file;
    ASSERT_TRUE(std::filesystem::exists(KESTO_DATA_DIR "/Thesaurus.adt"));
    Shipped.SetFileName(KESTO_DATA_DIR "/Thesaurus.adt");
    Source = std::make_unique<TThesaurusSource>(ReadFile(KESTO_THESAURUS_SOURCE));
    std::set<std::string> words;
    for (const auto& entry : Source->Entries) {
      MeaningCounts[entry.Word] = entry.Meanings.size();
      auto& own = OwnMeanings[Lower(entry.Word)];
      for (const auto& meaning : entry.Meanings) own.push_back(&meaning);
    }
    // An entry whose only meanings were antonyms has nothing to show and is never in the file.
    for (const auto& entry : Source->Entries)
      if (!entry.Meanings.empty()) words.insert(Lower(entry.Word));
    Entries.assign(words.begin(), words.end());
  }

  static std::string Lower(std::string_view word) {
    return TCodePage::Get(TCodePage::cpWestern).LowerCase(word);
  }

  // Whether a meaning the file shows for `word` is one of the word's own in the source: one of its
  // meanings of that part of speech holds every word shown, the word itself aside. A meaning the word only
  // shares as another meaning's similar, generic or related term holds words of that other sense instead.
  bool IsOwnMeaning(const std::string& word, const TThesaurusEntry& shown) const {
    const auto own = OwnMeanings.find(Lower(word));
    if (own == OwnMeanings.end()) return false;
    std::set<std::string> words;
    for (const auto& shownWord : ShownWords(shown)) words.insert(Lower(shownWord));
    words.erase(Lower(word));
    return std::any_of(own->second.begin(), own->second.end(),
                       [&](const TThesaurusSource::TMeaning* meaning) {
                         if (meaning->Kind != shown.KindNumber) return false;
                         std::set<std::string> listed;
                         for (const auto& synonym : meaning->Words) listed.insert(Lower(synonym));
                         return std::includes(listed.begin(), listed.end(), words.begin(), words.end());
                       });
  }

  // Whether a meaning the file shows for `word` is a sense of the source that holds the word as a
  // synonym proper (no similar, generic or related term): another word's meaning the word may show.
  bool IsSynonymOf(const std::string& word, const TThesaurusEntry& shown) const {
    const std::set<std::string> words = ShownWords(shown);
    for (const auto& entry : Source->Entries)
      for (const auto& meaning : entry.Meanings) {
        if (meaning.Kind != shown.KindNumber) continue;
        const auto found = std::find(meaning.Words.begin(), meaning.Words.end(), word);
        if (found == meaning.Words.end() ||
            !meaning.Synonyms[static_cast<std::size_t>(found - meaning.Words.begin())])
          continue;
        if (std::all_of(words.begin(), words.end(), [&](const std::string& w) {
              return std::find(meaning.Words.begin(), meaning.Words.end(), w) != meaning.Words.end();
            }))
          return true;
      }
    return false;
  }

  // The words a meaning the file shows offers: its head word and the list of its part of speech (kind 0
  // shows list 1); the reader shows the record's other lists beside it, which belong to other senses.
  static std::set<std::string> ShownWords(const TThesaurusEntry& shown) {
    std::set<std::string> words{shown.HeadWord};
    const TStringList& list = shown.WordLists[std::max(shown.KindNumber, 1) - 1];
    for (int i = 0; i < list.Count(); ++i) words.insert(list[i]);
    return words;
  }

  // How often each word occurs in the prose corpus.
  static TWordFrequency ProseFrequency() {
    TWordFrequency prose;
    for (const auto& item : std::filesystem::directory_iterator(kCorpus)) {
      if (item.path().extension() != ".txt") continue;
      const std::string text = ReadFile(item.path().string());
      for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        prose.AddText(DecodeMixedLine(std::string_view(text).substr(start, end - start)));
        start = end + 1;
      }
    }
    return prose;
  }

  // Of the `count` entries of the source that are most frequent by `frequency`, those the file finds.
  TCoverage Coverage(const TWordFrequency& frequency, std::size_t count) {
    std::vector<std::pair<std::uint32_t, const std::string*>> ranked;
    for (const std::string& word : Entries)
      if (const std::uint32_t n = frequency.Count(word)) ranked.emplace_back(n, &word);
    count = std::min(count, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count), ranked.end(),
                      [](const auto& a, const auto& b) {
                        return a.first != b.first ? a.first > b.first : *a.second < *b.second;
                      });
    TCoverage coverage;
    for (std::size_t i = 0; i < count; ++i) Measure(*ranked[i].second, ranked[i].first, coverage);
    return coverage;
  }

  // A word counts as answered when looking it up as a user does (as written, the file folding its
  // case) shows at least one of its own meanings: a list that names it only as a similar, generic or
  // related term of another sense answers nothing.
  void Measure(const std::string& word, std::uint32_t uses, TCoverage& coverage) {
    ++coverage.Measured;
    coverage.Uses += uses;
    if (Shipped.Lookup(word) && std::any_of(Shipped.ContextList.begin(), Shipped.ContextList.end(),
                                            [&](const auto& shown) { return IsOwnMeaning(word, *shown); })) {
      ++coverage.Found;
      coverage.FoundUses += uses;
    } else {
      coverage.Missing.push_back(word);
    }
  }

  static void Report(const char* what, const TCoverage& coverage) {
    std::string missing;
    for (std::size_t i = 0; i < std::min<std::size_t>(coverage.Missing.size(), 40); ++i)
      missing += " " + coverage.Missing[i];
    std::printf("%s: %zu of %zu (%.1f%%), %.1f%% of their uses; first missing:%s\n", what, coverage.Found,
                coverage.Measured, 100 * coverage.Share(), 100 * coverage.UseShare(), missing.c_str());
    ::testing::Test::RecordProperty(what,
                                    std::to_string(coverage.Found) + "/" + std::to_string(coverage.Measured));
  }

  TThesaurusFile Shipped;
  std::unique_ptr<TThesaurusSource> Source;
  // The meanings each entry of the source has, by its lower-case word.
  std::map<std::string, std::vector<const TThesaurusSource::TMeaning*>> OwnMeanings;
  std::vector<std::string> Entries;  // the source's entry words that have meanings, lower case
  std::map<std::string, std::size_t> MeaningCounts;  // of each entry of the source
};

// The words people look up most show every meaning the source gives them, not just the first: a
// ranking that knew too little of how common they are once left "happy" with one meaning of four.
TEST_F(ThesaurusCoverageTest, CommonWordsKeepAllTheirMeanings) {
  for (const char* word : {"happy", "friend", "beautiful"}) {
    ASSERT_TRUE(Shipped.Lookup(word)) << word;
    EXPECT_EQ(Shipped.ContextList.size(), MeaningCounts.at(word)) << word;
  }
}

TEST_F(ThesaurusCoverageTest, MostFrequentAmericanWordsAreIn) {
  TWordFrequency american;
  american.AddSenseCounts(ReadFile(KESTO_THESAURUS_SENSE_COUNTS));
  const TCoverage coverage = Coverage(american, 2000);
  Report("american", coverage);
  EXPECT_EQ(coverage.Measured, 2000u);
  EXPECT_GE(coverage.Share(), 0.97);
  // Words a ranking by older British prose left out.
  for (const char* word : {"color", "car", "gas", "behavior", "political", "flower"})
    EXPECT_TRUE(Shipped.Lookup(word)) << word;
}

TEST_F(ThesaurusCoverageTest, CommonWordsOfProseAreIn) {
  if (!std::filesystem::is_directory(kCorpus)) GTEST_SKIP() << "no corpus at " << kCorpus;
  const TWordFrequency prose = ProseFrequency();
  // The prose's thesaurus words: of its 10,000 most frequent words (single words, as a user selects
  // them), those that are entries of the source with meanings. A file ranked by this very prose
  // answered 94% of them. Ranked by American sense counts alone, with one record per meaning, the
  // file answered 78% (87% of their uses); with records shared by the parts of speech of one head
  // word, every counted or common word given a meaning before any gets a second, and the everyday
  // words the counts never saw told from rare ones by the common-word list, 90% (92% of their uses).
  // Ranked also by the words of the lexical database's definitions, with phrases after words, the
  // first meanings kept whole for 3,000 words instead of 3,500 and each record named by the most
  // common word of its meaning, it showed a meaning for 92.4% (97.6% of their uses), but about 300 of
  // those only showed senses that named them as a generic or similar term: 87.7% (96.5%) were
  // answered with a meaning of their own. With lists shown only to their synonyms proper, and a word
  // no longer waiting for a meaning of its own because such a list holds it, 88.1% (96.8%) are. What
  // is left are mostly names, British spellings an American list does not hold, and words of whaling.
  const std::set<std::string> entries(Entries.begin(), Entries.end());
  TCoverage coverage;
  for (const std::string& word : prose.MostFrequentWords(10000))
    if (entries.count(word)) Measure(word, prose.Count(word), coverage);
  Report("prose", coverage);
  EXPECT_GT(coverage.Measured, 7000u);
  EXPECT_GE(coverage.Share(), 0.88);
  EXPECT_GE(coverage.UseShare(), 0.965);
}

// A look-up shows the word's own meanings first; another word's meaning only follows, and only where
// the word is one of its synonyms. Records shared by meanings once let a word that a kept meaning
// names as its similar, generic or related term show that meaning instead of its own: "punishment"
// showed only "music" and "medicine", "statesman" showed "More", "Begin" and "Major".
TEST_F(ThesaurusCoverageTest, FrequentWordsShowTheirOwnMeaningFirst) {
  for (const char* word : {"punishment", "statesman", "vast", "dear"}) {
    ASSERT_TRUE(Shipped.Lookup(word) && !Shipped.ContextList.empty()) << word;
    for (const auto& shown : Shipped.ContextList)
      EXPECT_TRUE(IsOwnMeaning(word, *shown) || IsSynonymOf(word, *shown))
          << word << " shows " << shown->HeadWord;
    EXPECT_TRUE(IsOwnMeaning(word, *Shipped.ContextList.front())) << word;
  }
  if (!std::filesystem::is_directory(kCorpus)) GTEST_SKIP() << "no corpus at " << kCorpus;
  const TWordFrequency prose = ProseFrequency();
  const std::set<std::string> entries(Entries.begin(), Entries.end());
  std::size_t measured = 0;
  std::size_t ownFirst = 0;
  std::vector<std::string> borrowedFirst;
  std::vector<std::string> onlyBorrowed;
  for (const std::string& word : prose.MostFrequentWords(10000)) {
    if (measured == 2000) break;
    if (!entries.count(word) || !Shipped.Lookup(word) || Shipped.ContextList.empty()) continue;
    ++measured;
    const auto& shown = Shipped.ContextList;
    if (IsOwnMeaning(word, *shown.front()))
      ++ownFirst;
    else
      borrowedFirst.push_back(word);
    if (std::none_of(shown.begin(), shown.end(),
                     [&](const auto& meaning) { return IsOwnMeaning(word, *meaning); }))
      onlyBorrowed.push_back(word);
  }
  std::string borrowed;
  for (const auto& word : borrowedFirst) borrowed += " " + word;
  std::printf("own meaning first: %zu of %zu (%.2f%%); borrowed first:%s\n", ownFirst, measured,
              measured == 0 ? 0.0 : 100.0 * static_cast<double>(ownFirst) / static_cast<double>(measured),
              borrowed.c_str());
  ::testing::Test::RecordProperty("own meaning first",
                                  std::to_string(ownFirst) + "/" + std::to_string(measured));
  EXPECT_EQ(measured, 2000u);
  EXPECT_GE(static_cast<double>(ownFirst), 0.995 * static_cast<double>(measured));
  // The rare word whose own meaning found no room shows only senses that list it as a synonym.
  EXPECT_LE(static_cast<double>(onlyBorrowed.size()), 0.005 * static_cast<double>(measured));
  for (const auto& word : onlyBorrowed) {
    ASSERT_TRUE(Shipped.Lookup(word));
    for (const auto& shown : Shipped.ContextList)
      EXPECT_TRUE(IsSynonymOf(word, *shown)) << word << " shows " << shown->HeadWord;
  }
}

}  // namespace
