#include "win/utility_window.h"

namespace {

constexpr const char* kClassName = "KestoUtilityWindow";

void RegisterUtilityClass(WNDPROC procedure) {
  WNDCLASSA windowClass{};
  if (GetClassInfoA(GetModuleHandleA(nullptr), kClassName, &windowClass)) return;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kClassName;
  RegisterClassA(&windowClass);
}

}  // namespace

TUtilityWindow::~TUtilityWindow() {
  DestroyHandle();
}

HWND TUtilityWindow::Handle() {
  if (Window_) return Window_;
  RegisterUtilityClass(&TUtilityWindow::WindowProc);
  // A top-level window rather than a message-only one: shell broadcasts reach top-level windows only.
  Window_ = CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  if (Window_) SetWindowLongPtrA(Window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return Window_;
}

// The handler still sees WM_DESTROY; messages after it go to the default handling.
void TUtilityWindow::DestroyHandle() {
  if (!Window_) return;
  HWND window = Window_;
  DestroyWindow(window);
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  Window_ = nullptr;
}

LRESULT CALLBACK TUtilityWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TUtilityWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  LRESULT result = 0;
  if (self && self->OnMessage && self->OnMessage(message, wParam, lParam, result)) return result;
  return DefWindowProcA(window, message, wParam, lParam);
}
