#pragma once

#include "apps/tray/sys_tray_icon95.h"

// The tray icon shows and holds the program's state: idle, the menu and clicks on; busy while a word tool
// runs, the icon animating with the tip "Working...", the menu and clicks off. The state is held for a scope,
// so a tool that fails or is cancelled still leaves the program idle.
inline constexpr char IdleTrayHint[] = "Kestoria";
inline constexpr char BusyTrayHint[] = "Working...";

inline void SetTrayBusy(TSysTrayIcon95& icon) {
  icon.AutoPopup = false;
  icon.SetHint(BusyTrayHint);
  icon.SetState(tsAnimated);
}

inline void SetTrayIdle(TSysTrayIcon95& icon) {
  icon.AutoPopup = true;
  icon.SetHint(IdleTrayHint);
  icon.SetState(tsDisabled);
}

// Busy for a scope.
class TTrayBusy {
 public:
  explicit TTrayBusy(TSysTrayIcon95& icon) : Icon_(icon) { SetTrayBusy(icon); }
  ~TTrayBusy() { SetTrayIdle(Icon_); }
  TTrayBusy(const TTrayBusy&) = delete;
  TTrayBusy& operator=(const TTrayBusy&) = delete;

 private:
  TSysTrayIcon95& Icon_;
};

// The menu and clicks off for a scope, while the options window shows; the icon keeps its picture.
class TTrayMenuOff {
 public:
  explicit TTrayMenuOff(TSysTrayIcon95& icon) : Icon_(icon) { icon.AutoPopup = false; }
  ~TTrayMenuOff() { Icon_.AutoPopup = true; }
  TTrayMenuOff(const TTrayMenuOff&) = delete;
  TTrayMenuOff& operator=(const TTrayMenuOff&) = delete;

 private:
  TSysTrayIcon95& Icon_;
};
