#include "tools/adt_compiler/master_slots.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// Meanings placed one after another into at most two records; each row names the record expected.
TEST(MasterSlots, RecordsAreSharedByPartsOfSpeechUnderOneHeadAndByEqualLists) {
  const std::string giant = "giant";
  const std::string huge = "huge";
  const std::string titan = "titan";
  const Words giantNoun{"giant", "titan"};
  const Words giantAdjective{"giant", "huge"};
  const Words otherGiantNoun{"giant", "monster"};
  const Words sameGiantNoun{"giant", "titan"};
  const Words hugeVerb{"huge", "swell"};
  const Words titanAdverb{"titan", "hugely"};
  struct TCase {
    const char* What;
    std::vector<const std::string*> Heads;
    const Words* List;
    std::size_t ListNumber;
    std::optional<std::size_t> Record;
  };
  const TCase cases[] = {
      {"a first meaning opens a record", {&giant}, &giantNoun, 1, 0},
      {"another part of speech under the same head shares it", {&giant}, &giantAdjective, 3, 0},
      {"an equal list shares the list", {&giant}, &sameGiantNoun, 1, 0},
      {"a second noun list under that head needs a record of its own", {&giant}, &otherGiantNoun, 1, 1},
      {"a later head of the meaning is used when the first has no room", {&huge, &giant}, &hugeVerb, 2, 0},
      {"no record can take it and no more may be opened", {&titan}, &titanAdverb, 4, std::nullopt},
      {"a list number outside 1 to 4", {&giant}, &giantNoun, 5, std::nullopt},
      {"no head", {}, &giantNoun, 1, std::nullopt},
  };
  TMasterSlots slots;
  for (const TCase& c : cases) EXPECT_EQ(slots.Place(c.Heads, *c.List, c.ListNumber, 2), c.Record) << c.What;
  EXPECT_EQ(slots.Count(), 2u);
  EXPECT_EQ(slots.Head(0), "giant");
  EXPECT_EQ(slots.Head(1), "giant");
}

}  // namespace
