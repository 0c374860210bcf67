#include <string>

#include "richtext/editing/frame_host.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

using FrameHostTest = EditingTest;

TEST_F(FrameHostTest, TheLayerAnswersForTheFrame) {
  Format("abc/defgh^");
  TWPLayerFrameHost frameHost(doc);
  EXPECT_EQ(frameHost.Zoom(), 100);
  EXPECT_FALSE(frameHost.MovingAllowed());
  doc.EditOptions |= wpObjectMoving;
  EXPECT_TRUE(frameHost.MovingAllowed());

  EXPECT_FALSE(frameHost.SetPaintLock(true));
  EXPECT_TRUE(doc.PaintLock);
  EXPECT_TRUE(frameHost.SetPaintLock(false));

  EXPECT_TRUE(frameHost.CanChange());
  doc.CanChangeHook = [] { return false; };
  EXPECT_FALSE(frameHost.CanChange());
}

TEST_F(FrameHostTest, TheTextUnderTheFrameIsFoundAndTheCursorGoesThere) {
  Format("abc/defgh^");
  TWPLayerFrameHost frameHost(doc);
  TParagraph* par = nullptr;
  int position = -1;
  ASSERT_TRUE(frameHost.TextPositionAt({3 * kCharWidth + 1, kLineHeight + 2}, true, par, position));
  EXPECT_EQ(par, Par(1));
  EXPECT_EQ(position, 3);
  EXPECT_EQ(Dump(), "abc/def^gh");
  // A floating object stands at its paragraph's start.
  ASSERT_TRUE(frameHost.TextPositionAt({3 * kCharWidth + 1, kLineHeight + 2}, false, par, position));
  EXPECT_EQ(position, 0);
  EXPECT_EQ(Dump(), "abc/^defgh");
}

TEST_F(FrameHostTest, AScrolledViewShowsThePageFurtherLeftAndUp) {
  Format("abcdefgh/ijklmnop^/q");
  TWPLayerFrameHost frameHost(doc);
  EXPECT_EQ(frameHost.PageOrigin(), (TPoint{0, 0}));
  doc.XOffset = 2 * kCharWidth;
  doc.YOffset = kLineHeight;
  EXPECT_EQ(frameHost.PageOrigin(), (TPoint{-2 * kCharWidth, -kLineHeight}));
  // The window point over the first line's fourth character now lies over the second line's sixth.
  TParagraph* par = nullptr;
  int position = -1;
  ASSERT_TRUE(frameHost.TextPositionAt({3 * kCharWidth + 1, 2}, true, par, position));
  EXPECT_EQ(par, Par(1));
  EXPECT_EQ(position, 5);
}

// Thirty one-line paragraphs (390 pixels) in a window 130 high.
TEST_F(FrameHostTest, ADraggedFrameScrollsTheViewWithinTheText) {
  std::string text = "line 0";
  for (int i = 1; i < 30; ++i) text += "/line " + std::to_string(i);
  Format(text);
  TWPLayerFrameHost frameHost(doc);
  EXPECT_EQ(frameHost.WindowHeight(), 130);
  struct Case {
    int StartOffset, Asked, Scrolled;
  };
  for (const Case& c : {
           Case{0, 20, 20}, Case{10, -30, -10},  // never above the top
           Case{260, 20, 0},                     // the text's end shows: nothing below to go to
           Case{250, 20, 20},                    // some text below: a whole step, as a line down
           Case{0, 200, 208},                    // more than a window snaps to the top of the line below
       }) {
    doc.YOffset = c.StartOffset;
    EXPECT_EQ(frameHost.ScrollView(c.Asked), c.Scrolled) << c.Asked << " from " << c.StartOffset;
    EXPECT_EQ(doc.YOffset, c.StartOffset + c.Scrolled) << c.Asked << " from " << c.StartOffset;
  }
}

TEST_F(FrameHostTest, MovesReachTheControlsHooks) {
  Format("a^");
  TWPLayerFrameHost frameHost(doc);
  TTextObj record;
  std::string told;
  frameHost.FloatingObjectMoved(&record, {5, 6});
  frameHost.ObjectMovedInText(&record, Par(0), 1);
  doc.FloatingObjectMovedHook = [&](TTextObj*, int x, int y) {
    told += std::to_string(x) + "," + std::to_string(y);
  };
  doc.ObjectMovedInTextHook = [&](TTextObj*, TParagraph*, int position) {
    told += ";" + std::to_string(position);
  };
  frameHost.FloatingObjectMoved(&record, {5, 6});
  frameHost.ObjectMovedInText(&record, Par(0), 1);
  EXPECT_EQ(told, "5,6;1");
}

}  // namespace
