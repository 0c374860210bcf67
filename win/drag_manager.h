#pragma once

#include "base/geometry.h"
#include "base/win/windows_api.h"
#include "win/control.h"

// The one drag inside the program that can be under way: the control being dragged, the control
// under the mouse and whether it accepts. Mouse messages reach whichever of our windows holds the
// mouse capture (the source's), so the drag follows the mouse across forms by screen position.
class TDragManager {
 public:
  static TDragManager& Instance();

  // Starts dragging `source`: at once, or once the mouse has moved more than `threshold` pixels
  // (the system's drag distance when negative) from where it was last seen.
  void Begin(TControl* source, bool immediate, int threshold);
  // Ends the drag: dropped on the control under the mouse when `drop` and that control accepted
  // it, cancelled otherwise. The source hears the end once (OnEndDrag) however the drag ends.
  void End(bool drop);

  TControl* Source() const { return Source_; }
  bool Dragging() const { return Source_ != nullptr && Started_; }

  // Every mouse message of our windows passes here first; true when the drag consumed it.
  bool HandleMouse(UINT message, TPoint screen);
  // Escape cancels a drag; true when the key was taken.
  bool HandleKey(WPARAM key);
  // Another window took the mouse capture: the drag cannot go on.
  void CaptureChanged(HWND gaining);
  // A control that goes away leaves the drag (a source without its end event).
  void Forget(TControl* control);

 private:
  void Move(TPoint screen);
  void Clear();
  static TControl* ControlAt(TPoint screen);
  static HWND WindowOf(TControl* control);

  TControl* Source_ = nullptr;
  TControl* Target_ = nullptr;
  bool Started_ = false;
  bool Accepted_ = false;
  bool Ending_ = false;
  int Threshold_ = 0;
  TPoint Origin_;
  TPoint Mouse_;
  HWND CaptureWindow_ = nullptr;
};
