#include "apps/spelllib/frm_spell_viewer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "apps/spelllib/data_spell.h"
#include "richtext/formats/format_classes.h"
#include "tests/apps/spelllib/library_window_languages.h"
#include "tests/support/win/win_test_support.h"

namespace {

class SpellViewerTest : public testing::Test {
 protected:
  ~SpellViewerTest() override { FreeDataSpell(); }

  const wintest::TRegistrySandbox Registry;
};

TEST_F(SpellViewerTest, TheWindowLooksRightInEveryLanguage) {
  RegisterFormatClasses();
  auto viewer = std::make_unique<TfrmSpellViewer>(nullptr);
  viewer->WPRichText1->SetAsString(
      "{\\rtf1\\ansi Dear Ann,\\par thanks for the apples. They arrived on Tuesday, and teh pears are "
      "still to come.\\par}");
  viewer->Show();
  wintest::Pump();
  EXPECT_EQ(viewer->BorderIcons(), 0u) << "no system menu: the user cannot close it during a check";
  // The caption in the languages of the suite's table (Russian has no wording of its own).
  const std::map<std::string, std::string> captions = {{"English", "Spelling"},
                                                       {"Danish", "Stavekontrol"},
                                                       {"Dutch", "Spellingcontrole"},
                                                       {"French", "Orthographe"},
                                                       {"German", "Rechtschreibung"},
                                                       {"Italian", "Ortografia"},
                                                       {"Portuguese", "Ortografia"},
                                                       {"Spanish",
                                                        "Ortograf\xED"
                                                        "a"},
                                                       {"Swedish", "Stavning"},
                                                       {"Brazilian Portuguese", "Ortografia"}};
  ExpectCaptionsAndLayoutInEveryLanguage(*viewer, "Spelling viewer", captions);
}

TEST_F(SpellViewerTest, TheNextWindowComesBackWhereTheUserLeftTheLastOne) {
  {
    TfrmSpellViewer viewer(nullptr);
    EXPECT_EQ(viewer.Width(), TfrmSpellViewer::DefaultWidth);
    EXPECT_EQ(viewer.Height(), TfrmSpellViewer::DefaultHeight);
    viewer.Show();
    viewer.SetBounds(40, 50, 420, 260);
  }
  TfrmSpellViewer next(nullptr);
  EXPECT_EQ(next.Left(), 40);
  EXPECT_EQ(next.Top(), 50);
  EXPECT_EQ(next.Width(), 420);
  EXPECT_EQ(next.Height(), 260);
}

TEST_F(SpellViewerTest, DuringACheckTheUserCannotTypeOrDropIntoTheText) {
  TfrmSpellViewer viewer(nullptr);
  DataSpell().StatusText = "Spell Check Complete";
  TfrmSpellViewer another(nullptr);
  EXPECT_EQ(DataSpell().StatusText, "") << "a new window clears the last status";
  viewer.SetChecking(true);
  EXPECT_FALSE(viewer.WPRichText1->Enabled());
  EXPECT_FALSE(viewer.WPRichText1->AcceptFiles());
  viewer.SetChecking(false);
  EXPECT_TRUE(viewer.WPRichText1->Enabled());
  EXPECT_TRUE(viewer.WPRichText1->AcceptFiles());
}

}  // namespace
