#include <gtest/gtest.h>

#include "base/scoped_value.h"
#include "tests/support/win/win_test_support.h"
#include "win/application.h"
#include "win/button.h"
#include "win/data_module.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/panel.h"
#include "win/screen.h"
#include "win/timer.h"

namespace {

using TEventLog = std::vector<std::string>;

// The application is one object for the whole test program: every test puts back what it changed.
class ApplicationEventsTest : public ::testing::Test {
 protected:
  ~ApplicationEventsTest() override {
    Application.SetMainForm(nullptr);
    Application.Restore();
    Application.Icon().SetHandle(nullptr);
    Application.SetHint("");
  }

  wintest::TWatchdog Watchdog;
  TEventLog Events;
};

TEST_F(ApplicationEventsTest, HintIsTheLongHintOfTheControlUnderTheMouseOrItsParent) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 200, 100);
  panel->Hint = "Panel|Text of the panel";
  auto* button = new TButton(&form);
  button->SetParent(panel);
  button->SetBounds(8, 8, 75, 25);  // no hint: the panel's counts
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(8, 120, 100, 21);
  edit->Hint = "Only a hint";
  TScopedValue<std::function<void(TObject*)>> hint(Application.OnHint,
                                                   [&](TObject*) { Events.push_back(Application.Hint()); });
  form.Show();
  for (TWinControl* control : std::initializer_list<TWinControl*>{panel, button, edit, &form}) {
    // On the form, a point of its own away from its children.
    const TPoint at = control == &form ? TPoint{250, 150} : TPoint{3, 3};
    wintest::MoveMouse(control->Handle(), at.X, at.Y);
    wintest::Pump();
  }
  // The button shares the panel's text, so moving on to it changes nothing.
  EXPECT_EQ(Events, (TEventLog{"Text of the panel", "Only a hint", ""}));
}

TEST_F(ApplicationEventsTest, MainFormsMinimiseAndRestoreFireOncePerChange) {
  TForm main(nullptr);
  TForm other(nullptr);
  main.SetBounds(10, 10, 300, 200);
  other.SetBounds(320, 10, 200, 100);
  Application.SetMainForm(&main);
  TScopedValue<std::function<void(TObject*)>> minimize(Application.OnMinimize,
                                                       [&](TObject*) { Events.push_back("minimize"); });
  TScopedValue<std::function<void(TObject*)>> restore(Application.OnRestore,
                                                      [&](TObject*) { Events.push_back("restore"); });
  main.Show();
  other.Show();
  SendMessageA(other.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);  // another form: no event
  SendMessageA(main.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);   // the user's command
  EXPECT_TRUE(Application.Minimized());
  EXPECT_TRUE(IsIconic(main.Handle()));
  Application.Minimize();  // already minimised
  SendMessageA(main.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(Application.Minimized());
  Application.Minimize();  // the program's own
  Application.Restore();
  EXPECT_EQ(Events, (TEventLog{"minimize", "restore", "minimize", "restore"}));
  EXPECT_EQ(main.WindowState(), wsNormal);
}

TEST_F(ApplicationEventsTest, HiddenMainFormStaysHiddenWhileTheLoopRuns) {
  for (bool showMainForm : {false, true}) {
    TForm main(nullptr);
    Application.SetMainForm(&main);
    TScopedValue<bool> show(Application.ShowMainForm, showMainForm);
    bool visibleInLoop = !showMainForm;
    wintest::WhenIdle([&] {
      visibleInLoop = IsWindowVisible(main.Handle()) != FALSE;
      Application.Terminate();
    });
    Application.Run();
    Application.ResetTerminated();
    EXPECT_EQ(visibleInLoop, showMainForm);
    Application.SetMainForm(nullptr);
  }
}

TEST_F(ApplicationEventsTest, IconIsTheApplicationWindowsAndEveryFormsIncludingLaterOnes) {
  TForm before(nullptr);
  before.Show();
  Application.Icon().SetHandle(CopyIcon(LoadIconA(nullptr, IDI_APPLICATION)));
  const auto icon = reinterpret_cast<LRESULT>(Application.Icon().Handle());
  ASSERT_NE(icon, 0);
  TForm after(nullptr);
  after.Show();
  for (HWND window : {Application.Handle(), before.Handle(), after.Handle()}) {
    EXPECT_EQ(SendMessageA(window, WM_GETICON, ICON_BIG, 0), icon);
    EXPECT_EQ(SendMessageA(window, WM_GETICON, ICON_SMALL, 0), icon);
  }
}

TEST_F(ApplicationEventsTest, HelpCommandsReachTheHelpSystemWithTheHelpFile) {
  struct TRequest {
    std::string File;
    unsigned Command;
    ULONG_PTR Data;
    bool operator==(const TRequest&) const = default;
  };
  std::vector<TRequest> requests;
  THelpSystemOverride help([&](HWND owner, const std::string& file, unsigned command, ULONG_PTR data) {
    EXPECT_EQ(owner, Application.Handle());
    requests.push_back({file, command, data});
    return command != HELP_QUIT;
  });
  TScopedValue<std::string> file(Application.HelpFile, "");
  EXPECT_FALSE(Application.HelpCommand(HELP_FINDER, 0)) << "no help file, no help";
  Application.HelpFile = "C:\\Kesto\\Kesto.hlp";
  static const char emptyKey[] = "";
  EXPECT_TRUE(Application.HelpCommand(HELP_FINDER, 0));
  EXPECT_TRUE(Application.HelpCommand(HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(emptyKey)));
  EXPECT_TRUE(Application.HelpContext(5000));
  EXPECT_FALSE(Application.HelpCommand(HELP_QUIT, 0));
  const std::string hlp = "C:\\Kesto\\Kesto.hlp";
  EXPECT_EQ(requests, (std::vector<TRequest>{{hlp, HELP_FINDER, 0},
                                             {hlp, HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(emptyKey)},
                                             {hlp, HELP_CONTEXT, 5000},
                                             {hlp, HELP_QUIT, 0}}));
}

// A module the way programs write one: its constructor sets up its components.
class TTestDataModule : public TDataModule {
 public:
  TTestDataModule(TComponent* owner, TEventLog& events) : TDataModule(owner), Timer(new TTimer(this)) {
    Timer->SetInterval(10);
    Timer->SetOnTimer([&events, this](TObject*) {
      events.push_back("tick");
      Timer->SetEnabled(false);
    });
    OnDestroy = [&events, this](TObject*) {
      events.push_back(Timer->Owner() == this ? "destroy with its timer" : "destroy without");
    };
  }
  TTimer* Timer;
};

TEST_F(ApplicationEventsTest, DataModuleHoldsItsComponentsUntilItGoesWithItsOwner) {
  wintest::TFakeTimers clock;
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* module = new TTestDataModule(owner.get(), Events);
  ASSERT_EQ(Screen.DataModuleCount(), 1);
  EXPECT_EQ(Screen.DataModules(0), module);
  module->Timer->SetEnabled(true);
  clock.Advance(10);
  owner.reset();
  EXPECT_EQ(Screen.DataModuleCount(), 0);
  EXPECT_EQ(Events, (TEventLog{"tick", "destroy with its timer"}));
  EXPECT_EQ(clock.Running(), 0u);
}

}  // namespace
