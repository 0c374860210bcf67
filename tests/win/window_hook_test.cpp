#include "win/window_hook.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "tests/support/win/foreign_program.h"
#include "tests/support/win/system_call_counter.h"
#include "tests/support/win/win_test_support.h"
#include "win/edit.h"
#include "win/form.h"

namespace {

// A window of this thread is hooked; a window of another program, or of another thread of this
// one, is refused and left as it was: its messages never pass through this thread, and a hook's
// data left in another program's window crashed the caller.
TEST(WindowHook, OnlyAWindowOfTheCallingThreadIsHooked) {
  const wintest::TWatchdog watchdog;
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  TForeignProgram notepad = TForeignProgram::Notepad();
  HWND foreign = notepad.FindControl("Edit");
  ASSERT_NE(foreign, nullptr);
  // A thread's windows go with the thread, so it waits with its window until the test is done.
  HWND otherThread = nullptr;
  HANDLE made = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread maker([&] {
    otherThread = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetEvent(made);
    // It answers its messages meanwhile, as a thread with windows does.
    while (MsgWaitForMultipleObjects(1, &done, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
      MSG message;
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }
    DestroyWindow(otherThread);
  });
  WaitForSingleObject(made, INFINITE);
  struct TCase {
    const char* What;
    HWND Window;
    bool Hooked;
  };
  const TCase cases[] = {
      {"a control of this thread", edit->Handle(), true},
      {"another program's edit control", foreign, false},
      {"a window another thread made", otherThread, false},
      {"no window", nullptr, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    int seen = 0;
    TWindowHook hook;
    EXPECT_EQ(hook.Install(c.Window,
                           [&seen](UINT message, WPARAM, LPARAM, LRESULT&) {
                             if (message == WM_SETTEXT) ++seen;
                             return false;
                           }),
              c.Hooked);
    EXPECT_EQ(hook.Installed(), c.Hooked);
    if (c.Window != nullptr) {
      DWORD_PTR result = 0;
      SendMessageTimeoutA(c.Window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("text"), SMTO_ABORTIFHUNG, 2000,
                          &result);
    }
    EXPECT_EQ(seen, c.Hooked ? 1 : 0);
  }
  char text[16] = {};
  SendMessageTimeoutA(foreign, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      2000, nullptr);
  EXPECT_STREQ(text, "text") << "the other program goes on working";
  SetEvent(done);
  maker.join();
  CloseHandle(made);
  CloseHandle(done);
}

// Hooks on a window of the library's own procedure see its messages newest first, each around the
// ones below it, without a window property read: under Wine each was a round trip to the window
// server, for every message a form got and every hook on it. They come off in any order, one taken
// off by another's handler is not called, and all of them come off with the window.
TEST(WindowHook, HooksOnALibraryWindowSeeItsMessagesWithoutPropertyReads) {
  const wintest::TWatchdog watchdog;
  auto* form = new TForm(nullptr);
  const HWND window = form->Handle();
  constexpr UINT Probe = WM_APP + 7;
  std::string seen;
  TWindowHook older;
  TWindowHook newer;
  const auto install = [&](TWindowHook& hook, char name, std::function<void()> also = nullptr) {
    return hook.Install(
        window,
        [&seen, name, also](UINT message, WPARAM, LPARAM, LRESULT&) {
          if (message != Probe) return false;
          seen += name;
          if (also) also();
          return false;
        },
        [&seen, name](UINT message, WPARAM, LPARAM) {
          if (message == Probe) seen += static_cast<char>(name - 'A' + 'a');
        });
  };
  ASSERT_TRUE(install(older, 'A'));
  ASSERT_TRUE(install(newer, 'B'));
  const TSystemCallCounter calls;
  SendMessageA(window, Probe, 0, 0);
  EXPECT_EQ(seen, "BAab");
  EXPECT_EQ(calls[TSystemCall::PropertyRead], 0);

  older.Remove();
  seen.clear();
  SendMessageA(window, Probe, 0, 0);
  EXPECT_EQ(seen, "Bb") << "the other stays on";

  ASSERT_TRUE(install(older, 'A'));
  ASSERT_TRUE(install(newer, 'B', [&older] { older.Remove(); }));
  seen.clear();
  SendMessageA(window, Probe, 0, 0);
  EXPECT_EQ(seen, "Bb") << "a hook taken off meanwhile is passed over";

  ASSERT_TRUE(install(older, 'A'));
  delete form;
  EXPECT_FALSE(IsWindow(window));
  for (const TWindowHook* hook : {&older, &newer}) {
    EXPECT_FALSE(hook->Installed());
    EXPECT_TRUE(hook->WindowDestroyed());
  }
}

}  // namespace
