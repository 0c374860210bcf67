#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/support/win/system_call_counter.h"
#include "tests/support/win/thread_hook.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/button.h"
#include "win/combo_box.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/group_box.h"
#include "win/hint_window.h"
#include "win/label.h"
#include "win/list_box.h"
#include "win/memo.h"
#include "win/page_control.h"
#include "win/panel.h"
#include "win/popup_menu.h"
#include "win/scroll_box.h"
#include "win/speed_button.h"
#include "win/timer.h"

namespace {

using wintest::PressKey;

class ControlsTest : public ::testing::Test {
 protected:
  template <class T>
  T* Make(TWinControl* parent, int left, int top, int width, int height) {
    auto* control = new T(&Form);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
};

TEST_F(ControlsTest, EditReportsEveryChangeAndKeepsItsSelection) {
  auto* edit = Make<TEdit>(&Form, 8, 8, 120, 21);
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  Form.Show();
  edit->SetFocus();
  wintest::TypeText("Kesto");
  EXPECT_EQ(edit->Text(), "Kesto");
  EXPECT_EQ(changes, 5);
  edit->SetText("Kesto Editor");
  EXPECT_EQ(changes, 6);
  edit->SetSelStart(6);
  edit->SetSelLength(6);
  EXPECT_EQ(edit->SelText(), "Editor");
  edit->SetSelText("Suite");
  EXPECT_EQ(edit->Text(), "Kesto Suite");
  edit->SetReadOnly(true);
  wintest::TypeText("x");
  EXPECT_EQ(edit->Text(), "Kesto Suite");
}

TEST_F(ControlsTest, DeletedWindowedChildLeavesItsParentsTabOrder) {
  auto* panel = Make<TPanel>(&Form, 0, 0, 200, 100);
  auto* first = Make<TEdit>(panel, 8, 8, 80, 21);
  auto* second = Make<TEdit>(panel, 8, 40, 80, 21);
  Form.Show();
  delete first;
  std::vector<TWinControl*> order;
  panel->GetTabOrderList(order);
  EXPECT_EQ(order, std::vector<TWinControl*>{second});
  EXPECT_EQ(panel->ControlCount(), 1);
  delete panel;  // destroys the panel's window over the tab order that is left
}

TEST_F(ControlsTest, MemoLinesFollowTheText) {
  auto* memo = Make<TMemo>(&Form, 8, 8, 200, 80);
  memo->Lines().Add("first");
  memo->Lines().Add("second");
  memo->Lines().Insert(1, "middle");
  EXPECT_EQ(memo->Text(), "first\r\nmiddle\r\nsecond");
  memo->Lines().Delete(0);
  EXPECT_EQ(memo->Lines().Count(), 2);
  EXPECT_EQ(memo->Lines()[1], "second");
  EXPECT_THROW(memo->Lines().Get(2), EStringListError);
}

// The bytes the process's own heap hands out, where the platform's controls keep their data.
std::size_t ProcessHeapInUse() {
  std::size_t inUse = 0;
  PROCESS_HEAP_ENTRY entry{};
  HeapLock(GetProcessHeap());
  while (HeapWalk(GetProcessHeap(), &entry))
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) inUse += entry.cbData;
  HeapUnlock(GetProcessHeap());
  return inUse;
}

// A window that makes and closes memos all day (the definitions window makes one per sense) keeps nothing
// of them; a memo made again keeps its text, and its window going is no change of the text.
TEST_F(ControlsTest, MemosLeaveNothingBehindAndKeepTheirTextWhenMadeAgain) {
  constexpr char Text[] =
      "A domesticated carnivorous mammal that typically has a long snout, an acute sense of smell and a "
      "barking, howling or whining voice";
  Form.Show();
  const auto makeAndClose = [this, &Text] {
    auto* memo = Make<TMemo>(&Form, 8, 8, 150, 80);
    memo->SetText(Text);
    memo->Update();
    delete memo;
  };
  makeAndClose();
  const std::size_t before = ProcessHeapInUse();
  for (int i = 0; i < 100; ++i) makeAndClose();
  EXPECT_LT(ProcessHeapInUse(), before + 1024) << "from " << before;

  auto* memo = Make<TMemo>(&Form, 8, 8, 150, 80);
  memo->SetText(Text);
  int changes = 0;
  memo->OnChange = [&changes](TObject*) { ++changes; };
  memo->SetWordWrap(false);
  EXPECT_EQ(memo->Text(), Text);
  EXPECT_NE(GetWindowLongA(memo->Handle(), GWL_STYLE) & ES_AUTOHSCROLL, 0);
  delete memo;
  EXPECT_EQ(changes, 0);
}

TEST_F(ControlsTest, CheckBoxAndListBoxReportClicks) {
  auto* check = Make<TCheckBox>(&Form, 8, 8, 120, 17);
  check->SetCaption("&Wrap");
  auto* list = Make<TListBox>(&Form, 8, 40, 120, 80);
  for (const char* word : {"one", "two", "three"}) list->Items().Add(word);
  std::vector<std::string> clicks;
  check->OnClick = [&](TObject*) { clicks.push_back(check->Checked() ? "checked" : "unchecked"); };
  list->OnClick = [&](TObject*) { clicks.push_back("item " + std::to_string(list->ItemIndex())); };
  Form.Show();
  check->SetFocus();
  PressKey({VK_SPACE});
  PressKey({'W', false, true});
  check->SetChecked(true);  // the program's change clicks as well
  list->SetItemIndex(0);    // a list box reports only the user's choices
  list->SetFocus();
  PressKey({VK_DOWN});
  EXPECT_EQ(clicks, (std::vector<std::string>{"checked", "unchecked", "checked", "item 1"}));
}

TEST_F(ControlsTest, PageControlShowsOnlyTheActivePageAndFollowsAccelerators) {
  auto* pages = Make<TPageControl>(&Form, 0, 0, 300, 200);
  auto makePage = [&](const char* caption) {
    auto* page = new TTabSheet(&Form);
    page->SetPageControl(pages);
    page->SetCaption(caption);
    return page;
  };
  TTabSheet* words = makePage("&Words");
  TTabSheet* pairs = makePage("&Pairs");
  TTabSheet* excluded = makePage("E&xcluded");
  auto* edit = Make<TEdit>(pairs, 8, 8, 100, 21);
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(pages->ActivePage(), words);
  EXPECT_FALSE(edit->CanFocus()) << "controls of a hidden page cannot take the focus";
  Form.Show();
  words->SetFocus();
  PressKey({'P', false, true});
  EXPECT_EQ(pages->ActivePage(), pairs);
  EXPECT_TRUE(edit->CanFocus());
  EXPECT_EQ(changes, 1);
  excluded->SetTabVisible(false);
  EXPECT_EQ(TabCtrl_GetItemCount(pages->Handle()), 2);
  pages->SetActivePage(excluded);
  EXPECT_EQ(pages->ActivePage(), pairs) << "a page without a tab cannot be shown";
  pages->SetActivePageIndex(0);
  EXPECT_EQ(pages->ActivePage(), words);
  EXPECT_EQ(changes, 1) << "the program's page changes fire nothing";
  const TRect display = pages->DisplayRect();
  EXPECT_EQ(words->BoundsRect(), display);
}

TEST_F(ControlsTest, SpeedButtonsOfAGroupStayDownOneAtATime) {
  Form.Show();
  auto* noun = Make<TSpeedButton>(&Form, 0, 0, 90, 21);
  auto* verb = Make<TSpeedButton>(&Form, 0, 21, 90, 21);
  for (TSpeedButton* b : {noun, verb}) {
    b->SetGroupIndex(1);
    b->AllowAllUp = true;
  }
  int clicks = 0;
  verb->OnClick = [&](TObject*) { ++clicks; };
  wintest::ClickAt(Form.Handle(), 10, 5);
  EXPECT_TRUE(noun->Down());
  wintest::ClickAt(Form.Handle(), 10, 25);
  EXPECT_TRUE(verb->Down());
  EXPECT_FALSE(noun->Down());
  wintest::ClickAt(Form.Handle(), 10, 25);
  EXPECT_FALSE(verb->Down());
  EXPECT_EQ(clicks, 2);
  // A handler that acts on the press itself ends it without a click.
  verb->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { verb->EndPress(); };
  wintest::ClickAt(Form.Handle(), 10, 25);
  EXPECT_EQ(clicks, 2);
}

// Where a button's caption shows, pixel by pixel inside its edges: darker than the button's face by at
// least half as much as its darkest pixel, so black letters and grey ones show the same shapes.
std::vector<bool> CaptionPixels(TButton& button) {
  constexpr int edge = 3;
  const auto brightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
  HDC dc = wintest::PixelDC(button.Handle());
  std::vector<int> shown;
  for (int y = edge; y < button.Height() - edge; ++y)
    for (int x = edge; x < button.Width() - edge; ++x) shown.push_back(brightness(GetPixel(dc, x, y)));
  ReleaseDC(button.Handle(), dc);
  const int face = brightness(GetSysColor(COLOR_BTNFACE));
  const int middle = (face + *std::min_element(shown.begin(), shown.end())) / 2;
  std::vector<bool> caption;
  for (const int pixel : shown) caption.push_back(pixel < middle);
  return caption;
}

// A disabled button shows its caption as an enabled one does, only engraved in other colours: the
// same letters in the same places, none lost at its end.
TEST_F(ControlsTest, ADisabledButtonShowsItsCaptionAsAnEnabledOneDoes) {
  auto* enabled = Make<TButton>(&Form, 8, 8, 75, 23);
  auto* disabled = Make<TButton>(&Form, 96, 8, 75, 23);
  auto* focused = Make<TEdit>(&Form, 8, 40, 100, 21);
  for (TButton* button : {enabled, disabled}) button->SetCaption("&Sostituisci");
  disabled->SetEnabled(false);
  Form.SetBounds(40, 40, 240, 120);
  Form.Show();
  focused->SetFocus();
  wintest::Pump();
  const std::vector<bool> letters = CaptionPixels(*enabled);
  const std::vector<bool> engraved = CaptionPixels(*disabled);
  ASSERT_EQ(letters.size(), engraved.size());
  const auto count = [](const std::vector<bool>& pixels) {
    return std::count(pixels.begin(), pixels.end(), true);
  };
  std::size_t differing = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) differing += letters[i] != engraved[i] ? 1 : 0;
  EXPECT_GT(count(letters), 40);
  EXPECT_LT(differing * 10, static_cast<std::size_t>(count(letters)))
      << differing << " of " << count(letters);
  SaveWindowShot(Form.Handle(), "Disabled_button");
}

TEST_F(ControlsTest, AlignAndAnchorsFollowTheParentsSize) {
  Form.SetClientSize(400, 300);
  auto* right = Make<TPanel>(&Form, 0, 0, 105, 10);
  right->SetAlign(alRight);
  auto* top = Make<TPanel>(&Form, 0, 0, 10, 40);
  top->SetAlign(alTop);
  auto* client = Make<TPanel>(&Form, 0, 0, 10, 10);
  client->SetAlign(alClient);
  auto* stretch = Make<TButton>(top, 10, 5, 100, 25);
  stretch->SetAnchors(akLeft | akTop | akRight);
  auto* corner = Make<TButton>(client, 10, 100, 50, 25);
  corner->SetAnchors(akRight | akBottom);
  // Top and bottom first, across the whole width; then the sides; the client takes the rest.
  EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 400, 40}));
  EXPECT_EQ(right->BoundsRect(), (TRect{295, 40, 400, 300}));
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 40, 295, 300}));
  Form.Show();
  Form.SetClientSize(500, 360);
  wintest::Pump();
  EXPECT_EQ(right->BoundsRect(), (TRect{395, 40, 500, 360}));
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 40, 395, 360}));
  EXPECT_EQ(stretch->Width(), 200);
  EXPECT_EQ(corner->BoundsRect(), (TRect{110, 160, 160, 185}));
}

// Laying out controls that already stand where the layout puts them moves none of their windows:
// each move costs the window system a round trip, and a combo box places its field and list anew.
TEST_F(ControlsTest, ControlsAlreadyInPlaceAreNotMovedAgain) {
  Form.SetClientSize(400, 300);
  auto* top = Make<TPanel>(&Form, 0, 0, 10, 40);
  top->SetAlign(alTop);
  auto* list = Make<TComboBox>(top, 10, 5, 120, 21);
  auto* client = Make<TPanel>(&Form, 0, 0, 10, 10);
  client->SetAlign(alClient);
  Form.Show();
  wintest::Pump();
  std::vector<HWND> moved;
  {
    const TThreadHook<WH_CALLWNDPROC> hook([&moved](int, WPARAM, LPARAM lParam) {
      const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
      if (sent.message == WM_WINDOWPOSCHANGING) moved.push_back(sent.hwnd);
      return true;
    });
    Form.Realign();
    list->SetBounds(list->Left(), list->Top(), list->Width(), list->Height());
  }
  EXPECT_TRUE(moved.empty()) << moved.size() << " windows moved";
  list->SetBounds(30, 5, 120, list->Height());
  RECT placed{};
  GetWindowRect(list->Handle(), &placed);
  MapWindowPoints(HWND_DESKTOP, top->Handle(), reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.left, 30) << "a control given a new place must still move there";
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 40, 400, 300}));
}

// A message reaches the control behind a window, of the library's own classes or of the system's,
// without a window property read: the window server keeps those, a round trip for every message.
TEST_F(ControlsTest, MessagesReachTheirControlsWithoutReadingWindowProperties) {
  auto* panel = Make<TPanel>(&Form, 0, 0, 100, 40);
  auto* list = Make<TComboBox>(&Form, 0, 50, 120, 21);
  auto* field = Make<TEdit>(&Form, 0, 80, 120, 21);
  Form.Show();
  wintest::Pump();
  const TSystemCallCounter calls;
  const std::pair<TWinControl*, UINT> messages[] = {
      {&Form, WM_GETTEXTLENGTH}, {panel, WM_GETTEXTLENGTH}, {list, CB_GETCOUNT}, {field, WM_GETTEXTLENGTH}};
  for (const auto& [control, message] : messages) {
    control->Perform(message, 0, 0);
    control->Invalidate();
    EXPECT_EQ(TWinControl::FromHandle(control->Handle()), control);
  }
  wintest::Pump();
  EXPECT_EQ(calls[TSystemCall::PropertyRead], 0);
  EXPECT_EQ(TWinControl::FromHandle(GetDesktopWindow()), nullptr);
}

TEST_F(ControlsTest, ScrollBoxScrollsItsChildren) {
  auto* box = Make<TScrollBox>(&Form, 0, 0, 200, 100);
  box->HorzScrollBar().SetVisible(false);
  auto* low = Make<TLabel>(box, 0, 250, 50, 20);
  Form.Show();
  box->UpdateScrollBars();
  EXPECT_TRUE(box->VertScrollBar().IsScrollBarVisible());
  EXPECT_EQ(box->VertScrollBar().Range(), 270);
  box->VertScrollBar().SetPosition(150);
  EXPECT_EQ(low->Top(), 100);
  box->VertScrollBar().SetPosition(10000);
  EXPECT_EQ(box->VertScrollBar().Position(), 270 - box->ClientHeight());
  SendMessageA(box->Handle(), WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(low->Top(), 250);
}

TEST_F(ControlsTest, GroupBoxAcceleratorFocusesItsFirstControl) {
  auto* group = Make<TGroupBox>(&Form, 8, 8, 200, 100);
  group->SetCaption("&Options");
  auto* inner = Make<TEdit>(group, 8, 20, 100, 21);
  auto* outer = Make<TEdit>(&Form, 8, 120, 100, 21);
  Form.Show();
  outer->SetFocus();
  PressKey({'O', false, true});
  EXPECT_TRUE(inner->Focused());
}

TEST_F(ControlsTest, MouseWheelGoesToTheFirstControlThatTakesIt) {
  auto* panel = Make<TPanel>(&Form, 0, 0, 200, 100);
  auto* edit = Make<TEdit>(panel, 8, 8, 100, 21);
  std::vector<std::string> offered;
  edit->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool&) {
    offered.push_back("edit " + std::to_string(delta));
  };
  panel->OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool& handled) {
    offered.push_back("panel");
    handled = true;
  };
  Form.OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool&) { offered.push_back("form"); };
  SendMessageA(edit->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(10, 10));
  EXPECT_EQ(offered, (std::vector<std::string>{"edit -120", "panel"}));
}

TEST(PopupMenuTest, AutomaticAcceleratorsAreShownButNeverChangeCaptions) {
  TPopupMenu menu(nullptr);
  std::vector<TMenuItem*> items;
  for (const char* caption : {"apple", "&banana", "avocado", "-", "2nd"}) {
    auto* item = new TMenuItem(nullptr);
    item->Caption = caption;
    menu.Items()->Add(item);
    items.push_back(item);
  }
  EXPECT_EQ(menu.DisplayCaption(*items[0]), "&apple");
  EXPECT_EQ(menu.DisplayCaption(*items[1]), "&banana");
  EXPECT_EQ(menu.DisplayCaption(*items[2]), "a&vocado");
  EXPECT_EQ(menu.DisplayCaption(*items[4]), "&2nd");
  EXPECT_EQ(items[0]->Caption, "apple");
  menu.AutoHotkeys = maManual;
  EXPECT_EQ(menu.DisplayCaption(*items[0]), "apple");
  menu.Items()->Clear();
  EXPECT_EQ(menu.Items()->Count(), 0);
}

TEST(TimerTest, RunsOnlyWhileEnabledWithAnIntervalAndAHandler) {
  wintest::TFakeTimers clock;
  TTimer timer(nullptr);
  int ticks = 0;
  timer.SetInterval(100);
  EXPECT_FALSE(timer.Running()) << "no handler yet";
  timer.SetOnTimer([&](TObject*) { ++ticks; });
  clock.Advance(250);
  EXPECT_EQ(ticks, 2);
  timer.SetEnabled(true);  // already running: the count goes on
  clock.Advance(50);
  EXPECT_EQ(ticks, 3);
  timer.SetInterval(0);
  clock.Advance(1000);
  EXPECT_EQ(ticks, 3);
}

TEST(TimerTest, PlatformTimersFireThroughTheMessageLoop) {
  wintest::TWatchdog watchdog;
  TTimer timer(nullptr);
  int ticks = 0;
  timer.SetInterval(10);
  timer.SetOnTimer([&](TObject*) {
    if (++ticks == 2) {
      timer.SetEnabled(false);
      Application.Terminate();
    }
  });
  Application.Run();
  Application.ResetTerminated();
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(timer.Running());
}

TEST_F(ControlsTest, HintShowsAfterThePauseAndGoesWithTheMouse) {
  wintest::TFakeTimers clock;
  auto* button = Make<TButton>(&Form, 8, 8, 75, 25);
  button->Hint = "Open Help file|Open Help file on the topic";
  button->ShowHint = true;
  Form.Show();
  wintest::MoveMouse(button->Handle(), 5, 5);
  wintest::Pump();
  clock.Advance(THintWindow::PauseMs - 1);
  EXPECT_EQ(THintWindow::Instance().Showing(), nullptr);
  clock.Advance(1);
  EXPECT_EQ(THintWindow::Instance().Showing(), button);
  EXPECT_EQ(THintWindow::Instance().Text(), "Open Help file");
  wintest::MoveMouse(Form.Handle(), 200, 150);
  wintest::Pump();
  EXPECT_EQ(THintWindow::Instance().Showing(), nullptr);
  EXPECT_EQ(GetLongHint(button->Hint), "Open Help file on the topic");
}

}  // namespace
