#include "apps/tray/sys_tray_icon_msg_window.h"

#include <cstdlib>

#include "apps/tray/sys_tray_icon95.h"
#include "win/application.h"
#include "win/form.h"
#include "win/screen.h"

TSysTrayIconMsgWindow::TSysTrayIconMsgWindow(TSysTrayIcon95& icon)
    : TComponent(&icon),
      Icon_(icon),
      TaskbarCreated_(RegisterWindowMessageA("TaskbarCreated")),
      ClickTimer_(icon.TimerManager().AddItem(
          false, ClickDelay, [this](TObject*) { DeliverClick(); }, this)),
      HoverTimer_(icon.TimerManager().AddItem(
          false, HoverInterval, [this](TObject*) { HoverCheck(); }, this)) {
  Window_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return HandleMessage(message, wParam, lParam, result);
  };
}

bool TSysTrayIconMsgWindow::ClickPending() const {
  return ClickTimer_->Enabled();
}

POINT TSysTrayIconMsgWindow::CursorNow() const {
  POINT point{0, 0};
  GetCursorPos(&point);
  return point;
}

bool TSysTrayIconMsgWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  result = 0;
  if (message == TSysTrayIcon95::CallbackMessage) {
    Application.Guard([&] { ShellMouse(static_cast<UINT>(lParam)); });
  } else if (message == TSysTrayIcon95::DeferredCallMessage) {
    Application.Guard([&] { Icon_.RunDeferredCall(); });
  } else if (message == WM_QUERYENDSESSION) {
    result = 1;
  } else if (message == WM_ENDSESSION) {
    if (wParam) Icon_.RemoveIcon();
  } else if (TaskbarCreated_ && message == TaskbarCreated_) {
    // The shell restarted and forgot every icon.
    Icon_.ReAddAfterShellRestart();
  } else {
    return false;
  }
  return true;
}

void TSysTrayIconMsgWindow::ShellMouse(UINT mouseMessage) {
  switch (mouseMessage) {
    case WM_MOUSEMOVE:
      MouseMoved();
      break;
    case WM_LBUTTONDOWN:
      ButtonDown(pbLeft);
      break;
    case WM_RBUTTONDOWN:
      ButtonDown(pbRight);
      break;
    case WM_MBUTTONDOWN:
      ButtonDown(pbMiddle);
      break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      Double_ = true;
      DeliverClick();
      break;
    default:
      break;
  }
}

void TSysTrayIconMsgWindow::MouseMoved() {
  Cursor_ = CursorNow();
  const TShiftState shift = CurrentShiftState();
  if (!Icon_.OnMouseEnter && !Icon_.OnMouseExit) {
    Hovering_ = true;
  } else if (!Hovering_) {
    Hovering_ = true;
    HoverTimer_->SetEnabled(true);
    if (Icon_.OnMouseEnter) Icon_.OnMouseEnter(&Icon_, shift, Cursor_.x, Cursor_.y);
    return;
  }
  if (Icon_.OnMouseMove && Hovering_ && !ClickPending())
    Icon_.OnMouseMove(&Icon_, shift, Cursor_.x, Cursor_.y);
}

void TSysTrayIconMsgWindow::ButtonDown(TPendingButton button) {
  Pending_ = button;
  // The menu opens where the click was, also when the shell reported no movement before it.
  Cursor_ = CursorNow();
  if (button == pbRight && Icon_.AutoPopup && Icon_.PopupMenu()) {
    ShowMenu();
    return;
  }
  if (Icon_.OnDblClick) {
    Double_ = false;
    ClickTimer_->SetEnabled(false);
    ClickTimer_->SetEnabled(true);
  } else {
    Icon_.DeferCall([this](TObject*) { DeliverClick(); }, &Icon_);
  }
}

// The program's window must be in front while the menu shows, or the menu does not close when the
// user clicks elsewhere; the message posted afterwards lets the menu's loop end properly.
void TSysTrayIconMsgWindow::ShowMenu() {
  HWND app = Application.Handle();
  SetForegroundWindow(app);
  Application.ProcessMessages();
  Icon_.PopupAt(Cursor_.x, Cursor_.y);
  PostMessageA(app, WM_USER, 0, 0);
  bool formVisible = false;
  for (int i = 0; i < Screen.FormCount(); ++i) formVisible = formVisible || Screen.Forms(i)->Visible();
  const bool appHidden = !IsWindowVisible(app) && !IsIconic(app);
  if (!(appHidden && formVisible)) SetForegroundWindow(GetDesktopWindow());
}

void TSysTrayIconMsgWindow::DeliverClick() {
  ClickTimer_->SetEnabled(false);
  if (Double_) {
    Double_ = false;
    if (Icon_.OnDblClick) Icon_.OnDblClick(&Icon_);
  } else if (Icon_.OnClick) {
    Icon_.OnClick(&Icon_);
  }
}

void TSysTrayIconMsgWindow::HoverCheck() {
  const POINT now = CursorNow();
  if (std::abs(now.x - Cursor_.x) <= HoverSlack && std::abs(now.y - Cursor_.y) <= HoverSlack) return;
  Hovering_ = false;
  HoverTimer_->SetEnabled(false);
  if (Icon_.OnMouseExit) Icon_.OnMouseExit(&Icon_, CurrentShiftState(), Cursor_.x, Cursor_.y);
}
