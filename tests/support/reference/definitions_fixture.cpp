#include "tests/support/reference/definitions_fixture.h"

#include <memory>

#include "base/memory_stream.h"

namespace definitions_fixture {

std::vector<std::uint8_t> Build(const std::vector<TSynsetSpec>& synsets, const std::vector<TIndexSpec>& index,
                                const TWordMorpher& lists) {
  TWLDatabaseWriter writer;
  for (const TSynsetSpec& entry : synsets) {
    auto synset = std::make_unique<TSynset>();
    synset->Section = entry.Section;
    for (const std::string& word : entry.Words) {
      synset->Words.Add(word);
      synset->OriginalWords.Add(word);
    }
    synset->Definition = entry.Definition;
    synset->Pointers = entry.Pointers;
    writer.AddSynset(std::move(synset));
  }
  for (const TIndexSpec& entry : index) writer.AddIndexWord(entry.Word, entry.Synsets);
  writer.Lists = lists;
  TMemoryStream stream;
  writer.Write(stream);
  return std::vector<std::uint8_t>(stream.Bytes().begin(), stream.Bytes().end());
}

std::vector<std::uint8_t> Small() {
  const std::vector<TSynsetSpec> synsets = {
      /* 0 */ {0,
               {"dog", "domestic dog", "Canis familiaris"},
               "a member of the genus Canis",
               {{rlTypeOf, 2, 0, 0}, {rlTypes, 3, 0, 0}, {rlSeeAlso, 2, 0, 2}}},
      /* 1 */ {1, {"dog", "chase", "tail"}, "go after with the intent to catch", {{rlTypeOf, 13, 0, 0}}},
      /* 2 */ {0, {"canine", "canid"}, "any of various fissiped mammals", {{rlTypes, 0, 0, 0}}},
      /* 3 */ {0, {"puppy"}, "a young dog", {{rlTypeOf, 0, 0, 0}}},
      /* 4 */
      {2,
       {"good"},
       "having desirable or positive qualities",
       {{rlAntonyms, 6, 1, 1}, {rlAttribs, 14, 0, 0}, {rlSimilar, 7, 0, 0}}},
      /* 5 */ {1, {"die", "decease", "perish"}, "pass from physical life", {{rlTypes, 15, 0, 0}}},
      /* 6 */ {2, {"bad"}, "having undesirable or negative qualities", {}},
      /* 7 */ {2, {"nice"}, "pleasant or pleasing", {}},
      /* 8 */ {0, {"goose"}, "web-footed long-necked migratory aquatic birds", {}},
      /* 9 */ {0, {"die", "dice"}, "a small cube with 1 to 6 spots", {}},
      /* 10 */ {2, {"tall", "big"}, "", {}},
      /* 11 */ {3, {"well", "good"}, "in a good or proper manner", {}},
      /* 12 */ {0, {"bone"}, "rigid connective tissue", {}},
      /* 13 */ {1, {"pursue", "follow"}, "follow in order to overtake", {}},
      /* 14 */ {0, {"goodness"}, "moral excellence", {}},
      /* 15 */ {1, {"drown"}, "die from lack of air", {}},
  };
  const std::vector<TIndexSpec> index = {
      {"dog", {0, 1}},  {"domestic dog", {0}}, {"Canis familiaris", {0}},
      {"chase", {1}},   {"tail", {1}},         {"canine", {2}},
      {"canid", {2}},   {"puppy", {3}},        {"good", {4, 11}},
      {"die", {5, 9}},  {"decease", {5}},      {"perish", {5}},
      {"bad", {6}},     {"nice", {7}},         {"goose", {8}},
      {"dice", {9}},    {"dies", {9}},         {"tall", {10}},
      {"big", {10}},    {"well", {11}},        {"bone", {12}},
      {"pursue", {13}}, {"follow", {13}},      {"goodness", {14}},
      {"drown", {15}},
  };
  TWordMorpher lists;
  lists.NounExceptions = "\rGOOSE,GEESE\r";
  lists.VerbExceptions = "\r";
  lists.AdjectiveExceptions = "\rGOOD,BETTER,BEST\r";
  lists.ComparableStems = "\rNIC\rTALL\r";
  lists.DoublingVerbs = "\r";
  return Build(synsets, index, lists);
}

std::string LetteredWord(int i) {
  return {static_cast<char>('a' + i / 26 % 26), static_cast<char>('a' + i % 26)};
}

std::vector<std::uint8_t> Lettered(int n) {
  std::vector<TSynsetSpec> synsets;
  std::vector<TIndexSpec> index;
  for (int i = 0; i < n; ++i) {
    const std::string word = LetteredWord(i);
    synsets.push_back({0, {word}, "number " + std::to_string(i), {}});
    index.push_back({word, {static_cast<std::size_t>(i)}});
  }
  return Build(synsets, index, TWordMorpher());
}

}  // namespace definitions_fixture
