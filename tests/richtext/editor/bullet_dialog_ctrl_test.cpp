#include "richtext/editor/bullet_dialog_ctrl.h"

#include "richtext/model/wp_defs.h"
#include "richtext/model/wp_list.h"
#include "tests/richtext/editor/dialog_fixture.h"

namespace {

class BulletDialogCtrlTest : public DialogTest {
 protected:
  // The numbering style of a paragraph, wp_none without one.
  int StyleOf(int par) const {
    const TNumberLevel* level = doc.NumberStyles.GetStyle(Par(par)->NumberStyle);
    return Par(par)->NumberStyle == 0 || level == nullptr ? int{wp_none} : int{level->Style};
  }
  // Numbers the caret's paragraph in a style before the dialog opens; unannounced.
  void Number(TWPNumberStyle style) {
    facade.SetOutlineStyle(style);
    host = TRecordingModeHost{};
  }
};

TEST_F(BulletDialogCtrlTest, TheChoiceOpensFromTheStyleAndBulletsStandForEveryOther) {
  for (int style = 0; style < 256; ++style) {
    const int choice = BulletChoiceOf(style);
    const int base = style % 128;
    if (base >= wp_bullet && base <= wp_1)
      EXPECT_EQ(kBulletChoices[static_cast<std::size_t>(choice)], base) << style;
    else
      EXPECT_EQ(choice, 0) << style;
  }
}

// Bullets are the bullet sign in the bullet font, which the level names, so they are drawn and saved
// in it rather than as a letter of the text's font.
TEST_F(BulletDialogCtrlTest, BulletsNameTheBulletFont) {
  Start("[^one/two]");
  doc.Header.AddFontName("Arial");
  Number(wp_bullet);
  const TNumberLevel* level = doc.NumberStyles.GetStyle(Par(0)->NumberStyle);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Before(), std::string(1, BulletChar));
  EXPECT_EQ(level->Font, doc.Header.AddFontName(BulletFont));
  EXPECT_NE(level->Font, doc.Header.AddFontName("Arial"));
}

TEST_F(BulletDialogCtrlTest, OkChangesTheNumberingOnlyWhenTheChoiceDiffersFromTheParagraphs) {
  struct TCase {
    const char* What;
    TWPNumberStyle Before;  // of the caret's paragraph
    int Choice;             // -1: as the dialog opened
    int After;              // both selected paragraphs
    int Changes;
  };
  for (const TCase& c : {
           TCase{"untouched on digits", wp_1, -1, wp_1, 0},
           TCase{"upper-case roman chosen", wp_1, 4, wp_lg_i, 1},
           TCase{"without numbering, OK gives bullets", wp_none, -1, wp_bullet, 1},
           TCase{"a choice outside the six", wp_a, 6, wp_a, 0},
       }) {
    Start("[^one/two]");
    if (c.Before != wp_none) Number(c.Before);
    TBulletDialogCtrl ctrl;
    ctrl.Load(facade, doc);
    EXPECT_EQ(kBulletChoices[static_cast<std::size_t>(ctrl.Choice())],
              c.Before == wp_none ? wp_bullet : c.Before)
        << c.What;
    ctrl.Apply(facade, c.Choice < 0 ? ctrl.Choice() : c.Choice);
    EXPECT_EQ(StyleOf(0), c.After) << c.What;
    EXPECT_EQ(StyleOf(1), c.After) << c.What;
    EXPECT_EQ(host.Changes, c.Changes) << c.What;
  }
}

TEST_F(BulletDialogCtrlTest, AMixedSelectionGetsTheCaretParagraphsStyleEverywhere) {
  struct TMixedCase {
    TWPNumberStyle Caret;  // the first paragraph's style; the second has none
    int Choice;            // -1: as the dialog opened
    int Expected;
  };
  for (const TMixedCase& c : {
           TMixedCase{wp_1, -1, wp_1},
           TMixedCase{wp_bullet, -1, wp_bullet},
           TMixedCase{wp_1, 2, wp_lg_a},
       }) {
    Start("^one/two");
    Number(c.Caret);
    doc.SelectRange(0, 7);
    TBulletDialogCtrl ctrl;
    ctrl.Load(facade, doc);
    ctrl.Apply(facade, c.Choice < 0 ? ctrl.Choice() : c.Choice);
    EXPECT_EQ(StyleOf(0), c.Expected) << c.Caret;
    EXPECT_EQ(StyleOf(1), c.Expected) << c.Caret;
    EXPECT_EQ(host.Changes, 1) << c.Caret;
  }
}

TEST_F(BulletDialogCtrlTest, AReadOnlyTextKeepsItsNumbering) {
  Start("one^");
  host.Allow = false;
  TBulletDialogCtrl ctrl;
  ctrl.Load(facade, doc);
  ctrl.Apply(facade, 1);
  EXPECT_EQ(StyleOf(0), wp_none);
  EXPECT_EQ(host.Askings, 1);
  EXPECT_EQ(host.Changes, 0);
}

}  // namespace
