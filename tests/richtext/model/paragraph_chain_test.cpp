#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "richtext/model/paragraph_chain.h"
#include "tests/richtext/model/model_fixture.h"

namespace {

// The sanitizers report any record, line or paragraph object a chain fails to free.
TEST(ParagraphChainTest, OwnsItsParagraphsLinesAndObjectsUntilReleased) {
  TParagraphChain chain = BuildChain("<li=5>a|b/c/d", false);
  chain.First()->ParObjects = new TParObject;
  TParagraphChain moved = std::move(chain);
  EXPECT_TRUE(chain.Empty());
  EXPECT_EQ(DumpChain(moved.First()), "<li=5>a|b/c/d");
  moved.DropFirst();
  EXPECT_EQ(DumpChain(moved.First()), "c/d");
  EXPECT_EQ(moved.First()->Prev, nullptr);
  TParagraph* taken = moved.Release();
  EXPECT_TRUE(moved.Empty());
  TParagraphChain adopted(taken);
  EXPECT_EQ(adopted.Last(), taken->Next);
  adopted = BuildChain("x", true);
  EXPECT_EQ(DumpChain(adopted.First()), "x");
  adopted.Append(BuildChain("y", true).Release());
  EXPECT_EQ(DumpChain(adopted.First()), "x/y");
}

TEST(ParagraphChainTest, PropertiesAreCopiedByMaskAndNeverTheRecordsPlace) {
  const char* source =
      "<keep,brd,fi=1,li=2,ri=3,sb=4,sa=5,ls=6,num=7,lvl=8,ctr=9,style=10,id=11,tabs=12,shade=13,align=2>s";
  struct TCase {
    std::uint32_t Mask;
    const char* Expected;
  } cases[] = {
      {pcAll,
       "<keep,brd,fi=1,li=2,ri=3,sb=4,sa=5,ls=6,num=7,lvl=8,ctr=9,style=10,id=11,tabs=12,shade=13,align=2>t|"
       "u"},
      {pcIndents | pcTabs, "<fi=1,li=2,ri=3,tabs=12>t|u"},
      {pcNumberStyle | pcFlags, "<keep,num=7>t|u"},
      {0, "t|u"},
  };
  for (const TCase& c : cases) {
    TParagraphChain from = BuildChain(source, false);
    TParagraphChain to = BuildChain("t|u/v", false);
    TParagraph* second = to.First()->Next;
    CopyParagraphProperties(*to.First(), *from.First(), c.Mask);
    EXPECT_EQ(to.First()->Next, second);
    EXPECT_EQ(DumpChain(to.First()), std::string(c.Expected) + "/v") << c.Mask;
  }
}

}  // namespace
