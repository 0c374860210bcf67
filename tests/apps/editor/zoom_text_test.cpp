// The zoom list's texts: what a typed or chosen text asks for, the range it is kept in, and the
// steps of Zoom In and Zoom Out.
#include "apps/editor/zoom_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomTextTest, ATextAsksForTheNumberBeforeItsPercentOrTheNumberItIs) {
  const struct {
    const char* Text;
    int Zoom;  // after clamping
  } cases[] = {{"150%", 150}, {"7%", 10},        {"900", 500},  {"75", 75},   {"abc", 10},
               {"%", 10},     {"12x%", 10},      {" 80 %", 80}, {"-20%", 10}, {"99999999999%", 500},
               {"500%", 500}, {"Page Width", 10}};
  for (const auto& c : cases) {
    const auto requested = ZoomText::Requested(c.Text);
    ASSERT_TRUE(requested.has_value()) << c.Text;
    EXPECT_EQ(ZoomText::Clamped(*requested), c.Zoom) << c.Text;
  }
  EXPECT_FALSE(ZoomText::Requested("").has_value()) << "an empty list asks for nothing";
  EXPECT_EQ(ZoomText::Of(75), "75%");
}

TEST(ZoomTextTest, ZoomInAndOutStepByATenthAndStayInRange) {
  const struct {
    int From;
    bool In;
    int To;
  } cases[] = {{100, true, 110}, {100, false, 90}, {10, false, 10}, {500, true, 500},
               {11, false, 10},  {33, true, 36},   {90, true, 99},  {110, false, 99}};
  for (const auto& c : cases)
    EXPECT_EQ(ZoomText::Clamped(ZoomText::Stepped(c.From, c.In)), c.To) << c.From << (c.In ? " in" : " out");
}

}  // namespace
