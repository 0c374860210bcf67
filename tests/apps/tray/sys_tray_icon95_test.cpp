#include "apps/tray/sys_tray_icon95.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/apps/tray/tray_icon_fixture.h"
#include "win/application.h"
#include "win/invalid_operation.h"

namespace {

class TrayClicks : public TrayIconTest {
 protected:
  void SetUp() override {
    TrayIconTest::SetUp();
    Icon->OnClick = [this](TObject*) { ++Clicks; };
    Icon->OnDblClick = [this](TObject*) { ++DoubleClicks; };
  }
  int Clicks = 0;
  int DoubleClicks = 0;
};

TEST_F(TrayClicks, ASingleClickArrivesOnlyAfterTheClickDelay) {
  Shell(WM_LBUTTONDOWN);
  Shell(WM_LBUTTONUP);
  Advance(300);
  EXPECT_EQ(Clicks, 0);
  Advance(150);
  EXPECT_EQ(Clicks, 1);
  Advance(2000);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(DoubleClicks, 0);
}

TEST_F(TrayClicks, ADoubleClickFiresOnlyTheDoubleClick) {
  Shell(WM_LBUTTONDOWN);
  Shell(WM_LBUTTONUP);
  Advance(150);
  Shell(WM_LBUTTONDBLCLK);
  EXPECT_EQ(DoubleClicks, 1);
  Advance(2000);
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(DoubleClicks, 1);
}

TEST_F(TrayClicks, WithoutADoubleClickHandlerTheClickComesAtOnce) {
  Icon->OnDblClick = nullptr;
  Shell(WM_LBUTTONDOWN);
  EXPECT_EQ(Clicks, 1);
}

// The menu shows where the cursor was at the click, also when the shell reported no movement.
class MenuAtCursor : public TSysTrayIcon95 {
 public:
  using TSysTrayIcon95::TSysTrayIcon95;
  void PopupAt(int x, int y) override { Shown.push_back({x, y}); }
  std::vector<POINT> Shown;
};

TEST_F(TrayClicks, RightClickShowsTheMenuOnlyWithAutoPopupAndAMenu) {
  struct TCase {
    bool AutoPopup;
    bool HasMenu;
    bool Menu;
  };
  for (const TCase& c : {TCase{true, true, true}, TCase{false, true, false}, TCase{true, false, false}}) {
    auto* icon = new MenuAtCursor(Form.get());
    icon->TimerManager().Clock = [this] { return Timers.Now(); };
    int clicks = 0;
    icon->OnClick = [&](TObject*) { ++clicks; };
    icon->OnDblClick = [](TObject*) {};
    icon->AutoPopup = c.AutoPopup;
    TPopupMenu menu(nullptr);
    if (c.HasMenu) icon->SetPopupMenu(&menu);
    SetCursorPos(321, 234);
    PostMessageA(icon->MsgWindow().Handle(), TSysTrayIcon95::CallbackMessage, 0, WM_RBUTTONDOWN);
    wintest::Pump();
    Advance(600);
    ASSERT_EQ(icon->Shown.size(), c.Menu ? 1u : 0u) << c.AutoPopup << c.HasMenu;
    if (c.Menu) {
      EXPECT_EQ(icon->Shown[0].x, 321);
      EXPECT_EQ(icon->Shown[0].y, 234);
    }
    EXPECT_EQ(clicks, c.Menu ? 0 : 1) << c.AutoPopup << c.HasMenu;
    icon->SetPopupMenu(nullptr);
    delete icon;
  }
}

TEST_F(TrayIconTest, TheShellGetsTheDocumentedRecordAndALongHintCut) {
  const std::string hint(80, 'h');
  Icon->SetHint(hint.substr(0, 60) + "ABCDEFGHIJKLMNOPQRST");
  Icon->SetActive(true);
  ASSERT_FALSE(Calls.empty());
  const NOTIFYICONDATAA& added = Calls.back().Record;
  EXPECT_EQ(Calls.back().Message, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(added.uID, 42u);
  EXPECT_EQ(added.uCallbackMessage, static_cast<UINT>(WM_USER + 100));
  EXPECT_EQ(added.uFlags, 7u);
  EXPECT_EQ(added.hWnd, Icon->MsgWindow().Handle());
  EXPECT_EQ(std::string(added.szTip), hint.substr(0, 60) + "ABC");
  EXPECT_EQ(std::strlen(added.szTip), 63u);

  Icon->SetShowHint(false);
  EXPECT_EQ(Calls.back().Message, static_cast<DWORD>(NIM_MODIFY));
  EXPECT_EQ(std::string(Calls.back().Record.szTip), "");
  Icon->SetShowHint(true);
  Icon->SetHint("short");
  EXPECT_EQ(std::string(Calls.back().Record.szTip), "short");
}

TEST_F(TrayIconTest, TheIconComesBackWhenTheShellRestartsAndGoesAtSessionEnd) {
  Icon->SetActive(true);
  Calls.clear();
  SendMessageA(Icon->MsgWindow().Handle(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].Message, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(SendMessageA(Icon->MsgWindow().Handle(), WM_QUERYENDSESSION, 0, 0), 1);
  SendMessageA(Icon->MsgWindow().Handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(Calls.back().Message, static_cast<DWORD>(NIM_DELETE));
  EXPECT_FALSE(Icon->Active());
}

TEST_F(TrayIconTest, StateShowsItsImageAndOnStateChangingMayRedirectIt) {
  TIcon enabled, disabled;
  enabled.SetHandle(LoadIconA(nullptr, IDI_APPLICATION));
  disabled.SetHandle(CopyIcon(LoadIconA(nullptr, IDI_HAND)));
  Icon->SetIcon(enabled);
  Icon->SetDisabledIcon(disabled);
  Icon->SetActive(true);
  EXPECT_EQ(Icon->CurrentImage(), Icon->Icon().Handle());
  Icon->SetState(tsDisabled);
  EXPECT_EQ(Icon->CurrentImage(), Icon->DisabledIcon().Handle());
  EXPECT_EQ(Calls.back().Record.hIcon, Icon->DisabledIcon().Handle());

  Icon->OnStateChanging = [](TObject*, TSysTrayIconState& next) { next = tsDisabled; };
  Icon->SetState(tsEnabled);
  EXPECT_EQ(Icon->State(), tsDisabled);
  Icon->OnStateChanging = [this](TObject*, TSysTrayIconState&) { Icon->SetState(tsAnimated); };
  try {
    Icon->SetState(tsEnabled);
    ADD_FAILURE() << "changing the state inside OnStateChanging must raise";
  } catch (const EInvalidOperation& error) {
    EXPECT_EQ(error.Message, "You cannot modify the state property in the OnStateChanging event !!!");
  }
  Icon->OnStateChanging = nullptr;
  Icon->SetState(tsEnabled);
  EXPECT_EQ(Icon->State(), tsEnabled);
}

TEST_F(TrayIconTest, AFreedPopupMenuIsForgotten) {
  auto* menu = new TPopupMenu(nullptr);
  Icon->SetPopupMenu(menu);
  delete menu;
  EXPECT_EQ(Icon->PopupMenu(), nullptr);
  Icon->AutoPopup = true;
  Shell(WM_RBUTTONDOWN);  // with no menu left, a right click is a click
}

TEST(TrayIconOwner, MustBeAForm) {
  TComponent owner;
  try {
    TSysTrayIcon95 icon(&owner);
    ADD_FAILURE() << "an icon owned by something else than a form must not be made";
  } catch (const EInvalidOperation& error) {
    EXPECT_EQ(error.Message, "TrayIcons must be owned by a Form !");
  }
}

class TrayAnimation : public TrayIconTest {
 protected:
  void SetUp() override {
    TrayIconTest::SetUp();
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string base = std::string(folder) + "tray-" + std::to_string(GetCurrentProcessId()) + "-";
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
      Files.push_back(base + std::to_string(i) + ".ico");
      WriteIconFile(Files.back(), colours[i]);
    }
    Icon->Animation().SetIcons(Files);
    Icon->Animation().SetInterval(400);
    Icon->OnAnimation = [this](TObject*) { ++Ticks; };
    TIcon disabled;
    disabled.SetHandle(CopyIcon(LoadIconA(nullptr, IDI_HAND)));
    Icon->SetDisabledIcon(disabled);
    Icon->SetState(tsDisabled);
    Icon->SetActive(true);
  }
  void TearDown() override {
    for (const std::string& file : Files) DeleteFileA(file.c_str());
  }

  COLORREF Shown() const { return IconColour(Icon->CurrentImage()); }

  std::vector<std::string> Files;
  int Ticks = 0;
};

TEST_F(TrayAnimation, FramesCycleEveryIntervalAndStopWithTheState) {
  Icon->SetState(tsAnimated);
  std::vector<COLORREF> seen{Shown()};
  for (int i = 0; i < 3; ++i) {
    Advance(450);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 0, 0)}));
  EXPECT_EQ(Ticks, 4);

  Icon->SetState(tsDisabled);
  EXPECT_EQ(Icon->CurrentImage(), Icon->DisabledIcon().Handle());
  Advance(3000);
  EXPECT_EQ(Ticks, 4);
  EXPECT_EQ(Icon->CurrentImage(), Icon->DisabledIcon().Handle());
}

TEST_F(TrayAnimation, AFrameThatCannotBeLoadedLeavesThePreviousImage) {
  Icon->Animation().SetIcons({Files[0], Files[1] + ".missing", Files[2]});
  Icon->SetState(tsAnimated);
  Advance(450);
  EXPECT_EQ(Shown(), RGB(255, 0, 0));
  Advance(450);
  EXPECT_EQ(Shown(), RGB(0, 0, 255));
}

TEST_F(TrayAnimation, FramesComeFromTheProgramsIconResourcesByName) {
  Icon->Animation().Options = aoIconsInExe;
  Icon->Animation().SetIcons({"one", "Two", "THREE", "four"});  // no resource "FOUR": the frame stays
  Icon->SetState(tsAnimated);
  std::vector<COLORREF> seen{Shown()};
  for (int i = 0; i < 4; ++i) {
    Advance(450);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 255),
                                         RGB(255, 0, 0)}));
}

// With the system's own shell: Wine's notification area takes the icon on the virtual display too.
TEST(TrayIconShell, TheRealShellTakesModifiesAndRemovesTheIcon) {
  TForm form(nullptr);
  auto* icon = new TSysTrayIcon95(&form);
  std::vector<bool> answers;
  auto shell = icon->ShellNotify;
  icon->ShellNotify = [&](DWORD message, NOTIFYICONDATAA& record) {
    answers.push_back(shell(message, record));
    return answers.back();
  };
  TIcon image;
  image.SetHandle(CopyIcon(LoadIconA(nullptr, IDI_APPLICATION)));
  icon->SetIcon(image);
  icon->SetActive(true);
  icon->SetHint("Kestoria");
  icon->SetActive(false);
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
}

}  // namespace

namespace {

TEST_F(TrayIconTest, HoverBeginsWithMovementAndEndsWhenTheCursorLeaves) {
  std::vector<std::string> events;
  Icon->OnMouseEnter = [&](TObject*, TShiftState, int x, int y) {
    events.push_back("enter " + std::to_string(x) + "," + std::to_string(y));
  };
  Icon->OnMouseMove = [&](TObject*, TShiftState, int, int) { events.push_back("move"); };
  Icon->OnMouseExit = [&](TObject*, TShiftState, int x, int y) {
    events.push_back("exit " + std::to_string(x) + "," + std::to_string(y));
  };
  SetCursorPos(100, 100);
  Shell(WM_MOUSEMOVE);
  Shell(WM_MOUSEMOVE);
  Advance(140);
  SetCursorPos(102, 98);  // still over the icon
  Advance(140);
  SetCursorPos(160, 100);
  Advance(140);
  EXPECT_EQ(events, (std::vector<std::string>{"enter 100,100", "move", "exit 100,100"}));
  EXPECT_FALSE(Icon->MsgWindow().Hovering());
}

}  // namespace

namespace {

// The program's main form and one more window, as the program has them when it goes to the tray.
class TrayHiding : public TrayIconTest {
 protected:
  void SetUp() override {
    TrayIconTest::SetUp();
    Application.SetMainForm(Form.get());
    Other = std::make_unique<TForm>(nullptr);
    Form->Show();
    Other->Show();
  }
  void TearDown() override {
    Application.SetMainForm(nullptr);
    // Closing the main form ends the program's loop: the next test's loops must not end with it.
    Application.ResetTerminated();
  }

  std::unique_ptr<TForm> Other;
};

TEST_F(TrayHiding, MinimisingHidesTheMainFormClosesTheOthersAndRestoringShowsTheMainFormAlone) {
  Icon->Options = toMinimizeToTray | toCloseFormsOnHideApp | toHideTaskBarIconOnShowApp;
  Icon->SetActive(true);
  int minimised = 0, restored = 0;
  Icon->OnAppMinimize = [&](TObject*) { ++minimised; };
  Icon->OnAppRestore = [&](TObject*) { ++restored; };
  Icon->AppMinimized();
  EXPECT_FALSE(Form->Visible());
  EXPECT_FALSE(Other->Visible());
  EXPECT_FALSE(IsWindowVisible(Application.Handle()));
  EXPECT_EQ(minimised, 1);

  Icon->AppRestored();
  wintest::Pump();
  EXPECT_TRUE(Form->Visible());
  EXPECT_FALSE(Other->Visible());
  EXPECT_FALSE(IsWindowVisible(Application.Handle())) << "no task-bar button while the main form shows";
  EXPECT_EQ(restored, 1);
  // Closing the main form sends the program back into the tray.
  Form->Close();
  wintest::Pump();
  EXPECT_FALSE(Form->Visible());
}

// The icon answers the application's minimise and restore from its making; freed, it lets go of them,
// unless a later owner has put its own handler there, which stays.
TEST_F(TrayIconTest, TheApplicationsMinimiseAndRestoreReachTheIconWhileItLives) {
  int minimised = 0, restored = 0;
  Icon->OnAppMinimize = [&](TObject*) { ++minimised; };
  Icon->OnAppRestore = [&](TObject*) { ++restored; };
  ASSERT_TRUE(Application.OnMinimize && Application.OnRestore);
  Application.OnMinimize(&Application);
  Application.OnRestore(&Application);
  EXPECT_EQ(minimised, 1);
  EXPECT_EQ(restored, 1);
  int later = 0;
  Application.OnRestore = [&](TObject*) { ++later; };
  delete Icon;
  Icon = nullptr;
  EXPECT_FALSE(Application.OnMinimize);
  ASSERT_TRUE(Application.OnRestore);
  Application.OnRestore(&Application);
  EXPECT_EQ(later, 1);
  Application.OnRestore = nullptr;
}

// The main form outlives an icon freed on its own: closing the form afterwards is an ordinary close,
// which leaves the other forms open and the program's window alone.
TEST_F(TrayHiding, AnIconFreedBeforeTheMainFormNoLongerHidesTheProgramWhenTheFormCloses) {
  Icon->Options = toMinimizeToTray | toCloseFormsOnHideApp | toHideTaskBarIconOnShowApp;
  Icon->SetActive(true);
  Icon->AppRestored();
  wintest::Pump();
  Other->Show();
  delete Icon;
  Icon = nullptr;
  Form->Close();
  wintest::Pump();
  EXPECT_TRUE(Other->Visible());
}

}  // namespace
