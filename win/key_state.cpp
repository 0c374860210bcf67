#include "win/key_state.h"

#include "base/win/windows_api.h"

bool IsKeyDown(int virtualKey) {
  return TPlatformSeam<TKeyStateSeam>::Current()(virtualKey);
}

bool SystemKeyDown(int virtualKey) {
  return (GetKeyState(virtualKey) & 0x8000) != 0;
}

TShiftState CurrentShiftState() {
  TShiftState state = 0;
  if (IsKeyDown(VK_SHIFT)) state |= ssShift;
  if (IsKeyDown(VK_MENU)) state |= ssAlt;
  if (IsKeyDown(VK_CONTROL)) state |= ssCtrl;
  if (IsKeyDown(VK_LBUTTON)) state |= ssLeft;
  if (IsKeyDown(VK_RBUTTON)) state |= ssRight;
  if (IsKeyDown(VK_MBUTTON)) state |= ssMiddle;
  return state;
}
