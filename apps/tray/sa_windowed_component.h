#pragma once

#include "base/component.h"
#include "win/utility_window.h"

// A component with a hidden window of its own, made on first request, whose messages come to the
// component's WndProc; what it does not handle gets the system's default handling.
class TSaWindowedComponent : public TComponent {
 public:
  explicit TSaWindowedComponent(TComponent* owner);

  HWND Handle() { return Window_.Handle(); }
  bool HandleAllocated() const { return Window_.HandleAllocated(); }

 protected:
  // True when the message was handled; result is then the answer.
  virtual bool WndProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Destroys the window while the descendant's handlers are still there to see it go.
  void DestroyHandle() { Window_.DestroyHandle(); }

 private:
  TUtilityWindow Window_;
};
