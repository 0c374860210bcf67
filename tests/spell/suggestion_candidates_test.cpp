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

}  // namespace
