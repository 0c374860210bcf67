#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/platform_services.h"
#include "richtext/model/wp_list.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editing/full_relayout_check.h"

namespace {

class FullRelayoutCheckTest : public EditingTest {};

TEST_F(FullRelayoutCheckTest, FindsLinesThatAFreshLayoutPlacesOtherwise) {
  // Code page 932 for the double-byte pair below; the other texts are plain letters.
  const TLocaleOverride japanese([] {
    TLocaleValues values;
    values.AnsiCodePage = 932;
    return values;
  });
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
      // The double-byte pair that reaches past the 20th character goes to the next line whole.
      {"a double-byte pair at a line's end, laid out in full",
       [this] {
         doc.DBCSMode = wpdb_Enabled;
         BuildDocument(doc, std::string(19, 'a') + "{D:\x81}{E:x}bb");
         doc.FormatAll();
         ASSERT_EQ(Line(0, 0)->Length, 19);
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

// After a comparison that agreed, a step that only moves the cursor is not laid out afresh; any
// change to the text or to a line's place still is.
TEST_F(FullRelayoutCheckTest, ARunComparesAgainWhateverChangedButTheCursor) {
  struct Case {
    const char* What;
    std::function<void()> Change;
    bool Differs;
  };
  const Case cases[] = {
      {"the cursor moved", [this] { doc.MoveCursor(TWPRTFTextInput::mcRight, false); }, false},
      {"text inserted without a new layout",
       [this] { doc.InsertTextInParagraph(Par(0), 0, &doc.CurrentAttr, "xxxxxx "); }, true},
      {"a line moved down without its text changing", [this] { Line(1, 0)->Y += 5; }, true},
  };
  for (const Case& c : cases) {
    SetTextWidth(20);
    Format("aaa bbb ccc ddd eee fff/ggg");
    TFullRelayoutCheck check;
    ASSERT_EQ(check.Difference(doc), "") << c.What;
    c.Change();
    EXPECT_EQ(check.Difference(doc).empty(), !c.Differs) << c.What;
  }
}

}  // namespace
