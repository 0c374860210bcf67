#include <string>

#include "richtext/model/wp_list.h"
#include "tests/richtext/layout/layout_fixture.h"

namespace {

using ParagraphTextsTest = LayoutTest;

TEST_F(ParagraphTextsTest, AParagraphsTextJoinsItsLinesAfterItsNumber) {
  SetTextWidth(40);
  TNumberLevel level;
  level.Style = wp_1;
  level.SetAfter(".");
  const std::uint8_t style = FindOrAddNumberStyle(doc.NumberStyles, level);
  Format("one|two/three//four");
  Par(1)->NumberStyle = style;
  Par(2)->NumberStyle = style;
  Par(3)->NumberStyle = style;
  doc.UpdateNumbering();
  doc.FormatAll();
  const struct {
    int Par;
    const char* Text;
  } cases[] = {
      {0, "onetwo"},
      {1, "1. three"},
      // A numbered paragraph without characters has no text, not even its number.
      {2, ""},
      {3, "2. four"},
  };
  for (const auto& c : cases) EXPECT_EQ(doc.GetParText(Par(c.Par)), c.Text) << c.Par;
}

TEST_F(ParagraphTextsTest, AParagraphsIdTextIsItsNumberInTheText) {
  Format("a/b/c");
  EXPECT_EQ(doc.GetParIdText(Par(0)), "0");
  EXPECT_EQ(doc.GetParIdText(Par(2)), "2");
}

TEST_F(ParagraphTextsTest, TheTextHeightEndsOnePixelBelowTheLastLine) {
  SetTextWidth(10);
  Format("a/bbbbbbbbbbbb cc");
  const TLine* last = Line(1, 1);
  ASSERT_EQ(last->Next, nullptr);
  EXPECT_EQ(doc.GetTextHeight(), last->Y + last->Height + 1);
  EXPECT_EQ(doc.GetTextHeight(), 3 * kLineHeight + 1);
}

}  // namespace
