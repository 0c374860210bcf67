#include "reference/wl_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/exception.h"
#include "reference/wl_error.h"
#include "tests/support/reference/definitions_fixture.h"
#include "tests/support/string_items.h"
#include "tests/support/temp_folder.h"

namespace {

using TWords = std::vector<std::string>;

struct TSense {
  int Section;
  std::string Headword;
  std::string Definition;
  bool operator==(const TSense&) const = default;
};

std::vector<TSense> Senses(const TWLDatabase& db) {
  std::vector<TSense> senses;
  for (int i = 0; i < db.Result->Senses.Count(); ++i) {
    const TSynset& s = db.Result->Sense(i);
    senses.push_back({s.Section, s.Headword, s.Definition});
  }
  return senses;
}

std::string Message(const std::function<void()>& action) {
  try {
    action();
  } catch (const EWLError& e) {
    return e.Message;
  }
  return "no EWLError";
}

class Definitions : public ::testing::Test {
 protected:
  void SetUp() override { Db.SetFileName(File.Path()); }

  TTempFile File{definitions_fixture::Small()};
  TWLDatabase Db;
};

const TSense kDogNoun{0, "dog", "a member of the genus Canis"};
const TSense kDogVerb{1, "dog", "go after with the intent to catch"};
const TSense kDieVerb{1, "die", "pass from physical life"};

TEST_F(Definitions, LooksUpWordsAndTheirBaseForms) {
  struct TCase {
    const char* Word;
    std::vector<TSense> Senses;
  };
  const TCase cases[] = {
      {"dog", {kDogNoun, kDogVerb}},
      {"Dog's", {kDogNoun, kDogVerb}},
      {"dogs", {kDogNoun, kDogVerb}},  // a plural noun and a third person
      {"geese", {{0, "goose", "web-footed long-necked migratory aquatic birds"}}},
      {"died", {kDieVerb}},
      // DIES is an index word of the noun; the noun is reached again through DIE and listed once.
      {"dies", {{0, "", "a small cube with 1 to 6 spots"}, kDieVerb}},
      {"better", {{2, "good", "having desirable or positive qualities"}}},
      {"tall", {{2, "tall", "tall, big"}}},
      {"'s", {}},
      {"cat's", {}},
      {"", {}},
  };
  for (const TCase& c : cases) {
    Db.Lookup(c.Word);
    EXPECT_EQ(Senses(Db), c.Senses) << c.Word;
  }
  EXPECT_TRUE(Db.Index != nullptr);
  EXPECT_EQ(Db.OpenCount, 0);
  EXPECT_FALSE(Db.Stream);
}

TEST_F(Definitions, SensesFoundThroughABaseFormShowTheLookedUpForm) {
  Db.Lookup("dogs");
  EXPECT_EQ(Db.Result->Sense(0).FormCode, fcPlural);
  EXPECT_EQ(Items(Db.Result->Sense(0).Words), (TWords{"domestic dog*", "Canis familiaris*"}));
  EXPECT_EQ(Db.Result->Sense(1).FormCode, fcThirdPerson);
  EXPECT_EQ(Items(Db.Result->Sense(1).Words), (TWords{"chases", "tails"}));
  Db.Lookup("died");
  EXPECT_EQ(Items(Db.Result->Sense(0).Words), (TWords{"deceased", "perished"}));

  Db.HoldOptions = true;
  Db.SetMatchPartOfSpeech(false);  // only stored while options are held
  EXPECT_EQ(Items(Db.Result->Sense(0).Words), (TWords{"deceased", "perished"}));
  Db.Lookup("died");
  EXPECT_EQ(Items(Db.Result->Sense(0).Words), (TWords{"decease", "perish"}));
  EXPECT_EQ(Db.Result->Sense(0).FormCode, fcWord);
}

TEST_F(Definitions, WithoutDerivedFormsOnlyTheWordItselfIsFound) {
  Db.Lookup("geese");
  ASSERT_EQ(Db.Result->Senses.Count(), 1);
  Db.SetTryDerivedForms(false);  // looks the word up again
  EXPECT_EQ(Db.Result->Senses.Count(), 0);
  Db.Lookup("dogs");
  EXPECT_EQ(Db.Result->Senses.Count(), 0);
  Db.Lookup("dog");
  EXPECT_EQ(Senses(Db), (std::vector<TSense>{kDogNoun, kDogVerb}));
}

TEST_F(Definitions, SelectionAndSynonyms) {
  TWordLookup& r = *Db.Result;
  Db.Lookup("dog");
  EXPECT_EQ(Items(r.Synonyms), (TWords{"Canis familiaris", "chase", "domestic dog", "tail"}));
  EXPECT_EQ(r.PartsOfSpeech, 0b11);
  r.SelectPartsOfSpeech(1u << 1);
  EXPECT_EQ(Items(r.Selected), TWords{kDogVerb.Definition});
  EXPECT_EQ(Items(r.Synonyms), (TWords{"chase", "tail"}));
  r.SelectSense(0);
  EXPECT_EQ(r.SelectedSense, 0);
  EXPECT_EQ(Items(r.Synonyms), (TWords{"Canis familiaris", "domestic dog"}));
  for (const int bad : {-2, 2, 1000}) {
    EXPECT_EQ(Message([&] { r.SelectSense(bad); }), "Invalid sense number") << bad;
    EXPECT_EQ(r.SelectedSense, 0);
  }
  r.SelectSense(-1);  // back to the verb senses
  EXPECT_EQ(r.SelectedSense, -1);
  EXPECT_EQ(Items(r.Synonyms), (TWords{"chase", "tail"}));
}

TEST_F(Definitions, RelatedWords) {
  TWordLookup& r = *Db.Result;
  struct TCase {
    const char* Word;
    int Relation;
    TWords Words;
  };
  const TCase cases[] = {
      {"dog", rlTypeOf, {"canid", "canine", "follow", "pursue"}},
      {"dog", rlSeeAlso, {"canid"}},  // the pointer names the target's second word
      {"dog", rlSynonyms, {"Canis familiaris", "chase", "domestic dog", "tail"}},
      {"better", rlSimilar, {"nicer"}},
      {"better", rlAntonyms, {"more bad"}},
      {"better", rlAttribs, {"goodness"}},  // attributes are never inflected
      {"died", rlTypes, {"drowned"}},
      {"dog", rlEntails, {}},
  };
  for (const TCase& c : cases) {
    Db.Lookup(c.Word);
    EXPECT_EQ(Items(r.RelatedWordsOf(c.Relation)), c.Words) << c.Word << " " << c.Relation;
  }
}

TEST_F(Definitions, RelatedWordsAreFetchedOnceForASelection) {
  TWordLookup& r = *Db.Result;
  Db.Lookup("dog");
  const TWords typeOf = Items(r.RelatedWordsOf(rlTypeOf));
  // With the file gone, only a fetch can fail.
  std::filesystem::remove(File.Path());
  EXPECT_EQ(Items(r.RelatedWordsOf(rlTypeOf)), typeOf);
  EXPECT_THROW(r.RelatedWordsOf(rlEntails), EStreamError);  // an empty relation is fetched each time
  EXPECT_EQ(Db.OpenCount, 0);
  r.SelectSense(1);
  EXPECT_THROW(r.RelatedWordsOf(rlTypeOf), EStreamError);  // the selection changed
}

TEST(DefinitionsResult, SensesAreOrderedByPartOfSpeechAndHeadword) {
  TWLDatabase db;
  TWordLookup& r = *db.Result;
  const auto add = [&r](std::int32_t offset, std::uint8_t section, const char* headword) {
    auto s = std::make_unique<TSynset>();
    s->Offset = offset;
    s->Section = section;
    s->Headword = headword;
    s->Definition = std::to_string(offset);
    r.AddSense(std::move(s));
  };
  add(1, 0, "A");
  add(2, 0, "A");
  add(3, 1, "A");
  add(4, 1, "A");
  add(5, 1, "B");  // after the last noun, before the verbs of A
  add(3, 1, "A");  // already there
  add(6, 2, "A");
  add(7, 0, "C");  // nouns of a new headword follow the nouns
  add(8, 2, "B");  // a new headword goes after the sections below its own
  EXPECT_EQ(Items(r.Senses), (TWords{"1", "2", "7", "5", "3", "4", "8", "6"}));
  TWLDatabase other;
  TWordLookup& first = *other.Result;
  auto adverb = std::make_unique<TSynset>();
  adverb->Section = 3;
  adverb->Definition = "adverb";
  first.AddSense(std::move(adverb));
  auto noun = std::make_unique<TSynset>();
  noun->Definition = "noun";
  first.AddSense(std::move(noun));  // a lower section than the first sense goes first
  EXPECT_EQ(Items(first.Senses), (TWords{"noun", "adverb"}));
}

TEST_F(Definitions, CountedOpenAndFileName) {
  Db.OpenFile(false);
  Db.OpenFile(false);
  Db.CloseFile();
  EXPECT_EQ(Db.OpenCount, 1);
  EXPECT_TRUE(Db.Stream);
  EXPECT_EQ(Message([&] { Db.SetFileName("other.kdd"); }), "Cannot change open database file");
  EXPECT_EQ(Db.FileName, File.Path());
  Db.CloseFile();
  EXPECT_EQ(Db.OpenCount, 0);
  EXPECT_FALSE(Db.Stream);
  Db.CloseFile();
  EXPECT_EQ(Db.OpenCount, 0);
}

TEST_F(Definitions, AMissingFileIsTriedAgainAndAnotherFileDropsTheOldTail) {
  Db.SetFileName((std::filesystem::temp_directory_path() / "no such folder" / "definitions.kdd").string());
  EXPECT_THROW(Db.Lookup("dog"), EStreamError);
  EXPECT_EQ(Db.OpenCount, 0);
  EXPECT_FALSE(Db.Index);
  Db.SetFileName(File.Path());
  Db.Lookup("dog");
  EXPECT_EQ(Db.Result->Senses.Count(), 2);

  TTempFile lettered(definitions_fixture::Lettered(30));
  Db.SetFileName(lettered.Path());
  EXPECT_EQ(Db.Result->Senses.Count(), 0);
  EXPECT_FALSE(Db.Index);
  Db.Lookup("ah");
  EXPECT_EQ(Senses(Db), (std::vector<TSense>{{0, "ah", "number 7"}}));
  Db.Lookup("dog");
  EXPECT_EQ(Db.Result->Senses.Count(), 0);
}

TEST_F(Definitions, SectionsOfOffsets) {
  Db.LoadTail();
  EXPECT_EQ(Db.SectionOf(0), 0);
  EXPECT_EQ(Db.SectionOf(Db.SectionEnd[0]), 1);
  EXPECT_EQ(Db.SectionOf(Db.SectionEnd[7] - 1), 3);  // the last synset is an adverb
  EXPECT_EQ(Message([&] { Db.SectionOf(Db.SectionEnd[7]); }), "Invalid database pointer");
  EXPECT_EQ(Message([&] { Db.ReadSynset(0xFFFFFF); }), "Invalid database pointer");
}

TEST(DefinitionsNearby, WordsAroundTheLookedUpWord) {
  constexpr int kWords = 300;
  constexpr int kAround = 20;
  TTempFile file(definitions_fixture::Lettered(kWords));
  TWLDatabase db;
  db.SetFileName(file.Path());
  TStringList list;
  db.Lookup("");
  EXPECT_EQ(db.Index->NearbyWords(list, kAround), -1);  // no word looked up yet

  TWords all;
  for (int i = 0; i < kWords; ++i) all.push_back(definitions_fixture::LetteredWord(i));
  // Before and after all words, between two words, a plural whose base form is an index word.
  std::vector<std::string> probes{"a", "zzz", "ccx", "dds", "e"};
  for (int i = 0; i < kWords; i += 7) probes.push_back(all[i]);
  probes.push_back(all.back());
  for (const std::string& probe : probes) {
    db.Lookup(probe);
    const std::string key = NormaliseWord(probe);
    // The list is the window of the whole sorted index around where the word is or would be.
    const int at = static_cast<int>(
        std::lower_bound(all.begin(), all.end(), key,
                         [](const std::string& w, const std::string& k) { return NormaliseWord(w) < k; }) -
        all.begin());
    const int first = std::max(0, at - kAround);
    const int last = std::min(kWords - 1, at + kAround);
    const TWords expected(all.begin() + first, all.begin() + last + 1);
    const int index = db.Index->NearbyWords(list, kAround);
    EXPECT_EQ(Items(list), expected) << probe;
    EXPECT_EQ(index, std::min(at - first, static_cast<int>(expected.size()) - 1)) << probe;
  }
}

TEST_F(Definitions, NearbyWordsStartFromTheLookedUpWord) {
  // GEESE is no index word; its base form GOOSE was the last block loaded.
  Db.Lookup("geese");
  TStringList list;
  EXPECT_EQ(Db.Index->NearbyWords(list, 2), 2);
  EXPECT_EQ(Items(list), (TWords{"drown", "follow", "good", "goodness", "goose"}));
  Db.Lookup("Canis familiaris");
  EXPECT_EQ(Db.Index->NearbyWords(list, 1), 1);
  EXPECT_EQ(Items(list), (TWords{"canine", "Canis familiaris", "chase"}));
}

TEST(DefinitionsCache, LeastRecentlyUsedBlocksLeaveFirst) {
  TTempFile file(definitions_fixture::Lettered(300));
  TWLDatabase db;
  db.SetFileName(file.Path());
  db.HoldOptions = true;
  db.SetTryDerivedForms(false);
  // Seven words of seven different blocks.
  std::vector<std::string> words;
  std::vector<std::uint16_t> keys;
  for (int i = 0; i < 300 && words.size() < 7; ++i) {
    const std::string word = definitions_fixture::LetteredWord(i);
    const std::uint16_t key = TIndexLookup::KeyOf(NormaliseWord(word));
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    words.push_back(word);
    keys.push_back(key);
  }
  ASSERT_EQ(words.size(), 7u);
  const auto cachedKeys = [&db] {
    std::vector<std::uint16_t> cached;
    for (const auto& block : db.Index->Cache) cached.push_back(block->Key);
    return cached;
  };
  for (int i = 0; i < 6; ++i) db.Lookup(words[i]);
  EXPECT_EQ(cachedKeys(), std::vector<std::uint16_t>(keys.begin(), keys.begin() + 6));
  db.Lookup(words[0]);  // used again: now the most recent
  db.Lookup(words[6]);  // evicts the least recent, words[1]
  EXPECT_EQ(cachedKeys(), (std::vector<std::uint16_t>{keys[2], keys[3], keys[4], keys[5], keys[0], keys[6]}));
}

// Damaged files: each raises EWLError, and nothing of them stays behind.
TEST(DefinitionsDamage, DamagedFilesAreRefused) {
  const std::vector<std::uint8_t> good = definitions_fixture::Small();
  const std::size_t trailer = good.size() - TWLDatabase::kTrailerSize;
  const auto field = [&](const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                     (static_cast<std::uint32_t>(b[at + 3]) << 24));
  };
  const auto setField = [](std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
      b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
  };
  const std::int32_t indexStart = field(good, trailer);
  const std::int32_t tailStart = field(good, trailer + 4);
  struct TCase {
    const char* Name;
    std::function<void(std::vector<std::uint8_t>&)> Damage;
    const char* Message;
    bool BlockDamage = false;
  };
  const TCase cases[] = {
      {"shorter than a trailer", [](auto& b) { b.resize(30); }, "Damaged database file"},
      {"tail past the trailer",
       [&](auto& b) { setField(b, trailer + 4, static_cast<std::int32_t>(trailer + 1)); },
       "Damaged database file"},
      {"index after the tail", [&](auto& b) { setField(b, trailer, tailStart + 1); },
       "Damaged database file"},
      {"negative index start", [&](auto& b) { setField(b, trailer, -5); }, "Damaged database file"},
      {"sections descending", [&](auto& b) { setField(b, trailer + 12, 1); }, "Damaged database file"},
      {"synsets past the index", [&](auto& b) { setField(b, trailer + 36, indexStart + 1); },
       "Damaged database file"},
      {"tail inside the notice",
       [&](auto& b) { setField(b, trailer + 4, static_cast<std::int32_t>(trailer - 100)); },
       "WordLens index error"},
      {"directory offset past the index",
       [&](auto& b) {
         // The first bucket with records: its first record's offset points past the index area.
         std::size_t at = static_cast<std::size_t>(tailStart);
         while (b[at] == 0) ++at;
         b[at + 2] = b[at + 3] = b[at + 4] = 0xFF;
       },
       "WordLens index error"},
      {"word list longer than the tail",
       [&](auto& b) {
         std::size_t at = static_cast<std::size_t>(tailStart);
         for (int bucket = 0; bucket < 256; ++bucket) at += 1 + 4 * std::size_t{b[at]};
         setField(b, at, 1 << 20);
       },
       "Damaged database file"},
      {"index blocks zeroed", [&](auto& b) { std::fill(b.begin() + indexStart, b.begin() + tailStart, 0); },
       "WordLens index error", true},
      {"synset records garbled", [&](auto& b) { std::fill(b.begin(), b.begin() + indexStart, 0xFF); },
       "Damaged database file"},
  };
  for (const TCase& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    c.Damage(bytes);
    TTempFile file(bytes);
    TWLDatabase db;
    db.SetFileName(file.Path());
    EXPECT_EQ(Message([&] { db.Lookup("dog"); }), c.Message) << c.Name;
    EXPECT_EQ(db.Result->Senses.Count(), 0) << c.Name;
    EXPECT_EQ(db.OpenCount, 0) << c.Name;
    if (c.BlockDamage) {
      ASSERT_TRUE(db.Index);
      EXPECT_TRUE(db.Index->Cache.empty()) << "a block that failed to parse was cached";
    }
  }
}

}  // namespace
