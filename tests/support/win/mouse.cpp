#include "tests/support/win/mouse.h"

#include "tests/support/win/win_test_support.h"

namespace mouse {

namespace {

// The window that receives the mouse over a control, and the point in it.
HWND Target(TControl& control, int& x, int& y) {
  if (auto* window = dynamic_cast<TWinControl*>(&control)) return window->Handle();
  x += control.Left();
  y += control.Top();
  return control.Parent()->Handle();
}

TRect ListBoxItem(TListBox& list, int index) {
  RECT r{};
  list.Perform(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
  return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

void ClickAt(TControl& control, int x, int y) {
  HWND window = Target(control, x, y);
  wintest::ClickAt(window, x, y);
}

void Click(TControl& control) {
  ClickAt(control, control.Width() / 2, control.Height() / 2);
}

void DoubleClickAt(TControl& control, int x, int y) {
  HWND window = Target(control, x, y);
  const LPARAM point = MAKELPARAM(x, y);
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageA(window, WM_LBUTTONUP, 0, point);
  PostMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
  PostMessageA(window, WM_LBUTTONUP, 0, point);
  wintest::Pump();
}

void ClickRow(TListView& list, int index) {
  const TRect row = list.Item(index)->DisplayRect(drBounds);
  ClickAt(list, row.Left + 4, (row.Top + row.Bottom) / 2);
}

void ClickItem(TListBox& list, int index) {
  list.Perform(LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
  const TRect item = ListBoxItem(list, index);
  ClickAt(list, item.Left + 4, (item.Top + item.Bottom) / 2);
}

void DoubleClickItem(TListBox& list, int index) {
  list.Perform(LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
  const TRect item = ListBoxItem(list, index);
  DoubleClickAt(list, item.Left + 4, (item.Top + item.Bottom) / 2);
}

}  // namespace mouse
