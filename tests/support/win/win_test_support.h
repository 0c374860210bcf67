#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "base/platform_services.h"
#include "base/win/windows_api.h"
#include "win/application.h"
#include "win/screen.h"

// Drives windows the way a user's keyboard does: key-down and key-up messages posted to the
// window with the focus, translated into characters by the message loop, with Shift, Ctrl and
// Alt taken from a test-controlled key state.
namespace wintest {

struct TKey {
  WORD VirtualKey;
  bool Shift = false;
  bool Alt = false;
};

// Posts one key press to the focused window (or `target`) and handles the messages it causes.
void PressKey(TKey key, HWND target = nullptr);
void PressKeys(std::initializer_list<TKey> keys);
// Types text character by character through key messages.
void TypeText(const std::string& text);

// Runs `action` once the current (modal) loop waits for input, so a test can act inside it.
void WhenIdle(std::function<void()> action);

// Handles every waiting message, a few rounds so that posted follow-ups are handled too.
void Pump();

// The first of the program's open forms that is a `TFormClass` (with `shownOnly`, the first that
// shows), or null: the dialog a command opened, found from inside its modal loop.
template <class TFormClass>
TFormClass* FindForm(bool shownOnly = false) {
  for (int i = 0; i < Screen.FormCount(); ++i) {
    auto* form = dynamic_cast<TFormClass*>(Screen.Forms(i));
    if (form != nullptr && (!shownOnly || form->Visible())) return form;
  }
  return nullptr;
}

// A context on `window`'s client area that reads it in pixels, as the screen shows it: one from the
// system's cache, since a window with a context of its own (the editor control keeps its layout
// mapping on its own) hands that one out, mapped, to GetDC. Give it back with ReleaseDC.
HDC PixelDC(HWND window);

// Puts the real pointer on a point of `window`'s client area and tells the window it moved there, so
// the system's own tracking (mouse leave) agrees with the move wherever an earlier test left it.
void MoveMouse(HWND window, int x, int y);

// Keyboard focus and window activation belong to the whole display, which the test programs that
// ctest runs side by side share: a test that shows windows holds this lock (a mutex of the Wine
// session) so no other test activates its windows meanwhile.
class TDisplayLock {
 public:
  TDisplayLock();
  ~TDisplayLock();
  TDisplayLock(const TDisplayLock&) = delete;
  TDisplayLock& operator=(const TDisplayLock&) = delete;

 private:
  HANDLE Mutex_;
};

// Holds the display for the test and ends every message loop (with the quit message) when the
// test has not finished in time, so a modal form that nothing closes fails its test instead of
// hanging it.
class TWatchdog {
 public:
  explicit TWatchdog(unsigned milliseconds = 60000);
  ~TWatchdog();
  TWatchdog(const TWatchdog&) = delete;
  TWatchdog& operator=(const TWatchdog&) = delete;

 private:
  TDisplayLock Display_;
  UINT_PTR Timer_;
};

// Sends a left click to a client point of a window.
void ClickAt(HWND window, int x, int y);

// Window timers on a clock the test moves: Advance fires every timer that falls due, in order.
class TFakeTimers : public TTimerService {
 public:
  TFakeTimers();
  ~TFakeTimers() override;
  TTimerId Start(std::uint32_t intervalMs, std::function<void()> callback) override;
  void Stop(TTimerId id) override;

  void Advance(std::uint64_t ms);
  std::uint64_t Now() const { return Now_; }
  std::size_t Running() const { return Timers_.size(); }

 private:
  struct TEntry {
    std::uint32_t Interval;
    std::uint64_t Due;
    std::function<void()> Callback;
  };
  TTimerServiceOverride Override_;
  std::map<TTimerId, TEntry> Timers_;
  TTimerId NextId_ = 1;
  std::uint64_t Now_ = 0;
};

// The current user's registry, the classes root and the local machine redirected to fresh keys of
// this test, removed afterwards, so tests running side by side never see each other's settings
// and no test writes to the machine's own keys.
class TRegistrySandbox {
 public:
  TRegistrySandbox();
  ~TRegistrySandbox();
  TRegistrySandbox(const TRegistrySandbox&) = delete;
  TRegistrySandbox& operator=(const TRegistrySandbox&) = delete;

 private:
  std::string Path_;
};

}  // namespace wintest
