#include "apps/spelllib/frm_spell_viewer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "apps/spelllib/data_spell.h"
#include "apps/spelllib/viewer_check.h"
#include "richtext/formats/format_classes.h"
#include "tests/apps/spelllib/library_window_languages.h"
#include "tests/support/win/win_test_support.h"
#include "win/registry.h"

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
  ExpectOwnWordings(ExpectCaptionsAndLayoutInEveryLanguage(*viewer, "Spelling viewer", captions), captions,
                    "Spelling viewer");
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

// Top, Left, Width, Height as the window's placement is stored.
struct TStoredPlace {
  int Top, Left, Width, Height;
};

void StorePlace(const TStoredPlace& place) {
  TRegistry registry(HKEY_CURRENT_USER);
  ASSERT_TRUE(registry.OpenKey(TfrmSpellViewer::PlacementKey, true));
  registry.WriteInteger("Top", place.Top);
  registry.WriteInteger("Left", place.Left);
  registry.WriteInteger("Width", place.Width);
  registry.WriteInteger("Height", place.Height);
}

TStoredPlace StoredPlace() {
  TRegistry registry(HKEY_CURRENT_USER);
  EXPECT_TRUE(registry.OpenKeyReadOnly(TfrmSpellViewer::PlacementKey));
  return {registry.ReadInteger("Top"), registry.ReadInteger("Left"), registry.ReadInteger("Width"),
          registry.ReadInteger("Height")};
}

// The size limits of the options hold for the window's size, whether the options or the stored place
// gave it; a place off every screen, or one without a size, is neither used nor stored (the window
// opens where the system puts a new one, as large as by default).
TEST_F(SpellViewerTest, OptionsLimitTheSizeAndAPlaceOffTheScreensIsNeitherUsedNorStored) {
  RegisterFormatClasses();
  constexpr TStoredPlace OnScreen = {50, 40, 800, 600};
  struct TCase {
    const char* Name;
    TStoredPlace Stored;
    const char* Options;
    std::optional<TRect> Expected;  // none: the system's place and the default size
  };
  const TCase cases[] = {
      {"limits under the asked size", OnScreen, "w=500;h=400;maxw=300;maxh=200", Bounds(40, 50, 300, 200)},
      {"limits under the stored size", OnScreen, "maxw=300;maxh=250", Bounds(40, 50, 300, 250)},
      {"lower limits over it", OnScreen, "w=100;minw=200;h=100;minh=150", Bounds(40, 50, 200, 150)},
      {"a place off the screens asked for", OnScreen, "x=30000;y=30000", Bounds(40, 50, 800, 600)},
      {"no size asked for", OnScreen, "w=0;h=0", Bounds(40, 50, 800, 600)},
      {"a stored place off the screens", {-20000, -20000, 420, 260}, "", std::nullopt},
      {"a stored place without a size", {50, 40, 0, 0}, "", std::nullopt},
      {"a stored place far beyond any screen",
       {2147483000, 2147483000, 2147483000, 2147483000},
       "",
       std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    StorePlace(c.Stored);
    {
      TViewerCheck check(c.Options);
      TfrmSpellViewer& viewer = check.Viewer();
      if (c.Expected) {
        EXPECT_EQ(viewer.BoundsRect(), *c.Expected);
      } else {
        EXPECT_EQ(viewer.Position, poDefault);
        EXPECT_EQ(viewer.Width(), TfrmSpellViewer::DefaultWidth);
        EXPECT_EQ(viewer.Height(), TfrmSpellViewer::DefaultHeight);
      }
      viewer.Show();
      wintest::Pump();
      RECT shown{};
      GetWindowRect(viewer.Handle(), &shown);
      EXPECT_EQ(shown.right - shown.left, viewer.Width());
      EXPECT_EQ(shown.bottom - shown.top, viewer.Height());
    }
  }
  // A window moved off the screens while it was open leaves the stored place as it was.
  StorePlace(OnScreen);
  {
    TfrmSpellViewer viewer(nullptr);
    viewer.Show();
    viewer.SetBounds(-30000, -30000, 420, 260);
  }
  const TStoredPlace stored = StoredPlace();
  EXPECT_EQ(stored.Left, OnScreen.Left);
  EXPECT_EQ(stored.Top, OnScreen.Top);
  EXPECT_EQ(stored.Width, OnScreen.Width);
  EXPECT_EQ(stored.Height, OnScreen.Height);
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
