#include "win/drag_manager.h"

#include <cstdlib>

#include "base/scoped_value.h"
#include "win/screen.h"
#include "win/win_control.h"

TDragManager& TDragManager::Instance() {
  static TDragManager manager;
  return manager;
}

HWND TDragManager::WindowOf(TControl* control) {
  if (auto* window = dynamic_cast<TWinControl*>(control)) return window->Handle();
  return control->Parent() != nullptr ? control->Parent()->Handle() : nullptr;
}

TControl* TDragManager::ControlAt(TPoint screen) {
  TWinControl* window = TWinControl::FindControl(WindowFromPoint(POINT{screen.X, screen.Y}));
  if (window == nullptr) return nullptr;
  TControl* child = window->ControlAtPos(window->ScreenToClient(screen));
  if (child != nullptr && dynamic_cast<TWinControl*>(child) == nullptr) return child;
  return window;
}

void TDragManager::Begin(TControl* source, bool immediate, int threshold) {
  if (Source_ != nullptr || source == nullptr) return;
  HWND window = WindowOf(source);
  if (window == nullptr) return;
  Source_ = source;
  Started_ = immediate;
  Threshold_ = threshold >= 0 ? threshold : GetSystemMetrics(SM_CXDRAG);
  Origin_ = Mouse_;
  CaptureWindow_ = window;
  if (GetCapture() != window) SetCapture(window);
  if (immediate) Move(Mouse_);
}

void TDragManager::Move(TPoint screen) {
  TControl* target = ControlAt(screen);
  if (target != Target_ && Target_ != nullptr) {
    const TPoint p = Target_->ScreenToClient(screen);
    bool ignored = false;
    Target_->DragOver(Source_, p.X, p.Y, dsDragLeave, ignored);
  }
  // A handler may end the drag.
  if (Source_ == nullptr) return;
  const TDragState state = target == Target_ ? dsDragMove : dsDragEnter;
  Target_ = target;
  Accepted_ = false;
  if (target != nullptr) {
    const TPoint p = target->ScreenToClient(screen);
    target->DragOver(Source_, p.X, p.Y, state, Accepted_);
  }
  if (Source_ == nullptr) return;
  ::SetCursor(Screen.Cursors(Accepted_ ? Source_->DragCursor : crNoDrop));
}

void TDragManager::End(bool drop) {
  if (Source_ == nullptr || Ending_) return;
  TScopedValue<bool> ending(Ending_, true);
  TControl* source = Source_;
  TControl* target = Target_;
  const bool started = Started_;
  const bool accepted = Accepted_;
  const TPoint screen = Mouse_;
  Clear();
  if (!started) return;
  if (target != nullptr) {
    const TPoint p = target->ScreenToClient(screen);
    bool ignored = false;
    target->DragOver(source, p.X, p.Y, dsDragLeave, ignored);
    if (drop && accepted) {
      target->DragDrop(source, p.X, p.Y);
    } else {
      target = nullptr;
    }
  }
  const TPoint p = (target != nullptr ? target : source)->ScreenToClient(screen);
  source->DoEndDrag(target, p.X, p.Y);
}

void TDragManager::Clear() {
  HWND window = CaptureWindow_;
  Source_ = nullptr;
  Target_ = nullptr;
  Started_ = false;
  Accepted_ = false;
  CaptureWindow_ = nullptr;
  if (window != nullptr && GetCapture() == window) ReleaseCapture();
}

bool TDragManager::HandleMouse(UINT message, TPoint screen) {
  Mouse_ = screen;
  if (Source_ == nullptr) return false;
  switch (message) {
    case WM_MOUSEMOVE:
      if (!Started_) {
        if (std::abs(screen.X - Origin_.X) <= Threshold_ && std::abs(screen.Y - Origin_.Y) <= Threshold_)
          return false;
        Started_ = true;
      }
      Move(screen);
      return true;
    case WM_LBUTTONUP:
      if (!Started_) {
        // The button came up before the mouse moved far enough: a plain click, no drag.
        Clear();
        return false;
      }
      Move(screen);
      End(true);
      return true;
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      End(false);
      return true;
    default:
      return Started_;
  }
}

bool TDragManager::HandleKey(WPARAM key) {
  if (Source_ == nullptr || key != VK_ESCAPE) return false;
  End(false);
  return true;
}

void TDragManager::CaptureChanged(HWND gaining) {
  if (Source_ != nullptr && !Ending_ && gaining != CaptureWindow_) End(false);
}

void TDragManager::Forget(TControl* control) {
  if (control == Target_) Target_ = nullptr;
  if (control == Source_) Clear();
}
