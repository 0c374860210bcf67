// The zoom list's texts: what a typed or chosen text asks for, the range it is kept in, and the
// steps of Zoom In and Zoom Out.
#include "apps/editor/zoom_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Each row starts from a zoom and takes its steps in turn ('+' in, '-' out, a number: the zoom set
// by other means in between); the zooms the steps give.
TEST(ZoomTextTest, ZoomInAndOutComeBackToWhereTheyStartedAndStayInRange) {
  const struct {
    int From;
    std::vector<const char*> Steps;
    std::vector<int> Zooms;
  } cases[] = {
      {100, {"-", "-", "+", "+"}, {91, 83, 91, 100}},    {100, {"+", "+", "-", "-"}, {110, 121, 110, 100}},
      {125, {"+", "-", "-", "+"}, {138, 125, 114, 125}}, {100, {"-", "75", "+", "-"}, {91, 75, 83, 75}},
      {12, {"-", "-", "-", "+"}, {11, 10, 10, 11}},      {480, {"+", "+", "-", "+"}, {500, 500, 455, 500}},
  };
  for (const auto& c : cases) {
    TZoomSteps steps;
    int zoom = c.From;
    std::vector<int> zooms;
    for (const std::string step : c.Steps) {
      zoom = step == "+" || step == "-" ? steps.Step(zoom, step == "+") : std::stoi(step);
      zooms.push_back(zoom);
    }
    EXPECT_EQ(zooms, c.Zooms) << "from " << c.From;
  }
}

}  // namespace
