#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/layout/caret.h"
#include "richtext/model/wprtf_text.h"

namespace {

struct TFakeControl : TCaretHost {
  bool HasWindow() const override { return true; }
  bool Focused() const override {
    ++FocusQuestions;
    return Focus;
  }
  std::uintptr_t WindowHandle() const override { return 42; }
  bool Focus = true;
  mutable int FocusQuestions = 0;
};

// Records what is asked of the system caret; Refuse makes creation fail.
struct TFakeSystemCaret : TSystemCaret {
  bool Create(std::uintptr_t, int width, int height) override {
    Calls.push_back("create " + std::to_string(width) + "x" + std::to_string(height));
    return !Refuse;
  }
  void Destroy() override { Calls.push_back("destroy"); }
  void Show(std::uintptr_t) override { Calls.push_back("show"); }
  void Hide(std::uintptr_t) override { Calls.push_back("hide"); }
  void SetPosition(int x, int y) override {
    Calls.push_back("at " + std::to_string(x) + "," + std::to_string(y));
  }
  std::vector<std::string> Calls;
  bool Refuse = false;
};

class CaretTest : public ::testing::Test {
 protected:
  CaretTest() { caret.SetActive(true); }
  void ShowCaret() {
    caret.SetShown(true);
    system.Calls.clear();
  }
  TFakeControl control;
  TFakeSystemCaret system;
  TCaret caret{&control, system};
};

// Every key hides and shows the caret, and asking for the focus is a round trip to the window
// system on some platforms: a show asks once.
TEST_F(CaretTest, AShowMakesPlacesAndShowsTheCaretAskingForTheFocusOnce) {
  caret.SetBounds(10, 20, caret.Height, caret.Width);
  control.FocusQuestions = 0;
  caret.SetShown(true);
  EXPECT_TRUE(caret.GetShown());
  EXPECT_EQ(system.Calls, (std::vector<std::string>{"create 3x16", "at 10,20", "show"}));
  EXPECT_EQ(control.FocusQuestions, 1);
}

TEST_F(CaretTest, MovingAShownCaretKeepsIt) {
  ShowCaret();
  caret.SetBounds(10, 20, caret.Height, caret.Width);
  EXPECT_EQ(system.Calls, (std::vector<std::string>{"at 10,20"}));
}

// Every key and every paint hides and shows the caret, and making one costs several round trips
// to the window system: the system caret stays while the control has the focus and is made anew only
// for a new size; losing the focus destroys it.
TEST_F(CaretTest, OnlyANewSizeOrTheFocusLostMakesTheSystemCaretAnew) {
  using TCalls = std::vector<std::string>;
  struct TCase {
    const char* Name;
    void (*Change)(TCaret&);
    TCalls Expected;
  } cases[] = {
      {"hidden and shown", [](TCaret& c) { c.SetShown(false), c.SetShown(true); }, {"hide", "show"}},
      {"shown again, placed again", [](TCaret& c) { c.SetShown(true), c.SetBounds(0, 0, 16, 3); }, {}},
      {"moved while hidden",
       [](TCaret& c) { c.SetShown(false), c.SetBounds(5, 6, 16, 3), c.SetShown(true); },
       {"hide", "at 5,6", "show"}},
      {"resized while shown", [](TCaret& c) { c.SetBounds(5, 6, 20, 3); }, {"create 3x20", "at 5,6", "show"}},
      {"resized while hidden",
       [](TCaret& c) { c.SetShown(false), c.SetBounds(5, 6, 20, 2), c.SetShown(true); },
       {"hide", "at 5,6", "create 2x20", "at 5,6", "show"}},
      {"new width", [](TCaret& c) { c.SetWidth(2); }, {"create 2x16", "at 0,0", "show"}},
      {"focus lost",
       [](TCaret& c) { c.Release(), c.SetShown(true); },
       {"destroy", "create 3x16", "at 0,0", "show"}},
  };
  for (const TCase& c : cases) {
    TFakeSystemCaret fresh;
    TCaret subject(&control, fresh);
    subject.SetActive(true);
    subject.SetShown(true);
    fresh.Calls.clear();
    c.Change(subject);
    EXPECT_EQ(fresh.Calls, c.Expected) << c.Name;
    EXPECT_TRUE(subject.GetShown()) << c.Name;
  }
}

TEST_F(CaretTest, ResizingAShownCaretMakesItAnew) {
  struct TCase {
    bool Shown;
    int Height, Width;
    int StoredHeight;
  } cases[] = {{true, 2, 3, 4}, {false, 2, 3, 2}, {true, 20, 0, 20}};
  for (const TCase& c : cases) {
    if (c.Shown)
      ShowCaret();
    else
      caret.SetShown(false);
    caret.SetBounds(1, 2, c.Height, c.Width);
    EXPECT_EQ(caret.Height, c.StoredHeight);
    EXPECT_EQ(caret.Width, c.Width <= 0 ? 1 : c.Width);
    EXPECT_EQ(caret.GetShown(), c.Shown);
  }
}

TEST_F(CaretTest, WithoutTheFocusNothingIsCreated) {
  control.Focus = false;
  caret.SetShown(true);
  EXPECT_FALSE(caret.GetShown());
  EXPECT_FALSE(caret.Created);
  EXPECT_TRUE(system.Calls.empty());
}

TEST_F(CaretTest, CreatedOnlyWhenTheSystemMadeACaret) {
  system.Refuse = true;
  caret.SetShown(true);
  EXPECT_FALSE(caret.Created);
  EXPECT_FALSE(caret.GetShown());
}

TEST_F(CaretTest, DisablingDestroysAtOnceAndKeepsItAway) {
  ShowCaret();
  caret.SetDisabled(true);
  EXPECT_EQ(system.Calls, (std::vector<std::string>{"destroy"}));
  EXPECT_FALSE(caret.GetShown());
  system.Calls.clear();
  caret.SetShown(true);
  EXPECT_FALSE(caret.Created);
  EXPECT_FALSE(caret.GetShown());
}

TEST_F(CaretTest, LayoutUnitsBecomePixels) {
  TWPRTFText doc;
  doc.ScreenResMode = rm1440;
  doc.ScreenResolution = 96;
  caret.Document = &doc;
  caret.SetBounds(1440, 720, 240, 5);
  EXPECT_EQ(caret.X, 96);
  EXPECT_EQ(caret.Y, 48);
  EXPECT_EQ(caret.Height, 16);
  EXPECT_EQ(caret.Width, 1) << "a width under one pixel is one";
  caret.SetWidth(30);
  EXPECT_EQ(caret.Width, 2);
}

}  // namespace
