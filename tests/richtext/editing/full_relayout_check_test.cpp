#include <gtest/gtest.h>

#include <functional>

#include "richtext/model/wp_list.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editing/full_relayout_check.h"

namespace {

class FullRelayoutCheckTest : public EditingTest {};

TEST_F(FullRelayoutCheckTest, FindsLinesThatAFreshLayoutPlacesOtherwise) {
  struct Case {
    const char* What;
    std::function<void()> Change;
    bool Differs;
  };
  const Case cases[] = {
      {"laid out in full", [] {}, false},
      // The number takes 4 characters' room from the first line, so the first line ends at "ddd".
      {"numbered, laid out in full",
       [this] {
         TNumberLevel level;
         level.Style = wp_1;
         level.Indent = 4 * kCharWidth * kTwipsPerPixel;
         Par(0)->NumberStyle = FindOrAddNumberStyle(doc.NumberStyles, level);
         doc.FormatAll();
       },
       false},
      {"text inserted without a new layout",
       [this] { doc.InsertTextInParagraph(Par(0), 0, &doc.CurrentAttr, "xxxxxx "); }, true},
  };
  for (const Case& c : cases) {
    SetTextWidth(20);
    Format("aaa bbb ccc ddd eee fff/ggg");
    c.Change();
    EXPECT_EQ(FullRelayoutDifference(doc).empty(), !c.Differs) << c.What;
  }
}

}  // namespace
