#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/editor/win/wp_spin_button.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/clipboard.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/popup_menu.h"

namespace {

// A value edit that counts its beeps instead of sounding them.
class TCountingValueEdit : public TWPValueEdit {
 public:
  using TWPValueEdit::TWPValueEdit;
  int Beeps = 0;

 protected:
  void Beep() override { ++Beeps; }
};

// A value edit and a plain edit to move the focus to, on a shown form; the decimal separator is a
// comma, as in a German locale, unless a test sets another.
class ValueEditTest : public ::testing::Test {
 protected:
  ValueEditTest() {
    Form.SetBounds(60, 60, 320, 160);
    Value->SetParent(&Form);
    Value->SetBounds(10, 10, 120, 12);
    Value->DecimalSeparator = ',';
    Value->OnChange = [this](TObject*) { ++Changes; };
    Other->SetParent(&Form);
    Other->SetBounds(10, 60, 120, 22);
    Form.Show();
    wintest::Pump();
  }

  void Type(const std::string& text) {
    Value->SetFocus();
    Value->SelectAll();
    if (text.empty()) wintest::PressKey({VK_BACK});
    wintest::TypeText(text);
  }

  void LeaveEdit() {
    Other->SetFocus();
    wintest::Pump();
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TCountingValueEdit* Value = new TCountingValueEdit(&Form);
  TEdit* Other = new TEdit(&Form);
  int Changes = 0;
};

TEST_F(ValueEditTest, TypedTextIsReadInTheUnitAndShownInItsFormatOnLeaving) {
  Value->SetUnitType(euCm);
  Type("2,54");
  EXPECT_EQ(Value->Text(), "2,54");
  EXPECT_EQ(Value->Value(), 1440);
  LeaveEdit();
  EXPECT_EQ(Value->Text(), "2,54 cm");
  EXPECT_EQ(Value->Value(), 1440);
  EXPECT_EQ(Value->Beeps, 0);
}

TEST_F(ValueEditTest, TheExactTwipsSurviveShowingAndSwitchingUnits) {
  Value->SetUnitType(euPt);
  Value->SetValue(1450);
  EXPECT_EQ(Value->Text(), "72,5 pt");
  Value->SetValue(15);
  EXPECT_EQ(Value->Text(), "0,75 pt");
  Value->SetValue(1450);
  Changes = 0;
  Value->SetUnitType(euCm);
  EXPECT_EQ(Value->Text(), "2,56 cm");
  EXPECT_EQ(Value->Value(), 1450);
  Value->SetUnitType(euInch);
  EXPECT_EQ(Value->Text(), "1,01 in");
  Value->SetUnitType(euPt);
  EXPECT_EQ(Value->Value(), 1450);
  EXPECT_EQ(Changes, 0) << "showing a value in another unit is no change";
  // Leaving an untouched edit keeps the exact twips too.
  Value->SetFocus();
  LeaveEdit();
  EXPECT_EQ(Value->Value(), 1450);
  Value->SetUnitType(euPercent);
  EXPECT_EQ(Value->Text(), "100 %");
  EXPECT_EQ(Changes, 1);
}

TEST_F(ValueEditTest, TextThatIsNoValidNumberIsRefusedAndTheLastValueComesBack) {
  Value->SetUnitType(euCm);
  Value->SetValue(1440);
  struct TCase {
    const char* Typed;
    const char* Why;
  };
  for (const TCase& c :
       {TCase{"1,2,3", "two separators"}, TCase{"", "nothing"}, TCase{"99", "above MaxValue"}}) {
    Value->Beeps = 0;
    Type(c.Typed);
    EXPECT_EQ(Value->Value(), 1440) << c.Why;
    EXPECT_FALSE(Value->Validate()) << c.Why;
    EXPECT_EQ(Value->Beeps, 1) << c.Why;
    EXPECT_EQ(Value->Text(), "2,54 cm") << c.Why;
    EXPECT_EQ(Value->Value(), 1440) << c.Why;
  }
  Value->Beeps = 0;
  Type("1,5");
  EXPECT_TRUE(Value->Validate());
  EXPECT_EQ(Value->Value(), 850);
  EXPECT_EQ(Value->Beeps, 0);
}

TEST_F(ValueEditTest, OnlyDigitsAndTheSeparatorCanBeTypedAndAMinusFirstWhereNegativesAreAllowed) {
  Value->SetUnitType(euPt);
  Type("1a2.b");
  EXPECT_EQ(Value->Text(), "12");
  EXPECT_EQ(Value->Beeps, 3);
  Value->Beeps = 0;
  Type("-3");
  EXPECT_EQ(Value->Text(), "3");
  EXPECT_EQ(Value->Beeps, 1);
  Value->AllowNegative = true;
  Value->Beeps = 0;
  Type("-3-");
  EXPECT_EQ(Value->Text(), "-3");
  EXPECT_EQ(Value->Beeps, 1);
  EXPECT_EQ(Value->Value(), -60);
}

TEST_F(ValueEditTest, ArrowKeysAndTheWheelStepByTheUnitsIncrement) {
  Value->SetUnitType(euCm);
  Value->SetValue(1440);
  int ups = 0;
  int downs = 0;
  Value->OnUpClick = [&ups](TObject*) { ++ups; };
  Value->OnDownClick = [&downs](TObject*) { ++downs; };
  Value->SetFocus();
  wintest::PressKeys({{VK_UP}, {VK_UP}, {VK_DOWN}});
  EXPECT_EQ(Value->Value(), 1440 + 56);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(downs, 1);
  PostMessageA(Value->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)), 0);
  wintest::Pump();
  EXPECT_EQ(Value->Value(), 1440 - 56);
  // Stepping stops at the range's ends.
  Value->SetValue(30);
  wintest::PressKey({VK_DOWN});
  EXPECT_EQ(Value->Value(), 0);
  Value->SetReadOnly(true);
  Value->Beeps = 0;
  wintest::PressKey({VK_UP});
  EXPECT_EQ(Value->Value(), 0);
  EXPECT_EQ(Value->Beeps, 1);
}

TEST_F(ValueEditTest, PasteIsCarriedOutOnlyWhenEditingIsAllowedAndIsReadAsTyping) {
  TClipboard clipboard;
  clipboard.SetAsText("3,5");
  Value->SetUnitType(euPt);
  Value->SetValue(240);
  Value->SetFocus();
  Value->SelectAll();
  Value->EditorEnabled = false;
  Value->Perform(WM_PASTE, 0, 0);
  EXPECT_EQ(Value->Text(), "12 pt");
  Value->EditorEnabled = true;
  Value->Perform(WM_PASTE, 0, 0);
  EXPECT_EQ(Value->Text(), "3,5 pt");
  EXPECT_EQ(Value->Value(), 70);
  clipboard.SetAsText("x");
  Value->SelectAll();
  Value->Perform(WM_PASTE, 0, 0);
  EXPECT_EQ(Value->Value(), 70);
  EXPECT_EQ(Value->Beeps, 1);
}

// A right click whose menu takes the keys that wait behind it: `downs` times down, then Enter.
void ChooseFromUnitMenu(TWPValueEdit& edit, int downs) {
  HWND window = edit.Handle();
  PostMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 5));
  for (int i = 0; i <= downs; ++i) {
    const WPARAM key = i < downs ? VK_DOWN : VK_RETURN;
    PostMessageA(window, WM_KEYDOWN, key, 0);
    PostMessageA(window, WM_KEYUP, key, 0xC0000000);
  }
  PostMessageA(window, WM_RBUTTONUP, 0, MAKELPARAM(10, 5));
  wintest::Pump();
}

std::vector<std::string> UnitMenuCaptions(const TWPValueEdit& edit) {
  std::vector<std::string> captions;
  for (int i = 0; i < edit.UnitMenu()->Items()->Count(); ++i)
    captions.push_back(edit.UnitMenu()->Items()->Items(i)->Caption);
  return captions;
}

TEST_F(ValueEditTest, ARightClickOffersTheAvailableUnits) {
  Value->SetUnitType(euCm);
  Value->SetValue(1440);
  ChooseFromUnitMenu(*Value, 3);
  ASSERT_NE(Value->UnitMenu(), nullptr);
  EXPECT_EQ(UnitMenuCaptions(*Value), (std::vector<std::string>{"Inch", "Cm", "Pt"}));
  EXPECT_TRUE(Value->UnitMenu()->Items()->Items(1)->Checked);
  EXPECT_EQ(Value->UnitType(), euPt);
  EXPECT_EQ(Value->Text(), "72 pt");
  // The menu offers what is available at the time of the click.
  Value->AvailableUnits = EditUnitBit(euTwips) | EditUnitBit(euInch);
  ChooseFromUnitMenu(*Value, 2);
  EXPECT_EQ(UnitMenuCaptions(*Value), (std::vector<std::string>{"Inch", "Twips"}));
  EXPECT_EQ(Value->UnitType(), euTwips);
  EXPECT_EQ(Value->Text(), "1440 tw");
}

TEST_F(ValueEditTest, TheEditIsAtLeastAsHighAsItsTextAndTheSpinButtonStandsBesideIt) {
  EXPECT_GT(Value->Height(), 12);
  const TWPSpinButton& spin = Value->SpinButton();
  EXPECT_EQ(spin.Left() + spin.Width(), Value->ClientWidth());
  EXPECT_EQ(spin.Height(), Value->ClientHeight());
  Value->SetUnitType(euInch);
  Value->SetValue(2160);
  wintest::Pump();
  EXPECT_FALSE(SaveWindowShot(Form.Handle(), "value-edit").empty());
}

// ---- spin button ----

class SpinButtonTest : public ValueEditTest {
 protected:
  SpinButtonTest() {
    Value->SetUnitType(euPt);
    Value->SetValue(200);
  }

  // A press on the upper or lower half of the spin button.
  void Press(bool up) {
    TWPSpinButton& spin = Value->SpinButton();
    const int y = up ? 2 : spin.Height() - 2;
    PostMessageA(spin.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, y));
    wintest::Pump();
  }

  void Release() {
    PostMessageA(Value->SpinButton().Handle(), WM_LBUTTONUP, 0, MAKELPARAM(4, 2));
    wintest::Pump();
  }

  // The test's clock for the repeat schedule and its timers.
  void Advance(std::uint64_t ms) { Timers.Advance(ms); }

  wintest::TFakeTimers Timers;
  TPlatformSeam<TClockSeam>::TOverride Clock{[this] { return Timers.Now(); }};
};

TEST_F(SpinButtonTest, HoldingStepsAtThePressThenOnTheTimerFasterOverTimeUntilReleased) {
  Press(true);
  EXPECT_EQ(Value->Value(), 220);
  Advance(300);
  EXPECT_EQ(Value->Value(), 240);
  Advance(900);  // three more at 300 ms, each after the first second's start
  EXPECT_EQ(Value->Value(), 300);
  Advance(5000);
  // 1200 ... 2200 by 200 ms, to 3100 by 100 ms, to 4024 by 66 ms, then every 50 ms to 6200.
  EXPECT_EQ(Value->Value(), 300 + 20 * (5 + 9 + 14 + 43));
  Release();
  EXPECT_FALSE(Value->SpinButton().Repeating());
  const int held = Value->Value();
  Advance(1000);
  EXPECT_EQ(Value->Value(), held);
  Press(false);
  EXPECT_EQ(Value->Value(), held - 20);
  Release();
}

TEST_F(SpinButtonTest, LosingTheMouseOrBeingDisabledStopsTheRepeat) {
  struct TCase {
    const char* Name;
    std::function<void(TWPValueEdit&)> Interrupt;
  };
  for (const TCase& c : {
           TCase{"capture taken", [](TWPValueEdit&) { ReleaseCapture(); }},
           TCase{"mode cancelled",
                 [](TWPValueEdit& e) { SendMessageA(e.SpinButton().Handle(), WM_CANCELMODE, 0, 0); }},
           TCase{"button disabled", [](TWPValueEdit& e) { e.SetEnabled(false); }},
       }) {
    Value->SetEnabled(true);
    Press(true);
    ASSERT_TRUE(Value->SpinButton().Repeating()) << c.Name;
    c.Interrupt(*Value);
    wintest::Pump();
    EXPECT_FALSE(Value->SpinButton().Repeating()) << c.Name;
    const int value = Value->Value();
    Advance(2000);
    EXPECT_EQ(Value->Value(), value) << c.Name;
    Release();
  }
}

TEST_F(SpinButtonTest, AHandlerThatWaitsInALoopOfItsOwnEndsTheRepeat) {
  int steps = 0;
  Value->OnUpClick = [this, &steps](TObject*) {
    // As a message box would: its loop runs the timers that fall due meanwhile.
    if (++steps == 2) Advance(1000);
  };
  Press(true);
  Advance(300);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(Value->SpinButton().Repeating());
  Advance(2000);
  EXPECT_EQ(steps, 2);
  Release();
}

}  // namespace
