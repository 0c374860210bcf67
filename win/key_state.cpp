#include "win/key_state.h"

#include <utility>

#include "base/win/windows_api.h"

bool IsKeyDown(int virtualKey) {
  return TPlatformSeam<TKeyStateSeam>::Current()(virtualKey);
}

bool SystemKeyDown(int virtualKey) {
  return (GetKeyState(virtualKey) & 0x8000) != 0;
}

namespace {

constexpr std::pair<int, TShiftState> ShiftKeys[] = {{VK_SHIFT, ssShift},   {VK_MENU, ssAlt},
                                                     {VK_CONTROL, ssCtrl},  {VK_LBUTTON, ssLeft},
                                                     {VK_RBUTTON, ssRight}, {VK_MBUTTON, ssMiddle}};

}  // namespace

TShiftState CurrentShiftState() {
  TShiftState state = 0;
  // The real keyboard tells all six in one question. Each question is a round trip to the window
  // system on some platforms, and every keystroke asks for the shift state several times.
  if (BYTE keys[256]; !TPlatformSeam<TKeyStateSeam>::Overridden() && GetKeyboardState(keys)) {
    for (const auto& [key, bit] : ShiftKeys)
      if (keys[key] & 0x80) state |= bit;
    return state;
  }
  for (const auto& [key, bit] : ShiftKeys)
    if (IsKeyDown(key)) state |= bit;
  return state;
}
