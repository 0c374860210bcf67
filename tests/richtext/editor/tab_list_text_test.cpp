#include <gtest/gtest.h>

#include <vector>

#include "richtext/editor/tab_list_text.h"

namespace {

TEST(TabListTextTest, ListsTheParagraphsStopsByPosition) {
  TTextHeader header;
  header.RoundTabs = false;
  const int right = header.AddTabStop(2880, 1);
  const int left = header.AddTabStop(720, 0);
  header.AddTabStop(1440, 3);  // another paragraph's
  const TTabSet tabs = (TTabSet{1} << right) | (TTabSet{1} << left);
  EXPECT_EQ(ParagraphTabStops(header, tabs), (std::vector<TTabStopItem>{{720, 0}, {2880, 1}}));
  EXPECT_TRUE(ParagraphTabStops(header, 0).empty());
  // A bit whose pool entry is free lists nothing.
  EXPECT_EQ(ParagraphTabStops(header, TTabSet{1} << 40), std::vector<TTabStopItem>{});
}

TEST(TabListTextTest, ItemsSortByKindThenPositionAndShowThePositionInTheUnit) {
  struct TCase {
    TTabStopItem Item;
    TWPEditUnit Unit;
    char Separator;
    const char* Text;
    const char* Shown;
  };
  for (const TCase& c : {
           TCase{{2880, 1}, euCm, ',', "B    5,08", "    5,08 cm"},
           TCase{{2880, 1}, euInch, '.', "B    2.00", "    2.00 in"},
           TCase{{720, 0}, euPt, '.', "A    0.50", "    0.50 in"},  // inches for every unit but cm
           TCase{{567, 2}, euCm, '.', "C    1.00", "    1.00 cm"},
           TCase{{31680, 3}, euCm, '.', "D   55.88", "   55.88 cm"},
       }) {
    EXPECT_EQ(TabListItemText(c.Item, c.Unit, c.Separator), c.Text);
    EXPECT_EQ(TabPositionText(c.Item.Position, c.Unit, c.Separator), c.Shown);
    EXPECT_EQ(TabKindOfItem(c.Text), c.Item.Kind);
  }
  EXPECT_LT(TabListItemText({2880, 0}, euCm, '.'), TabListItemText({720, 1}, euCm, '.'));
  EXPECT_LT(TabListItemText({720, 1}, euCm, '.'), TabListItemText({2880, 1}, euCm, '.'));
  EXPECT_EQ(TabKindOfItem(""), -1);
  EXPECT_EQ(TabKindOfItem("E    1.00"), -1);
  EXPECT_EQ(TabKindOfItem("a"), -1);
}

}  // namespace
