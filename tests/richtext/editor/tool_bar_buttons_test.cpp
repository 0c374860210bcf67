#include "richtext/editor/tool_bar_buttons.h"

#include <gtest/gtest.h>

#include <set>

#include "base/string_list.h"
#include "richtext/editor/tool_bar_hints.h"
#include "richtext/editor/tool_button_addressing.h"
#include "richtext/editor/tool_chain_link.h"
#include "richtext/editor/tool_list_numbers.h"

namespace {

std::vector<std::string> Names(const std::vector<TToolButtonEntry>& entries) {
  std::vector<std::string> names;
  for (const TToolButtonEntry& entry : entries) names.push_back(entry.Name);
  return names;
}

TEST(ToolBarButtonsTest, IconSetsChooseButtonsInTableOrder) {
  struct TCase {
    const char* Name;
    TWPToolIconSets Sets;
    std::vector<std::string> Expected;
  };
  TWPToolIconSets onlyAllBorders{0, 0, 0, 0, SelBAllOn, 0, 0};
  TWPToolIconSets outline{0, 0, 0, 0, 0, SelParKeep | SelBullets, 0};
  for (const TCase& c : {
           TCase{"defaults",
                 {},
                 {"WPI_BOLD", "WPI_ITALIC", "WPI_UNDER", "WPI_LEFT", "WPI_CENTER", "WPI_JUSTIFIED",
                  "WPI_RIGHT", "WPI_PRINT", "WPI_PRINTSETUP", "WPI_CUT", "WPI_COPY", "WPI_PASTE", "WPI_FIND",
                  "WPI_REPLACE"}},
           TCase{"all borders on", onlyAllBorders, {"WPI_BON"}},
           TCase{"outline set holds the paragraph buttons", outline, {"WPI_BULLETS", "WPI_PARKEEP"}},
           TCase{"preview",
                 PreviewIconSets({}),
                 {"WPI_EXIT", "WPI_FITWIDTH", "WPI_FITHEIGHT", "WPI_ZOOMOUT", "WPI_ZOOMIN", "WPI_PRIORPAGE",
                  "WPI_NEXTPAGE", "WPI_PRINT", "WPI_PRINTSETUP"}},
       }) {
    EXPECT_EQ(Names(ChooseToolButtons(c.Sets)), c.Expected) << c.Name;
  }
  const std::vector<TToolButtonEntry> allOn = ChooseToolButtons(onlyAllBorders);
  EXPECT_EQ(allOn[0].Group, ToolGroup::Table);
  EXPECT_EQ(allOn[0].Number, 15);
  EXPECT_EQ(allOn[0].CommandIndex, 0);
}

TEST(ToolBarButtonsTest, EveryTableButtonIsChosenOnceAndOnlyAlignmentButtonsShareAGroup) {
  const TWPToolIconSets all{0x7FFF, 0x1FFF, 0x1FF, 0x1FF, 0x1FFFF, 0x3F, 0x3F};
  const std::vector<TToolButtonEntry> entries = ChooseToolButtons(all);
  ASSERT_EQ(entries.size(), kToolButtonTableSize);
  std::set<std::pair<int, int>> commands;
  std::multiset<int> groupIndexes;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    commands.insert({entries[i].Group, entries[i].Number});
    groupIndexes.insert(ToolButtonGroupIndex(entries[i].Group, i));
  }
  EXPECT_EQ(commands.size(), kToolButtonTableSize) << "a group and number names one button";
  EXPECT_EQ(groupIndexes.count(ToolGroup::Alignment), 4u);
  EXPECT_EQ(std::set<int>(groupIndexes.begin(), groupIndexes.end()).size(), kToolButtonTableSize - 3);
}

TEST(ToolBarButtonsTest, ListChoicesReportTheirNumbers) {
  struct TCase {
    int Tag;
    const char* Text;
    int Index;
    int Number;
  };
  for (const TCase& c : {
           TCase{ToolListTag::FontName, "Arial", 3, 0},
           TCase{ToolListTag::FontSize, " 12", 4, 12},
           TCase{ToolListTag::FontSize, "big", 4, 1},
           TCase{ToolListTag::FontColor, "7", 7, 7},
           TCase{ToolListTag::BackgroundColor, "x", 2, 0},
           TCase{ToolListTag::ParColor, " 12 ", 2, 12},
           TCase{ToolListTag::ParStyle, "Heading", 5, 5},
       }) {
    EXPECT_EQ(ToolListChoiceNumber(c.Tag, c.Text, c.Index), c.Number) << c.Tag << " " << c.Text;
  }
  EXPECT_EQ(ToolListKindOfTag(ToolListTag::ParStyle)->Code, ToolSelection::ParStyle);
  EXPECT_EQ(ToolListKindOfTag(ToolListTag::BackgroundColor)->Code, ToolSelection::BackgroundColor);
  EXPECT_EQ(ToolListKindOfTag(ToolListTag::ParColor)->Code, ToolSelection::ParColor);
  EXPECT_EQ(ToolListKindOfTag(0), nullptr);
}

TEST(ToolBarHintsTest, DefaultsFillAnEmptyListAndKeysIgnoreCase) {
  TStringList hints;
  EnsureDefaultToolHints(hints);
  EXPECT_EQ(hints.Count(), 74);
  EXPECT_EQ(hints[0], "WPI_FontSelection=Character font");
  struct TCase {
    std::string Key;
    const char* Hint;
  };
  for (const TCase& c : {
           TCase{ToolButtonHintKey("WPI_BOLD"), "Bold"},
           TCase{ToolButtonHintKey("WPI_UNDER"), "Underline"},
           TCase{ToolButtonHintKey("WPI_SelAll"), "Select all"},
           TCase{ToolButtonHintKey("WPI_SPELL"), "Lexivet"},
           TCase{ToolButtonHintKey("WPI_PROTECTED"), ""},
           TCase{ToolListHintKey("FontBKColorSelection"), "Character background color"},
       }) {
    EXPECT_EQ(ToolHintFor(hints, c.Key), c.Hint) << c.Key;
  }

  TStringList own;
  own.Add("WPI_Italic=Schräg");
  EnsureDefaultToolHints(own);
  EXPECT_EQ(own.Count(), 1) << "a form's own list stays as it is";
  EXPECT_EQ(ToolHintFor(own, ToolButtonHintKey("WPI_BOLD")), "") << "no line, no hint";
  EXPECT_EQ(ToolHintFor(own, ToolButtonHintKey("WPI_ITALIC")), "Schräg");
}

TEST(ToolButtonAddressingTest, GroupAndNumberFindTheButtons) {
  const std::vector<TToolButtonEntry> entries = {
      {"WPI_BOLD", 0, 256, 2},        {"WPI_ITALIC", 0, 256, 3},     {"WPI_LEFT", 0, 512, 1},
      {"WPI_CENTER", 0, 512, 4},      {"WPI_FITWIDTH", 0, 1280, 3},  {"WPI_ZOOMIN", 0, 1280, 5},
      {"WPI_NEXTPAGE", 0, 1280, 7},   {"WPI_PRIORPAGE", 0, 1280, 8}, {"WPI_BON", 0, 2048, 15},
      {"WPI_CREATETABLE", 0, 2048, 1}};
  using V = std::vector<std::size_t>;
  struct TCase {
    int Index;
    int Group;
    int Number;
    std::optional<std::size_t> Pressed;
    V Enabled;
  };
  for (const TCase& c : {
           TCase{0, 256, 3, 1, {1}}, TCase{0, 512, 0, 2, {2, 3}},  // 0: the group's first, or all of it
           TCase{0, 1280, -7, std::nullopt, {4, 5, 7}},            // all of the group but number 7
           TCase{0, 2048, 0, 8, {8, 9}},
           TCase{0, 256, 4, std::nullopt, {}},  // not on this tool bar: goes on along the chain
           TCase{0, 1792, 1, std::nullopt, {}},
           TCase{5, 256, 2, std::nullopt, {}},  // an index addresses by command index
       }) {
    EXPECT_EQ(FindToolButton(entries, c.Index, c.Group, c.Number), c.Pressed) << c.Group << "/" << c.Number;
    EXPECT_EQ(ToolButtonsToEnable(entries, c.Index, c.Group, c.Number), c.Enabled)
        << c.Group << "/" << c.Number;
  }
}

// A tool bar of the chain, reduced to what passing on does: its own work, then the next one's.
struct TChainNode {
  TToolChainLink Link;
  TChainNode* Next = nullptr;
  int Calls = 0;
  int* Reports = nullptr;

  void Call() {
    ++Calls;
    if (Next == nullptr) return;
    Link.PassOn(
        &Next->Link, [this] { Next->Call(); }, [this] { ++*Reports; }, [this] { Next = nullptr; });
  }
};

TEST(ToolChainLinkTest, ALoopIsReportedOnceAndCutWhereItCloses) {
  struct TCase {
    const char* Name;
    std::vector<int> Links;  // node i passes on to Links[i], -1 for none
    std::vector<int> CallsAfterTwoRounds;
    int Reports;
    std::vector<int> LinksAfter;
  };
  for (const TCase& c : {
           TCase{"a plain chain", {1, 2, -1}, {2, 2, 2}, 0, {1, 2, -1}},
           TCase{"A to B to A", {1, 0}, {2, 2}, 1, {1, -1}},
           TCase{"a loop behind the start", {1, 2, 1}, {2, 2, 2}, 1, {1, 2, -1}},
       }) {
    std::vector<TChainNode> nodes(c.Links.size());
    int reports = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      nodes[i].Reports = &reports;
      if (c.Links[i] >= 0) nodes[i].Next = &nodes[static_cast<std::size_t>(c.Links[i])];
    }
    nodes[0].Call();
    nodes[0].Call();
    std::vector<int> calls;
    std::vector<int> links;
    for (const TChainNode& node : nodes) {
      calls.push_back(node.Calls);
      links.push_back(node.Next == nullptr ? -1 : static_cast<int>(node.Next - nodes.data()));
      EXPECT_FALSE(node.Link.Busy()) << c.Name;
    }
    EXPECT_EQ(calls, c.CallsAfterTwoRounds) << c.Name;
    EXPECT_EQ(reports, c.Reports) << c.Name;
    EXPECT_EQ(links, c.LinksAfter) << c.Name;
  }
}

TEST(ToolListNumbersTest, AListShowsANumberItHasOrInsertsItInOrder) {
  std::vector<std::optional<int>> sizes;
  for (int size = 8; size <= 72; ++size) sizes.push_back(size);
  struct TCase {
    int Number;
    TListNumberPlace Place;
  };
  for (const TCase& c : {
           TCase{13, {5, false, ""}},
           TCase{100, {65, true, " 100"}},
           TCase{7, {0, true, " 7"}},
       }) {
    const TListNumberPlace place = PlaceNumberInList(sizes, c.Number);
    EXPECT_EQ(place.Index, c.Place.Index) << c.Number;
    EXPECT_EQ(place.Insert, c.Place.Insert) << c.Number;
    EXPECT_EQ(place.Text, c.Place.Text) << c.Number;
  }
  const std::vector<std::optional<int>> mixed = {std::nullopt, 4, std::nullopt, 9};
  EXPECT_EQ(PlaceNumberInList(mixed, 6).Index, 3) << "items that are no number are passed over";

  for (const auto& [text, number] :
       std::vector<std::pair<std::string, std::optional<int>>>{{" 12", 12},
                                                               {"12 ", 12},
                                                               {"-3", -3},
                                                               {"", std::nullopt},
                                                               {"1 2", std::nullopt},
                                                               {"99999999999", std::nullopt},
                                                               {"12pt", std::nullopt}}) {
    EXPECT_EQ(ListItemNumber(text), number) << "'" << text << "'";
  }
}

TEST(ToolListNumbersTest, AShownTextMatchesWithUpToTwoLeadingBlanks) {
  const std::vector<std::string> items = {"Arial", " 10", "  12", "12x"};
  EXPECT_EQ(FindShownItem(items, "Arial"), 0);
  EXPECT_EQ(FindShownItem(items, "10"), 1);
  EXPECT_EQ(FindShownItem(items, "12"), 2);
  EXPECT_EQ(FindShownItem(items, "Times"), -1);
  EXPECT_EQ(FindShownItem(items, "2"), -1);
}

}  // namespace
