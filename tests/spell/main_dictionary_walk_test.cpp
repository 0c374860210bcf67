#include <gtest/gtest.h>

#include "base/string_list.h"
#include "spell/main_dictionary.h"
#include "spell/phonetics_map.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/string_items.h"
#include "tests/support/temp_folder.h"

namespace {

class PhoneticWalkTest : public ::testing::Test {
 protected:
  PhoneticWalkTest() { Map.BuildRules(TPhoneticsMap::LanguageEnglish); }

  // A new file each time: a mapped file cannot be replaced on every platform.
  void Open(const std::vector<std::uint8_t>& bytes) {
    const std::string name = Folder.File("walk" + std::to_string(++Files) + ".adm");
    SaveBytes(name, bytes);
    Dictionary.Open(name);
  }

  std::vector<std::string> Suggest(const std::string& word) {
    TStringList list;
    Dictionary.AddPhoneticSuggestions(word, Map, list);
    std::vector<std::string> words;
    for (int i = 0; i < list.Count(); ++i) words.push_back(list[i]);
    return words;
  }

  TTempFolder Folder;
  int Files = 0;
  TPhoneticsMap Map;
  TMainDictionary Dictionary;
};

using Words = std::vector<std::string>;

TEST_F(PhoneticWalkTest, FindsWordsOfTheSameCodeUnderTheSamePrefix) {
  Open(CompileWords({"Letter", "lather", "leader", "leaders", "ledger", "let", "letter", "lettering",
                     "letters", "litter"}));
  EXPECT_EQ(Suggest("leter"), (Words{"leader", "letter"}));
}

// "xatc" (code "xatk") lies on the way to "xatch" (code "xax", the same as "xash"): a word whose
// code is longer than the one asked about closes its subtree.
TEST_F(PhoneticWalkTest, LongerCodeLeavesTheSubtree) {
  Open(CompileWords({"xatch"}));
  EXPECT_EQ(Suggest("xash"), (Words{"xatch"}));
  Open(CompileWords({"xatc", "xatch"}));
  EXPECT_EQ(Suggest("xash"), Words{});
}

TEST_F(PhoneticWalkTest, OneCharacterCodeGivesNothing) {
  Open(CompileWords({"a", "ai", "ao", "au"}));
  EXPECT_EQ(Suggest("a"), Words{});
  Map.SetStartDepth(1);
  EXPECT_EQ(Suggest("ae"), Words{});
}

// The compiler packs "lophon" behind the 'y' of "xylophone", so longer prefixes end inside or
// exactly at the end of those extra characters.
TEST_F(PhoneticWalkTest, PrefixEndingInsideExtraCharactersStillWalks) {
  Open(CompileWords({"xylophone", "xylophones", "xylyl"}));
  const struct {
    std::int32_t Depth;
    const char* Word;
  } cases[] = {{2, "xylofone"}, {3, "xylofone"}, {5, "xylophne"}, {8, "xylophonne"}};
  for (const auto& c : cases) {
    Map.SetStartDepth(c.Depth);
    EXPECT_EQ(Suggest(c.Word), (Words{"xylophone"})) << c.Depth;
  }
  Map.SetStartDepth(9);
  EXPECT_EQ(Suggest("xylophonz"), Words{});
}

TEST_F(PhoneticWalkTest, ListComparisonDecidesWhatIsAlreadyThere) {
  Open(CompileWords({"leader", "letter"}));
  for (bool caseSensitive : {false, true}) {
    TStringList list;
    list.SetCaseSensitive(caseSensitive);
    list.Add("LETTER");
    Dictionary.AddPhoneticSuggestions("leter", Map, list);
    EXPECT_EQ(list.Count(), caseSensitive ? 3 : 2);
    EXPECT_EQ(list[1], "leader");
  }
}

// 780 words "ab" + vowels all have the code "ab".
TEST_F(PhoneticWalkTest, StopsOnceTheListHoldsMoreThan500) {
  std::vector<std::string> words;
  const std::string vowels = "aeiou";
  std::vector<std::string> tails = {""};
  for (int length = 1; length <= 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& tail : tails)
      for (char v : vowels) longer.push_back(tail + v);
    for (const std::string& tail : longer) words.push_back("ab" + tail);
    tails = longer;
  }
  ASSERT_EQ(words.size(), 780u);
  Open(CompileWords(words));
  EXPECT_EQ(Suggest("abo").size(), 501u);

  TStringList full;
  for (int i = 0; i < 499; ++i) full.Add(std::to_string(i) + "w");
  Dictionary.AddPhoneticSuggestions("abo", Map, full);
  EXPECT_EQ(full.Count(), 501);
  Dictionary.AddPhoneticSuggestions("abo", Map, full);
  EXPECT_EQ(full.Count(), 501);
}

TEST_F(PhoneticWalkTest, DictionaryThatCannotBeActivatedAddsNothing) {
  EXPECT_EQ(Suggest("leter"), Words{});
  Open(std::vector<std::uint8_t>(1024, 0));
  EXPECT_EQ(Suggest("leter"), Words{});
}

// Nodes that lead back to themselves: 'b' as its own only child (a word on every level, each longer
// than the last and compared with every word before it, so the work budget stops the walk short of
// the list limit; the word buffer stops it when no code matches) and 'o' twice in its own list (2^n
// paths, stopped by the work budget).
TEST_F(PhoneticWalkTest, LoopingNodesEndTheWalk) {
  TRawAdm raw;
  raw.Nodes = {{0, 0, 2, false, ""}, {'b', 1, 1, true, ""}, {'a', 1, 1, false, ""}, {'o', 4, 2, false, ""}};
  raw.Linkage = {2, 0, 3, 0, 3, 0, 3, 0};
  raw.SetFirstChar('a', false, 1, 1);
  Open(raw.Bytes());
  const std::size_t found = Suggest("abb").size();
  EXPECT_GT(found, 100u);
  EXPECT_LT(found, 501u);
  EXPECT_EQ(Suggest("abx"), Words{});
  EXPECT_EQ(Suggest("oooox"), Words{});
}

// Counts the characters the walk asks it to encode: the walk's real cost.
class TCountingMap : public TPhoneticsMap {
 public:
  void Encode(std::string_view Word, std::string& Code) const override {
    Encoded += Word.size();
    TPhoneticsMap::Encode(Word, Code);
  }
  mutable std::uint64_t Encoded = 0;
};

// 'o' is a word and twice its own child: 2^n paths whose words grow to the walk's longest, so a
// budget of nodes alone lets each visit encode hundreds of characters.
TEST_F(PhoneticWalkTest, LongLoopingWordsEndTheWalkWithinItsWork) {
  TRawAdm raw;
  raw.Nodes = {{0, 1, 1, false, ""}, {'o', 0, 2, true, ""}};
  raw.Linkage = {1, 0, 1, 0};
  Open(raw.Bytes());
  TCountingMap map;
  map.BuildRules(TPhoneticsMap::LanguageEnglish);
  TStringList list;
  Dictionary.AddPhoneticSuggestions("oobx", map, list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_GT(map.Encoded, 0u);
  EXPECT_LT(map.Encoded, std::uint64_t{1} << 19);
}

// Counts the strings each search compares the word with, as an unsorted list does.
class TCountingList : public TStringList {
 public:
  int IndexOf(std::string_view s) const override {
    Compared += static_cast<std::uint64_t>(Count());
    return TStringList::IndexOf(s);
  }
  mutable std::uint64_t Compared = 0;
};

// A chain of twenty 'b' nodes, each a word and twice the child of the one before: the same words
// "ab" to "ab...b" come again on 2^19 paths, and the list already holds each of them behind 480
// others, so every one is searched for at length.
TEST_F(PhoneticWalkTest, WordsSpelledAgainAndAgainEndTheWalkWithinItsWork) {
  constexpr int kChain = 20;
  TRawAdm raw;
  raw.Nodes = {{0, 1, 1, false, ""}, {'a', 2, 1, false, ""}};
  for (int i = 0; i < kChain; ++i) {
    const auto next = static_cast<std::uint8_t>(raw.Nodes.size() + 1);
    const bool last = i == kChain - 1;
    raw.Nodes.push_back({'b', last ? adm::kNoChildren : static_cast<std::uint32_t>(raw.Linkage.size()),
                         static_cast<std::uint8_t>(last ? 0 : 2), true, ""});
    if (!last) raw.Linkage.insert(raw.Linkage.end(), {next, 0, next, 0});
  }
  Open(raw.Bytes());
  TCountingList list;
  for (int i = 0; i < 480; ++i) list.Add(std::to_string(i) + "w");
  for (int length = 2; length <= kChain + 1; ++length) list.Add("a" + std::string(length - 1, 'b'));
  ASSERT_EQ(list.Count(), 500);
  Dictionary.AddPhoneticSuggestions("abb", Map, list);
  EXPECT_EQ(list.Count(), 500);
  EXPECT_GT(list.Compared, 0u);
  EXPECT_LT(list.Compared, std::uint64_t{1} << 19);
}

// Gives no beginning of a code away, so the walk goes into every subtree that its word codes alone
// do not close: the reference the faster walk must agree with.
class TUnsharedMap : public TCountingMap {
 public:
  void ContinueSharedPart(std::string_view, TCodeProgress&) const override {}
};

// A subtree whose letters already fix a code that begins otherwise holds no word to find, so the
// walk leaves it without encoding its words; what it finds stays the same.
TEST_F(PhoneticWalkTest, SubtreesWhoseLettersFixAnotherCodeAreNotEncoded) {
  Open(CompileWords({"leader",  "leaders",  "ledger",  "lemon",  "lemonade",  "lend",    "lender",
                     "length",  "lengthen", "lens",    "lent",   "leopard",   "leper",   "less",
                     "lesson",  "let",      "lethal",  "letter", "lettering", "letters", "level",
                     "lever",   "levy",     "lexicon", "liable", "liar",      "libel",   "liberal",
                     "liberty", "listen",   "lisp",    "list",   "litter"}));
  TCountingMap map;
  TUnsharedMap everySubtree;
  for (TPhoneticsMap* m : {static_cast<TPhoneticsMap*>(&map), static_cast<TPhoneticsMap*>(&everySubtree)})
    m->BuildRules(TPhoneticsMap::LanguageEnglish);
  for (const char* word : {"leter", "lemin", "lenth", "lisen", "levl"}) {
    TStringList found;
    TStringList expected;
    Dictionary.AddPhoneticSuggestions(word, map, found);
    Dictionary.AddPhoneticSuggestions(word, everySubtree, expected);
    EXPECT_EQ(Items(found), Items(expected)) << word;
  }
  EXPECT_LT(map.Encoded * 2, everySubtree.Encoded);
}

}  // namespace
