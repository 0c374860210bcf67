#include "common/win/form_placement.h"
#include "tests/spell/win/spell_dialog_fixture.h"

namespace {

using spelltest::PostClick;

TScreenRect WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right, r.bottom};
}

bool Inside(const TScreenRect& inner, const TScreenRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

class PlacementTest : public SpellDialogTest {
 protected:
  // The dialog and the word as the first prompt finds them; the check is then cancelled.
  void Measure() {
    Steps = {{"mta", [this](TSpellDialog& d) {
                DialogRect = WindowRect(d.Handle());
                Spell.Parser()->SelectionScreenRect(WordRect);
                Spell.Parser()->ControlScreenRect(ControlRect);
                Monitor = MonitorWorkArea(d.Handle());
                PostClick(d.CancelButton->Handle());
              }}};
    Check();
  }

  TScreenRect DialogRect, WordRect, ControlRect, Monitor;
};

TEST_F(PlacementTest, UnderSelectionPutsTheDialogBelowTheWordAtItsLeftEdge) {
  Spell.DialogInitialPos = TSpellDialogInitialPos::ipUnderSelection;
  MakeEdit("the mta", 60, 50);
  Measure();
  EXPECT_EQ(DialogRect.Left, WordRect.Left);
  EXPECT_EQ(DialogRect.Top, WordRect.Bottom);
}

TEST_F(PlacementTest, WordAtTheBottomRightCornerPutsTheDialogAboveItOnTheMonitor) {
  Spell.DialogInitialPos = TSpellDialogInitialPos::ipUnderSelection;
  const TScreenRect monitor = MonitorWorkArea(nullptr);
  MakeEdit("the mta", monitor.Right - 80, monitor.Bottom - 40, 80, 40);
  Measure();
  EXPECT_EQ(DialogRect.Bottom, WordRect.Top) << "no room below the word";
  EXPECT_TRUE(Inside(DialogRect, Monitor));
}

TEST_F(PlacementTest, FirstRunGoesBesideTheControlAndTheCheckRemembersThePosition) {
  // ipLastUserPos is the default; a first run has no position stored.
  MakeEdit("the mta", 100, 80, 300, 60);
  Measure();
  EXPECT_EQ(DialogRect.Left, ControlRect.Left);
  EXPECT_EQ(DialogRect.Top, ControlRect.Bottom);
  EXPECT_EQ(Spell.ConfigData().GetDialogX(), DialogRect.Left);
  EXPECT_EQ(Spell.ConfigData().GetDialogY(), DialogRect.Top);
}

TEST_F(PlacementTest, StoredPositionOffTheMonitorIsPulledBackOntoIt) {
  Spell.ConfigData().EnsureLoaded();
  Spell.ConfigData().SetDialogX(50000);
  Spell.ConfigData().SetDialogY(-50000);
  MakeEdit("the mta", 100, 300);
  Measure();
  EXPECT_EQ(DialogRect.Right, Monitor.Right);
  EXPECT_EQ(DialogRect.Top, Monitor.Top);
}

TEST_F(PlacementTest, ControlFillingTheMonitorCentresTheDialogOnItWhenShownAtTheStart) {
  Spell.DialogInitialPos = TSpellDialogInitialPos::ipAvoidControl;
  Spell.DialogShowImmediate = true;
  Spell.DialogSelectionAvoid = TSpellDialogAvoidPos::saNone;
  const TScreenRect monitor = MonitorWorkArea(nullptr);
  MakeEdit("the mta", monitor.Left, monitor.Top, monitor.Right - monitor.Left, monitor.Bottom - monitor.Top);
  Measure();
  const int width = DialogRect.Right - DialogRect.Left, height = DialogRect.Bottom - DialogRect.Top;
  EXPECT_EQ(DialogRect.Left, ControlRect.Left + (ControlRect.Right - ControlRect.Left) / 2 - width / 2);
  EXPECT_EQ(DialogRect.Top, ControlRect.Top + (ControlRect.Bottom - ControlRect.Top) / 2 - height / 2);
}

TEST_F(PlacementTest, DialogCoveringTheWordMovesBelowIt) {
  Spell.DialogInitialPos = TSpellDialogInitialPos::ipUserDefined;
  const TScreenRect monitor = MonitorWorkArea(nullptr);
  const int left = (monitor.Left + monitor.Right) / 2, top = (monitor.Top + monitor.Bottom) / 2;
  // The program puts the dialog right over the word; saAvoid moves it off.
  Spell.OnPositionDialog = [&](TObject*) { Spell.SpellDialog()->SetBounds(left - 100, top - 50, 438, 194); };
  MakeEdit("mta", left, top, 200, 60);
  Measure();
  EXPECT_EQ(DialogRect.Left, WordRect.Left);
  EXPECT_EQ(DialogRect.Top, WordRect.Bottom);
}

// Ways a waiting non-modal check can lose its dialog or its text: each ends the check as cancelled
// and leaves nothing behind.
TEST_F(SpellDialogTest, ClosingTheDialogByItsTitleBarCancelsTheCheck) {
  MakeEdit("the mta");
  Steps = {{"mta", [](TSpellDialog& d) { PostMessageA(d.Handle(), WM_CLOSE, 0, 0); }}};
  Check();
  EXPECT_TRUE(Spell.CheckCancelled);
  EXPECT_EQ(Spell.SpellDialogForm, nullptr);
  EXPECT_EQ(EditText(), "the mta");
}

TEST_F(SpellDialogTest, CheckedControlDestroyedWhileTheCheckWaitsEndsItAsCancelled) {
  MakeEdit("the mta");
  Steps = {{"mta", [this](TSpellDialog&) { DestroyWindow(Edit); }}};
  Check();
  EXPECT_TRUE(Spell.CheckCancelled);
  EXPECT_FALSE(Spell.Checking());
  EXPECT_EQ(Spell.SpellDialogForm, nullptr);
}

TEST_F(SpellDialogTest, CheckedWindowClosedWhileTheCheckWaitsClosesOnlyAfterTheCheckEnded) {
  MakeEdit("the mta and zork");
  bool windowDuringCheck = false;
  Spell.OnCompleteCheck = [&](TObject*) { windowDuringCheck = IsWindow(Window) != FALSE; };
  Steps = {{"mta", [this](TSpellDialog&) { PostMessageA(Window, WM_CLOSE, 0, 0); }}};
  Check();
  EXPECT_TRUE(Spell.CheckCancelled);
  EXPECT_TRUE(windowDuringCheck) << "the window still stood while the check ended";
  Application.ProcessMessages();
  EXPECT_FALSE(IsWindow(Window)) << "the close the user asked for happened afterwards";
  Window = nullptr;
}

}  // namespace
