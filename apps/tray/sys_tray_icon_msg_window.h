#pragma once

#include <cstdint>

#include "apps/tray/pg_timer_manager.h"
#include "base/component.h"
#include "win/utility_window.h"

class TSysTrayIcon95;

// The hidden window the shell reports the tray icon's mouse activity to. It turns button-downs
// into a click that waits out the double-click delay, double clicks into an immediate double
// click, movement into enter, move and exit events, and a right click into the pop-up menu.
class TSysTrayIconMsgWindow : public TComponent {
 public:
  // How long a single click waits for a second one.
  static constexpr std::uint32_t ClickDelay = 400;
  // How often the cursor is checked for having left the icon.
  static constexpr std::uint32_t HoverInterval = 70;
  // The cursor may wander this far from where it entered before the hover ends.
  static constexpr int HoverSlack = 2;

  enum TPendingButton : std::uint8_t { pbLeft = 0, pbRight = 1, pbMiddle = 2 };

  explicit TSysTrayIconMsgWindow(TSysTrayIcon95& icon);

  HWND Handle() { return Window_.Handle(); }
  bool Hovering() const { return Hovering_; }
  TPendingButton PendingButton() const { return Pending_; }
  bool ClickPending() const;

 private:
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void ShellMouse(UINT mouseMessage);
  void MouseMoved();
  void ButtonDown(TPendingButton button);
  void ShowMenu();
  void DeliverClick();
  void HoverCheck();
  POINT CursorNow() const;

  TSysTrayIcon95& Icon_;
  TUtilityWindow Window_;
  UINT TaskbarCreated_;
  POINT Cursor_{0, 0};
  TPendingButton Pending_ = pbLeft;
  bool Double_ = false;
  bool Hovering_ = false;
  TPGTimerItem* ClickTimer_;
  TPGTimerItem* HoverTimer_;
};
