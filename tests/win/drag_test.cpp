#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/win/win_test_support.h"
#include "win/form.h"
#include "win/label.h"
#include "win/panel.h"

namespace {

const char* StateName(TDragState state) {
  switch (state) {
    case dsDragEnter:
      return "enter";
    case dsDragLeave:
      return "leave";
    default:
      return "move";
  }
}

// Two forms side by side: a panel to drag on the first; on the second a panel that takes drops of
// that panel and a label that takes nothing.
class DragTest : public ::testing::Test {
 protected:
  DragTest() {
    Left.SetBounds(40, 40, 260, 160);
    Right.SetBounds(340, 40, 260, 160);
    Source->SetParent(&Left);
    Source->SetBounds(10, 10, 100, 60);
    Source->DragMode = dmAutomatic;
    Target->SetParent(&Right);
    Target->SetBounds(10, 10, 120, 80);
    Refuser->SetParent(&Right);
    Refuser->SetBounds(10, 100, 120, 30);
    Refuser->SetCaption("no drops here");
    Target->OnDragOver = [this](TObject*, TObject* source, int x, int y, TDragState state, bool& accept) {
      Log.push_back(std::string("over ") + StateName(state) + " " + Where(x, y));
      accept = source == Source;
    };
    Target->OnDragDrop = [this](TObject*, TObject* source, int x, int y) {
      Log.push_back(std::string("drop ") + (source == Source ? "source " : "other ") + Where(x, y));
    };
    Source->OnEndDrag = [this](TObject*, TObject* target, int x, int y) {
      Log.push_back(std::string("end ") +
                    (target == Target ? "target "
                     : target         ? "other "
                                      : "none ") +
                    Where(x, y));
    };
    Source->OnClick = [this](TObject*) { Log.push_back("click"); };
    Left.Show();
    Right.Show();
    wintest::Pump();
  }

  static std::string Where(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

  // Posts a mouse message to the source's window (which holds the capture during a drag) for a
  // point in `control`'s client area.
  void Mouse(UINT message, WPARAM keys, TControl& control, int x, int y) {
    const TPoint screen = control.ClientToScreen({x, y});
    const TPoint client = Source->ScreenToClient(screen);
    PostMessageA(Source->Handle(), message, keys, MAKELPARAM(client.X, client.Y));
    wintest::Pump();
  }

  wintest::TWatchdog Watchdog;
  TForm Left{nullptr};
  TForm Right{nullptr};
  TPanel* Source = new TPanel(&Left);
  TPanel* Target = new TPanel(&Right);
  TLabel* Refuser = new TLabel(&Right);
  std::vector<std::string> Log;
};

TEST_F(DragTest, DropOnAnotherFormReachesTheTargetAndEndsTheSource) {
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, *Source, 20, 20);
  EXPECT_TRUE(Source->Dragging()) << "an automatic drag waits for the mouse to move";
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, *Target, 30, 40);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, *Target, 50, 45);
  Mouse(WM_LBUTTONUP, 0, *Target, 50, 45);
  EXPECT_EQ(Log, (std::vector<std::string>{"over enter 30,40", "over move 50,45", "over move 50,45",
                                           "over leave 50,45", "drop source 50,45", "end target 50,45"}));
  EXPECT_FALSE(Source->Dragging());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragTest, RefusedOrCancelledDragsDropNothing) {
  struct TCase {
    const char* Name;
    bool OverRefuser;  // released over the label that takes no drops
    bool Escape;       // cancelled with Escape before the release
    bool RightButton;  // cancelled with the other button
  };
  const TCase cases[] = {
      {"released over a refusing control", true, false, false},
      {"escape", false, true, false},
      {"other button", false, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Log.clear();
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, *Source, 20, 20);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, *Target, 30, 40);
    if (c.OverRefuser) Mouse(WM_MOUSEMOVE, MK_LBUTTON, *Refuser, 5, 5);
    if (c.Escape) wintest::PressKey({VK_ESCAPE}, Source->Handle());
    if (c.RightButton) Mouse(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, *Target, 30, 40);
    EXPECT_EQ(Source->Dragging(), c.OverRefuser);
    Mouse(WM_LBUTTONUP, 0, c.OverRefuser ? static_cast<TControl&>(*Refuser) : *Target, 5, 5);
    ASSERT_GE(Log.size(), 3u);
    EXPECT_EQ(Log[0], "over enter 30,40");
    EXPECT_EQ(Log[1].rfind("over leave ", 0), 0u) << Log[1];
    EXPECT_EQ(Log[2].rfind("end none ", 0), 0u) << Log[2];
    EXPECT_EQ(Log.size(), 3u);
    EXPECT_FALSE(Source->Dragging());
  }
}

TEST_F(DragTest, ReleaseBeforeTheMouseMovesFarIsAClick) {
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, *Source, 20, 20);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, *Source, 21, 21);
  Mouse(WM_LBUTTONUP, 0, *Source, 21, 21);
  EXPECT_EQ(Log, std::vector<std::string>{"click"});
  EXPECT_FALSE(Source->Dragging());
}

TEST_F(DragTest, ImmediateDragOfAGraphicControlAndEndDragFromTheDropHandler) {
  auto* label = new TLabel(&Left);
  label->SetParent(&Left);
  label->SetBounds(10, 100, 100, 20);
  label->SetCaption("drag me");
  label->OnMouseDown = [label](TObject*, TMouseButton, TShiftState, int, int) { label->BeginDrag(true); };
  label->OnEndDrag = Source->OnEndDrag;
  Target->OnDragOver = [this](TObject*, TObject*, int x, int y, TDragState state, bool& accept) {
    Log.push_back(std::string("over ") + StateName(state) + " " + Where(x, y));
    accept = true;
  };
  Target->OnDragDrop = [this, label](TObject*, TObject* source, int, int) {
    Log.push_back(source == label ? "drop label" : "drop other");
    label->EndDrag(true);  // ending from inside the drop ends nothing twice
  };
  // The label is drawn by the left form, whose window gets the messages.
  auto post = [&](UINT message, WPARAM keys, TControl& control, int x, int y) {
    const TPoint client = Left.ScreenToClient(control.ClientToScreen({x, y}));
    PostMessageA(Left.Handle(), message, keys, MAKELPARAM(client.X, client.Y));
    wintest::Pump();
  };
  post(WM_LBUTTONDOWN, MK_LBUTTON, *label, 5, 5);
  EXPECT_TRUE(label->Dragging());
  post(WM_MOUSEMOVE, MK_LBUTTON, *Target, 7, 8);
  post(WM_LBUTTONUP, 0, *Target, 7, 8);
  EXPECT_EQ(Log, (std::vector<std::string>{"over enter 7,8", "over move 7,8", "over leave 7,8", "drop label",
                                           "end target 7,8"}));
}

}  // namespace
