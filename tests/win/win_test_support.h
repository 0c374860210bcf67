#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "win/application.h"
#include "win/windows_api.h"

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

// Ends every message loop (with the quit message) when a test has not finished in time, so a
// modal form that nothing closes fails its test instead of hanging it.
class TWatchdog {
 public:
  explicit TWatchdog(unsigned milliseconds = 15000);
  ~TWatchdog();
  TWatchdog(const TWatchdog&) = delete;
  TWatchdog& operator=(const TWatchdog&) = delete;

 private:
  UINT_PTR Timer_;
};

// Sends a left click to a client point of a window.
void ClickAt(HWND window, int x, int y);

}  // namespace wintest
