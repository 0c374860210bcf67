#include "apps/tray/ts_build.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/tray/vantry_actions.h"

namespace {

constexpr TTsBuild AllEditions[] = {tsOrle, tsKesto, tsMarn, tsBrask, tsDovi, tsPerl};

std::vector<int> OfferedActions(TTsBuild edition) {
  std::vector<int> offered;
  for (const TVantryActionEntry& entry : VantryActions()) {
    if (EditionOffers(edition, entry.Feature)) offered.push_back(entry.Action);
  }
  return offered;
}

TEST(Editions, OfferTheActionsOfTheirWordTools) {
  struct TCase {
    TTsBuild Edition;
    std::vector<int> Actions;
  };
  const TCase cases[] = {
      {tsOrle, {2, 3, 4, 6, 7, 8, 9, 10}},
      {tsKesto, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {tsMarn, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {tsBrask, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {tsDovi, {2, 3, 6, 10}},
      {tsPerl, {4, 7}},
  };
  for (const TCase& c : cases) EXPECT_EQ(OfferedActions(c.Edition), c.Actions) << int(c.Edition);
}

std::vector<std::string> TreeOf(TTsBuild edition) {
  std::vector<std::string> tree;
  for (const TOptionsTreeEntry& entry : OptionsTreeEntries()) {
    if (EditionOffers(edition, entry.Feature))
      tree.push_back((entry.Child ? "  " : "") + std::string(entry.Caption) + " " +
                     std::to_string(entry.Page));
  }
  return tree;
}

TEST(Editions, OptionsTreeShowsThePagesOfTheEdition) {
  EXPECT_EQ(TreeOf(tsKesto),
            (std::vector<std::string>{"General 0", "Hotkeys 1", "  Definitions Dictionary 2", "  Spelling 3",
                                      "  Thesaurus 4", "  Editor 5", "  Divudur Ezeri 6", "Mouse Options 7",
                                      "Character Options 8"}));
  EXPECT_EQ(TreeOf(tsPerl),
            (std::vector<std::string>{"General 0", "Hotkeys 1", "  Thesaurus 4", "Mouse Options 7"}));
  EXPECT_EQ(TreeOf(tsDovi),
            (std::vector<std::string>{"General 0", "Hotkeys 1", "  Spelling 3", "  Divudur Ezeri 6",
                                      "Mouse Options 7", "Character Options 8"}));
}

TEST(Editions, ClickActionsListEveryValueOnceAndDefaultsAreOffered) {
  std::vector<int> values;
  for (const TMouseActionEntry& entry : MouseActionEntries()) values.push_back(entry.Value);
  EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  for (TTsBuild edition : AllEditions) {
    const auto [single, twice] = DefaultClickActions(edition);
    EXPECT_TRUE(EditionOffers(edition, MouseActionEntries()[single].Feature)) << int(edition);
    EXPECT_TRUE(EditionOffers(edition, MouseActionEntries()[twice].Feature)) << int(edition);
  }
  EXPECT_EQ(DefaultClickActions(tsKesto), std::make_pair(moLexivetClipBoard, moThesaurusClipBoard));
  EXPECT_EQ(DefaultClickActions(tsDovi), std::make_pair(moLexivetClipBoard, moOpenPreferences));
  EXPECT_EQ(DefaultClickActions(tsPerl), std::make_pair(moThesaurusClipBoard, moOpenPreferences));
}

TEST(Editions, StoredClickValuesOutsideTheListNameNoAction) {
  for (std::int32_t value : {-1, 8, 1000}) EXPECT_FALSE(IsMouseAction(value)) << value;
  for (std::int32_t value = 0; value < MouseActionCount; ++value) EXPECT_TRUE(IsMouseAction(value)) << value;
}

}  // namespace
