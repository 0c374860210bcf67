#include "common/win/form_placement.h"

#include "win/screen.h"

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
  return Screen.MonitorFromWindow(Window).WorkareaRect;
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
