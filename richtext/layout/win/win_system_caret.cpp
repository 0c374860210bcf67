#include "richtext/layout/win/win_system_caret.h"

#include "base/win/windows_api.h"

bool TWinSystemCaret::Create(std::uintptr_t window, int width, int height) {
  return CreateCaret(reinterpret_cast<HWND>(window), nullptr, width, height) != FALSE;
}

void TWinSystemCaret::Destroy() {
  DestroyCaret();
}

void TWinSystemCaret::Show(std::uintptr_t window) {
  ShowCaret(reinterpret_cast<HWND>(window));
}

void TWinSystemCaret::Hide(std::uintptr_t window) {
  HideCaret(reinterpret_cast<HWND>(window));
}

void TWinSystemCaret::SetPosition(int x, int y) {
  SetCaretPos(x, y);
}
