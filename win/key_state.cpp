#include "win/key_state.h"

#include "win/windows_api.h"

namespace {
TKeyStateSource& Source() {
  static TKeyStateSource source;
  return source;
}
}  // namespace

bool IsKeyDown(int virtualKey) {
  if (Source()) return Source()(virtualKey);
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

TKeyStateOverride::TKeyStateOverride(TKeyStateSource source) : Saved_(std::move(Source())) {
  Source() = std::move(source);
}

TKeyStateOverride::~TKeyStateOverride() {
  Source() = std::move(Saved_);
}
