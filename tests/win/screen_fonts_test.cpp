#include <gtest/gtest.h>

#include "base/ansi_string.h"
#include "win/screen.h"

namespace {

TEST(ScreenFontsTest, TheScreensFontsAreListedOnceInOrderAndFoundWhateverTheirCase) {
  const TStringList& fonts = Screen.Fonts();
  ASSERT_GT(fonts.Count(), 0);
  for (int i = 1; i < fonts.Count(); ++i)
    EXPECT_LT(AnsiCompareText(fonts[i - 1], fonts[i]), 0) << fonts[i - 1] << " / " << fonts[i];
  for (int i = 0; i < fonts.Count(); ++i) EXPECT_NE(fonts[i][0], '@') << "no vertical variants";
  // A name as a document spells it finds the list's own spelling.
  const std::string name = fonts[fonts.Count() / 2];
  EXPECT_EQ(fonts.IndexOf(AnsiUpperCase(name)), fonts.Count() / 2);
  EXPECT_EQ(&Screen.Fonts(), &fonts) << "read once";
}

}  // namespace
