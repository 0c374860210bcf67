#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "richtext/model/character_attr.h"

namespace {

struct Call {
  WrtStyle kind;
  bool reformat;
  bool operator==(const Call&) const = default;
};

class CharacterAttrTest : public ::testing::Test {
 protected:
  CharacterAttrTest() {
    attr.Kind = afsHidden;
    attr.OnChange = [this](WrtStyle kind, bool reformat) { calls.push_back({kind, reformat}); };
  }
  TCharacterAttr attr;
  std::vector<Call> calls;
};

TEST_F(CharacterAttrTest, EachSetterNotifiesOnceWithItsReformatFlag) {
  struct Case {
    const char* name;
    std::function<void(TCharacterAttr&)> set;
    bool reformat;
  } cases[] = {
      {"Bold", [](TCharacterAttr& a) { a.SetBold(tsTRUE); }, true},
      {"Italic", [](TCharacterAttr& a) { a.SetItalic(tsFALSE); }, true},
      {"SubScript", [](TCharacterAttr& a) { a.SetSubScript(tsTRUE); }, true},
      {"SuperScript", [](TCharacterAttr& a) { a.SetSuperScript(tsTRUE); }, true},
      {"Hidden", [](TCharacterAttr& a) { a.SetHidden(tsTRUE); }, true},
      {"Underline", [](TCharacterAttr& a) { a.SetUnderline(tsTRUE); }, false},
      {"DoubleUnderline", [](TCharacterAttr& a) { a.SetDoubleUnderline(tsTRUE); }, false},
      {"StrikeOut", [](TCharacterAttr& a) { a.SetStrikeOut(tsTRUE); }, false},
      {"UseTextColor", [](TCharacterAttr& a) { a.SetUseTextColor(true); }, false},
      {"UseBackgroundColor", [](TCharacterAttr& a) { a.SetUseBackgroundColor(true); }, false},
      {"TextColor", [](TCharacterAttr& a) { a.SetTextColor(0x123456); }, false},
      {"BackgroundColor", [](TCharacterAttr& a) { a.SetBackgroundColor(0x654321); }, false},
      {"UnderlineColor", [](TCharacterAttr& a) { a.SetUnderlineColor(0xFF0000); }, false},
  };
  for (const Case& c : cases) {
    TCharacterAttr fresh;
    fresh.Kind = afsHidden;
    std::vector<Call> seen;
    fresh.OnChange = [&](WrtStyle kind, bool reformat) { seen.push_back({kind, reformat}); };
    c.set(fresh);
    c.set(fresh);  // the same value again changes nothing
    EXPECT_EQ(seen, (std::vector<Call>{{afsHidden, c.reformat}})) << c.name;
  }
}

TEST_F(CharacterAttrTest, ColoursSwitchOnTheirUseFlags) {
  attr.SetTextColor(0x0000FF);
  attr.SetBackgroundColor(0x00FF00);
  attr.SetUnderlineColor(0xFF0000);
  EXPECT_TRUE(attr.UseTextColor());
  EXPECT_TRUE(attr.UseBackgroundColor());
  EXPECT_TRUE(attr.UseUnderlineColor());
  EXPECT_EQ(attr.TextColor(), 0x0000FFu);
}

TEST_F(CharacterAttrTest, DoubleUnderlineUnderlinesAndUnderlineColourOnlyTellsUnderlinedText) {
  attr.SetUseUnderlineColor(true);
  EXPECT_TRUE(calls.empty());
  attr.SetDoubleUnderline(tsTRUE);
  EXPECT_EQ(attr.Underline(), tsTRUE);
  calls.clear();
  attr.SetUseUnderlineColor(false);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CharacterAttrTest, AssignCopiesLooksButNotDoubleUnderlineKindOrCallback) {
  TCharacterAttr source;
  source.Kind = afsBookmark;
  source.SetBold(tsTRUE);
  source.SetHidden(tsFALSE);
  source.SetDoubleUnderline(tsTRUE);
  source.SetTextColor(0x112233);
  attr.SetDoubleUnderline(tsFALSE);
  calls.clear();
  attr.Assign(source);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(attr.Bold(), tsTRUE);
  EXPECT_EQ(attr.Hidden(), tsFALSE);
  EXPECT_EQ(attr.Underline(), tsTRUE);
  EXPECT_EQ(attr.TextColor(), 0x112233u);
  EXPECT_TRUE(attr.UseTextColor());
  EXPECT_EQ(attr.DoubleUnderline(), tsFALSE);
  EXPECT_EQ(attr.Kind, afsHidden);
  attr.SetBold(tsFALSE);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
