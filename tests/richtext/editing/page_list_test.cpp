#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "richtext/editing/page_list.h"

namespace {

std::string Pairs(std::span<const TPageRange> pairs) {
  std::string out;
  for (const TPageRange& p : pairs) out += "(" + std::to_string(p.From) + "," + std::to_string(p.To) + ")";
  return out;
}

TEST(PageListTest, ItemsFillPairsUpToTheCallersCount) {
  struct Case {
    const char* Text;
    std::size_t Count;
    const char* Expected;
  };
  const Case cases[] = {
      {"1,3,5-7", 5, "(1,0)(3,0)(5,7)(0,0)(0,0)"},
      {"2-4,x,9", 3, "(2,4)(9,0)(0,0)"},
      // The count is of pairs: a range and a single page both fit in two.
      {"5-7,9", 2, "(5,7)(9,0)"},
      {"5-7,9,11", 2, "(5,7)(9,0)"},
      {"1,2,3", 2, "(1,0)(2,0)"},
      // A range whose first number does not convert is dropped, not kept as (0,0) before real pages.
      {"x-3,4", 2, "(4,0)(0,0)"},
      {"-3,4", 2, "(4,0)(0,0)"},
      // A second number that does not convert leaves 0.
      {"6-z", 1, "(6,0)"},
      {"6-", 1, "(6,0)"},
      {" 8 , 10 - 12 ", 2, "(8,0)(10,12)"},
      {"", 2, "(0,0)(0,0)"},
      {",,,", 2, "(0,0)(0,0)"},
      {"3x,99999999999,7", 2, "(7,0)(0,0)"},
      {"1,2", 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<TPageRange> pairs(c.Count, TPageRange{-1, -1});
    ParsePageList(c.Text, pairs);
    EXPECT_EQ(Pairs(pairs), c.Expected) << c.Text << " count " << c.Count;
  }
}

TEST(PageListTest, LongListEndsAtTheLastPair) {
  std::string text;
  for (int page = 1; page <= 10000; ++page) text += std::to_string(page) + ",";
  std::array<TPageRange, 3> pairs;
  ParsePageList(text, pairs);
  EXPECT_EQ(Pairs(pairs), "(1,0)(2,0)(3,0)");
}

}  // namespace
