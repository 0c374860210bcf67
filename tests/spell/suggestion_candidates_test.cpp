#include <gtest/gtest.h>

#include <algorithm>

#include "tests/spell/spell_component_fixture.h"

namespace {

// Counts the candidates it makes; as the reference it makes every one, whatever may follow.
class TCountingGenerator : public TSuggestionsGenerator {
 public:
  explicit TCountingGenerator(bool everyCandidate) : EveryCandidate_(everyCandidate) {}

  void Generate(std::string_view Word, std::int32_t MaxCount, const TAcceptCallback& Callback,
                TStrings* List) override {
    if (EveryCandidate_) NextLetters = nullptr;
    TSuggestionsGenerator::Generate(Word, MaxCount, Callback, List);
  }
  bool TryCandidate(std::string_view Candidate) override {
    ++Tried;
    return TSuggestionsGenerator::TryCandidate(Candidate);
  }

  int Tried = 0;

 private:
  bool EveryCandidate_;
};

struct SuggestionCandidates : testing::Test, TSpellComponentFixture {
  SuggestionCandidates() {
    MakeMain("American.adm", {"cart", "carts", "cat", "London", "receive", "the", "there", "they're"});
    UseMain({"American.adm"});
    TCustomDictionary custom;
    custom.SetFilename(Folder.File("Test.adu"));
    custom.AddIgnore("Zorblat");
    custom.AddIgnore("kestrelle");
  }

  // The suggestions with their distances, and the candidates the generator made for them.
  std::pair<std::vector<std::string>, int> Suggest(const std::string& word, bool everyCandidate) {
    auto generator = std::make_unique<TCountingGenerator>(everyCandidate);
    TCountingGenerator& counting = *generator;
    Spell.ReplaceSuggestionsGenerator(std::move(generator));
    TStringList list;
    Spell.GetSuggestions(word, list);
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i)
      items.push_back(list.Get(i) + "/" + std::to_string(SuggestionDistance(list, i)));
    return {items, counting.Tried};
  }
};

// Candidates are made only where some accepted word can begin as they do, and the suggestions are
// those of making every candidate: words of the main dictionary in any letter case, added words of
// the custom and session dictionaries, possessives of capitalised names written in capitals.
TEST_F(SuggestionCandidates, OnlyCandidatesThatCanBeWordsAreMadeAndTheListStaysTheSame) {
  Spell.SessionDictionary().AddIgnore("wugg");
  const struct {
    const char* Word;
    std::string Expected;
  } cases[] = {{"cagt", "cat"},         {"Catr", "Cart"},      {"CARTZ", "CARTS"},        {"Londn", "London"},
               {"LONDN'S", "LONDON'S"}, {"Zorbat", "Zorblat"}, {"kestrele", "kestrelle"}, {"wugx", "wugg"},
               {"theyre", "they're"},   {"the'", "the's"},     {"recieve", "receive"}};
  for (const auto& c : cases) {
    const auto [all, allTried] = Suggest(c.Word, true);
    const auto [some, someTried] = Suggest(c.Word, false);
    EXPECT_EQ(some, all) << c.Word;
    EXPECT_TRUE(std::any_of(some.begin(), some.end(),
                            [&](const std::string& item) { return item.starts_with(c.Expected + "/"); }))
        << c.Word << ": " << testing::PrintToString(some);
    EXPECT_LT(someTried * 4, allTried) << c.Word;
  }
}

// Counts the added words read out of it.
class TCountingDictionary : public TCustomDictionary {
 public:
  std::string IgnoreWord(int index) override {
    ++Read;
    return TCustomDictionary::IgnoreWord(index);
  }
  int Read = 0;
};

// A user's dictionary may hold thousands of words: they are read for a suggestion only when the
// dictionary changed since the last one or another took its place, and a word added between two
// suggestions is offered at once.
TEST_F(SuggestionCandidates, AddedWordsAreReadAgainOnlyAfterAChange) {
  TCountingDictionary* counting = nullptr;
  Spell.OnCreateCustomDictionary = [&](TObject*, std::unique_ptr<TCustomDictionary>& dictionary) {
    auto made = std::make_unique<TCountingDictionary>();
    counting = made.get();
    dictionary = std::move(made);
  };
  Spell.OpenDictionaries();
  const auto offers = [&](const std::string& word, const std::string& suggestion) {
    const auto items = Suggest(word, false).first;
    return std::any_of(items.begin(), items.end(),
                       [&](const std::string& item) { return item.starts_with(suggestion + "/"); });
  };
  EXPECT_TRUE(offers("Zorbat", "Zorblat"));
  ASSERT_EQ(counting, Spell.ActiveCustomDictionary());
  const int read = counting->Read;
  EXPECT_EQ(read, 2);
  EXPECT_TRUE(offers("kestrele", "kestrelle"));
  EXPECT_EQ(counting->Read, read);
  counting->AddIgnore("snorkack");
  EXPECT_TRUE(offers("snorkak", "snorkack"));
  EXPECT_TRUE(offers("kestrele", "kestrelle"));
  EXPECT_EQ(counting->Read, read + 3);
  // Opened again, the file is another dictionary object, perhaps where the last one was.
  ASSERT_TRUE(counting->Save());
  Spell.OpenDictionaries();
  ASSERT_EQ(counting, Spell.ActiveCustomDictionary());
  EXPECT_TRUE(offers("snorkak", "snorkack"));
  EXPECT_EQ(counting->Read, 3);
}

}  // namespace
