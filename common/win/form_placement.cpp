#include "common/win/form_placement.h"

namespace {

struct TWindowPlace {
  TScreenPoint Position;
  TFormSize Size;
};

bool PlaceOf(HWND form, TWindowPlace& place) {
  RECT r{};
  if (!form || !IsWindow(form) || !GetWindowRect(form, &r)) return false;
  place = {{r.left, r.top}, {r.right - r.left, r.bottom - r.top}};
  return true;
}

void MoveForm(HWND form, TScreenPoint at) {
  SetWindowPos(form, nullptr, at.X, at.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

TScreenRect MonitorWorkArea(HWND Window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  const HMONITOR monitor = Window ? MonitorFromWindow(Window, MONITOR_DEFAULTTONEAREST)
                                  : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  if (!GetMonitorInfoA(monitor, &info))
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

void ClampFormToMonitor(HWND Form, int Left, int Top) {
  TWindowPlace place;
  if (!PlaceOf(Form, place)) return;
  MoveForm(Form, ClampToMonitor(MonitorWorkArea(Form), place.Size, Left, Top));
}

void PlaceFormNearRect(HWND Form, const TScreenRect& R, bool AlignLeft, bool Below) {
  TWindowPlace place;
  if (!PlaceOf(Form, place)) return;
  MoveForm(Form, PlaceNearRect(MonitorWorkArea(Form), place.Size, place.Position, R, AlignLeft, Below));
}
