#include "win/application.h"

#include <gtest/gtest.h>

#include "base/scoped_value.h"
#include "tests/support/win/win_test_support.h"
#include "win/bit_btn.h"
#include "win/clipboard.h"
#include "win/form.h"
#include "win/message_box.h"
#include "win/popup_menu.h"
#include "win/screen.h"
#include "win/tab_control.h"

namespace {

TEST(ApplicationTest, IdleHandlerRunsUntilItIsDoneAndProcessMessagesIsReentrant) {
  wintest::TWatchdog watchdog;
  int idleCalls = 0;
  int nestedHandled = 0;
  UINT message = RegisterWindowMessageA("Kesto: application test");
  TForm form(nullptr);
  HWND window = form.Handle();
  TScopedValue<std::function<void(TObject*, bool&)>> idle(Application.OnIdle, [&](TObject*, bool& done) {
    done = ++idleCalls >= 3;
    if (done) {
      // Handling messages from inside a handler runs them at once.
      PostMessageA(window, message, 0, 0);
      MSG msg;
      if (PeekMessageA(&msg, window, message, message, PM_NOREMOVE)) ++nestedHandled;
      Application.ProcessMessages();
      Application.Terminate();
    }
  });
  Application.Run();
  EXPECT_EQ(idleCalls, 3);
  EXPECT_EQ(nestedHandled, 1);
  EXPECT_TRUE(Application.Terminated());
  Application.ResetTerminated();
}

TEST(ApplicationTest, MessageBoxesGoThroughTheReplaceableHandler) {
  std::vector<std::string> shown;
  TMessageBoxOverride boxes([&](HWND, const std::string& text, const std::string& caption, unsigned flags) {
    shown.push_back(caption + ": " + text + (flags & MB_YESNO ? " [yes/no]" : ""));
    return IDYES;
  });
  EXPECT_EQ(
      Application.MessageBox("Delete this custom dictionary?", "Confirmation:", MB_YESNO | MB_ICONWARNING),
      IDYES);
  TScopedValue<std::string> title(Application.Title, "Kestoria");
  ShowMessage("Done");
  EXPECT_EQ(shown, (std::vector<std::string>{"Confirmation:: Delete this custom dictionary? [yes/no]",
                                             "Kestoria: Done"}));
}

TEST(ApplicationTest, ScreenKnowsMonitorsCursorsAndForms) {
  ASSERT_GE(Screen.MonitorCount(), 1);
  const TMonitor primary = Screen.MonitorFromWindow(nullptr);
  EXPECT_TRUE(primary.Primary);
  EXPECT_EQ(primary.BoundsRect.Width(), Screen.Width());
  EXPECT_FALSE(primary.WorkareaRect.IsEmpty());
  EXPECT_EQ(Screen.MonitorFromPoint({5, 5}).Handle, primary.Handle);
  EXPECT_NE(Screen.Cursors(crHourGlass), Screen.Cursors(crArrow));
  EXPECT_EQ(Screen.Cursors(5), Screen.Cursors(crArrow)) << "an unknown program cursor shows the arrow";
  {
    TScreenCursorScope busy;
    EXPECT_EQ(Screen.Cursor(), crHourGlass);
  }
  EXPECT_EQ(Screen.Cursor(), crDefault);
  const int forms = Screen.FormCount();
  {
    TForm form(nullptr);
    EXPECT_EQ(Screen.FormCount(), forms + 1);
  }
  EXPECT_EQ(Screen.FormCount(), forms);
}

TEST(ApplicationTest, HelpOpensTheTopicOfTheControlOrItsParent) {
  TForm form(nullptr);
  form.HelpContext = 6000;
  auto* tabs = new TTabControl(&form);
  tabs->SetParent(&form);
  tabs->HelpContext = 109;
  auto* inner = new TTabControl(&form);
  inner->SetParent(tabs);
  std::vector<int> topics;
  TScopedValue<std::function<bool(int)>> help(Application.OnHelp, [&](int context) {
    topics.push_back(context);
    return true;
  });
  for (TWinControl* control : std::initializer_list<TWinControl*>{inner, &form}) {
    HELPINFO info{};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.hItemHandle = control->Handle();
    SendMessageA(form.Handle(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  }
  EXPECT_EQ(topics, (std::vector<int>{109, 6000}));
}

TEST(ApplicationTest, ClipboardKeepsText) {
  Clipboard().SetAsText("Kesto clipboard");
  EXPECT_TRUE(Clipboard().HasText());
  EXPECT_EQ(Clipboard().AsText(), "Kesto clipboard");
  Clipboard().Clear();
  EXPECT_FALSE(Clipboard().HasText());
  EXPECT_EQ(Clipboard().AsText(), "");
}

TEST(PopupTest, KeysChooseAnItemOfAPopupMenu) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  form.Show();
  TPopupMenu menu(nullptr);
  std::string chosen;
  for (const char* caption : {"Ignore", "Add", "-", "Change"}) {
    auto* item = new TMenuItem(nullptr);
    item->Caption = caption;
    item->OnClick = [&chosen, item](TObject*) { chosen = item->Caption; };
    menu.Items()->Add(item);
  }
  menu.Items()->Items(1)->Enabled = false;
  // The menu's own loop takes the keys that wait in the queue: the accelerator of "Change".
  PostMessageA(form.Handle(), WM_KEYDOWN, 'C', 0);
  PostMessageA(form.Handle(), WM_CHAR, 'c', 0);
  menu.Popup(20, 20);
  EXPECT_EQ(chosen, "Change");
}

TEST(TabControlTest, UserTabChangesFireTheEventsAndProgramOnesDoNot) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  auto* tabs = new TTabControl(&form);
  tabs->SetParent(&form);
  tabs->SetBounds(0, 0, 300, 200);
  tabs->SetMultiLine(true);
  for (const char* caption : {"Synonyms", "Type of", "Antonyms"}) tabs->Tabs().Add(caption);
  std::vector<std::string> events;
  int asked = 0;
  tabs->OnChanging = [&](TObject*, bool& allow) {
    events.push_back("changing");
    allow = ++asked == 1;
  };
  tabs->OnChange = [&](TObject*) { events.push_back("change " + tabs->Tabs()[tabs->TabIndex()]); };
  tabs->SetTabIndex(1);
  EXPECT_TRUE(events.empty());
  form.Show();
  tabs->SetFocus();
  wintest::PressKey({VK_RIGHT});
  wintest::PressKey({VK_LEFT});  // refused by OnChanging
  EXPECT_EQ(events, (std::vector<std::string>{"changing", "change Antonyms", "changing"}));
  const TRect display = tabs->DisplayRect();
  EXPECT_GT(display.Top, 0);
  EXPECT_LT(display.Bottom, tabs->ClientHeight());
}

// The tabs stand on the side asked for, and the area for what they show lies beside them: the room
// between that area and the control's edges is the tabs' on their side only.
TEST(TabControlTest, TabsStandOnTheSideAskedFor) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  auto* tabs = new TTabControl(&form);
  tabs->SetParent(&form);
  tabs->SetBounds(0, 0, 300, 200);
  for (const char* caption : {"Synonyms", "Type of", "Antonyms"}) tabs->Tabs().Add(caption);
  form.Show();
  // More than a frame's width: the tabs are there.
  constexpr int tabsRoom = 10;
  for (TTabPosition side : {tpBottom, tpLeft, tpRight, tpTop}) {
    tabs->SetTabPosition(side);
    const TRect display = tabs->DisplayRect();
    const int room[] = {display.Top, tabs->ClientHeight() - display.Bottom, display.Left,
                        tabs->ClientWidth() - display.Right};
    for (int edge = tpTop; edge <= tpRight; ++edge)
      EXPECT_EQ(room[edge] > tabsRoom, edge == side) << "tabs at side " << side << ", edge " << edge;
  }
}

TEST(BitBtnTest, KindsGiveCaptionResultAndDialogKey) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  auto* ok = new TBitBtn(&form);
  ok->SetParent(&form);
  ok->SetKind(bkOK);
  ok->Glyph().SetSize(16, 16);
  auto* cancel = new TBitBtn(&form);
  cancel->SetParent(&form);
  cancel->SetLeft(100);
  cancel->SetKind(bkCancel);
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_TRUE(ok->Default());
  EXPECT_TRUE(cancel->Cancel);
  wintest::WhenIdle([] { wintest::PressKey({VK_ESCAPE}); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  wintest::WhenIdle([] { wintest::PressKey({VK_RETURN}); });
  EXPECT_EQ(form.ShowModal(), mrOk);
}

}  // namespace
