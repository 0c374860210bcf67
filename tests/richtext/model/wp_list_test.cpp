#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "richtext/model/wp_list.h"
#include "richtext/model/wprtf_text.h"

namespace {

struct Block {
  std::int32_t a, b, c;
};

std::vector<std::int32_t> Keys(const TWPList& list) {
  std::vector<std::int32_t> keys;
  for (const TWPListItem* item = list.First(); item != nullptr; item = item->Next) keys.push_back(item->Key);
  return keys;
}

TEST(WPListTest, KeysCountUpFromTheLargestAndNewItemsComeFirst) {
  TWPList list(sizeof(Block));
  EXPECT_EQ(list.AddNamed("one", AsBytes(Block{1, 2, 3})), 1);
  list.AddItemWithKey(7, "seven", {});
  list.AddItemWithKey(3, "three", {});
  EXPECT_EQ(list.AddItem("eight", "second", {}), 8);
  EXPECT_EQ(Keys(list), (std::vector<std::int32_t>{8, 3, 7, 1}));
  EXPECT_EQ(list.First()->Name2, "second");
  list.FixedKey = true;
  EXPECT_EQ(list.AddNamed("ignored", {}), 8);
  EXPECT_EQ(list.Count(), 4);
}

TEST(WPListTest, KeysCountUpFromTheLargestLeft) {
  TWPList list(sizeof(Block));
  list.AddItemWithKey(9, "nine", {});
  list.AddItemWithKey(4, "four", {});
  list.DeleteItem(9, 0);
  EXPECT_EQ(list.MaxKey(), 4);
  EXPECT_EQ(list.AddNamed("five", {}), 5);
  list.DeleteItem(4, 0);
  EXPECT_EQ(list.AddNamed("six", {}), 6);
  TWPList other(sizeof(Block));
  other.AddItemWithKey(20, "twenty", {});
  list.Assign(other);
  EXPECT_EQ(list.AddNamed("next", {}), 21);
  list.Clear();
  EXPECT_EQ(list.AddNamed("first", {}), 1);
}

TEST(WPListTest, FindOrAddDataReusesEqualBlocks) {
  TWPList list(sizeof(Block));
  const std::int32_t first = list.FindOrAddData("a", AsBytes(Block{1, 2, 3}));
  const std::int32_t second = list.FindOrAddData("b", AsBytes(Block{4, 5, 6}));
  EXPECT_EQ(list.FindOrAddData("c", AsBytes(Block{1, 2, 3})), first);
  EXPECT_NE(second, first);
  EXPECT_EQ(list.Count(), 2);
  list.FixedKey = true;
  EXPECT_EQ(list.FindOrAddData("d", AsBytes(Block{9, 9, 9})), list.LastKey);
  EXPECT_EQ(list.Count(), 2);
}

TEST(WPListTest, ItemsByKeyAndByName) {
  TWPList list(sizeof(Block));
  std::vector<std::pair<std::uint8_t*, int>> freed;
  list.OnFree = [&](std::uint8_t* block, int extra) { freed.push_back({block, extra}); };
  const std::int32_t key = list.AddNamed("Heading", AsBytes(Block{1, 2, 3}));
  std::string name;
  Block block{};
  std::span<std::uint8_t> out(reinterpret_cast<std::uint8_t*>(&block), sizeof block);
  EXPECT_TRUE(list.GetItem(name, out, key));
  EXPECT_EQ(name, "Heading");
  EXPECT_EQ(block.c, 3);
  EXPECT_FALSE(list.GetItem(name, out, key + 1));
  const std::string renamed = "Title";
  EXPECT_EQ(list.UpdateItem(&renamed, AsBytes(Block{7, 8, 9}), key), 1);
  EXPECT_EQ(list.UpdateItem(nullptr, {}, 99), 0);
  name = "TITLE";
  std::int32_t found = 0;
  EXPECT_TRUE(list.FindItemByName(name, out, found));
  EXPECT_EQ(found, key);
  EXPECT_EQ(name, "Title");
  EXPECT_EQ(block.a, 7);
  list.SetItemName2(key, "other");
  EXPECT_EQ(list.FindKey(key)->Name2, "other");
  list.DeleteItem(key, 5);
  ASSERT_EQ(freed.size(), 1u);
  EXPECT_EQ(freed[0].second, 5);
  EXPECT_EQ(list.Count(), 0);
}

TEST(WPListTest, NamesOfHiddenItemsAreNotReported) {
  TWPList names(0);
  const std::int32_t key = names.AddNamed("Customer", {});
  std::string name;
  GetListItemName(names, key, name);
  EXPECT_EQ(name, "Customer");
  EXPECT_EQ(FindListItemKey(names, "customer"), key);
  EXPECT_EQ(FindListItemKey(names, "other"), 0);
  names.FindKey(key)->Hidden = true;
  GetListItemName(names, key, name);
  EXPECT_EQ(name, "");
  GetListItemName(names, key + 3, name);
  EXPECT_EQ(name, "");
  EXPECT_EQ(names.First()->Data, nullptr);  // no blocks in a list of names
}

TEST(WPListTest, AssignCopiesItemsInOrderWithoutHiddenMarks) {
  TWPList source(sizeof(Block));
  source.AddNamed("a", AsBytes(Block{1, 1, 1}));
  source.AddItem("b", "b2", AsBytes(Block{2, 2, 2}));
  source.First()->Hidden = true;
  TWPList copy(4);
  copy.AddNamed("gone", {});
  copy.Assign(source);
  EXPECT_EQ(copy.ElementSize(), static_cast<int>(sizeof(Block)));
  EXPECT_EQ(Keys(copy), Keys(source));
  EXPECT_EQ(copy.First()->Name2, "b2");
  EXPECT_FALSE(copy.First()->Hidden);
  EXPECT_EQ(std::memcmp(copy.First()->Data.get(), source.First()->Data.get(), sizeof(Block)), 0);
}

TEST(WPListTest, StylesAreFoundByEachOfTheirNumbers) {
  TWPStyleList styles;
  std::array<std::uint8_t, kStyleBlockSize> block{};
  const std::int32_t numbers[] = {11, 22, 33};
  std::memcpy(block.data() + kStyleNumberOffset, numbers, sizeof numbers);
  styles.AddNamed("Normal", block);
  for (int kind = 0; kind < 3; ++kind) {
    const std::uint8_t* found = FindStyleByNumber(styles, numbers[kind], kind);
    ASSERT_NE(found, nullptr) << kind;
    EXPECT_EQ(found, styles.First()->Data.get());
  }
  EXPECT_EQ(FindStyleByNumber(styles, 22, 0), nullptr);
  EXPECT_EQ(FindStyleByNumber(styles, 11, 3), nullptr);
}

TEST(NumberStyleTest, EqualLevelsShareAKeyThatNeverPassesAByte) {
  TWPNumberStyleList styles;
  TNumberLevel level;
  level.Style = wp_1;
  level.SetBefore("(");
  level.SetAfter(")");
  const std::uint8_t key = FindOrAddNumberStyle(styles, level);
  EXPECT_EQ(FindOrAddNumberStyle(styles, level), key);
  ASSERT_NE(styles.GetStyle(key), nullptr);
  EXPECT_EQ(styles.GetStyle(key)->After(), ")");
  EXPECT_EQ(styles.GetStyle(key + 1), nullptr);
  for (int i = 0; i < 300; ++i) {
    level.Indent = static_cast<std::int16_t>(i + 1);
    const std::uint8_t k = FindOrAddNumberStyle(styles, level);
    if (i < 254)
      EXPECT_GT(k, 0) << i;
    else
      EXPECT_EQ(k, 0) << i;  // all 255 keys taken: no numbering rather than a key of another style
  }
  EXPECT_EQ(styles.Count(), 255);
  styles.DeleteItem(17, 0);
  level.Indent = 999;
  EXPECT_EQ(FindOrAddNumberStyle(styles, level), 17);  // a key left free is taken again
}

TEST(NumberLevelTest, ShortStringsAreCutToTheirRoom) {
  TNumberLevel level;
  level.SetBefore(std::string(40, 'b'));
  level.SetAfter(std::string(40, 'a'));
  EXPECT_EQ(level.Before().size(), static_cast<std::size_t>(kNumberTextBeforeMax));
  EXPECT_EQ(level.After().size(), static_cast<std::size_t>(kNumberTextAfterMax));
  level.TextBeforeLength = 200;  // a damaged length byte never reads past the field
  EXPECT_EQ(level.Before().size(), static_cast<std::size_t>(kNumberTextBeforeMax));
}

TEST(OutlineLevelsTest, NewDocumentNumbersItsNineLevels) {
  TWPRTFText doc;
  struct Case {
    TWPNumberStyle style;
    const char* before;
    const char* after;
  } expected[kOutlineLevels] = {
      {wp_lg_i, "", "."}, {wp_lg_a, "", "."}, {wp_1, "", "."},  {wp_a, "", ")"},  {wp_1, "(", ")"},
      {wp_a, "(", ")"},   {wp_i, "(", ")"},   {wp_a, "(", ")"}, {wp_1, "(", ")"},
  };
  for (int i = 0; i < kOutlineLevels; ++i) {
    const TNumberLevel& level = doc.OutlineLevels[static_cast<std::size_t>(i)];
    EXPECT_EQ(level.Style, expected[i].style) << i;
    EXPECT_EQ(level.Before(), expected[i].before) << i;
    EXPECT_EQ(level.After(), expected[i].after) << i;
    EXPECT_EQ(int{level.Indent}, 720);
    EXPECT_EQ(doc.OutlineIndents[static_cast<std::size_t>(i)], (i + 1) * 720);
  }
}

}  // namespace
