#include "win/utility_window.h"

#include "win/code_module.h"
#include "win/os_error.h"

namespace {

constexpr const char* kClassName = "TUtilityWindow";

std::string UtilityClassName() {
  static const std::string name = OwnWindowClassName(kClassName);
  return name;
}

}  // namespace

TUtilityWindow::~TUtilityWindow() {
  DestroyHandle();
}

HWND TUtilityWindow::Handle() {
  if (Window_) return Window_;
  const std::string className = RegisterOwnWindowClass(kClassName, &TUtilityWindow::WindowProc);
  // A top-level window rather than a message-only one: shell broadcasts reach top-level windows only.
  // Without the window its messages would go nowhere (a hot key registered for no window goes to the
  // thread's queue and is lost), so a window that cannot be made raises.
  Window_ = Win32Check(CreateWindowExA(WS_EX_TOOLWINDOW, className.c_str(), "", WS_POPUP, 0, 0, 0, 0, nullptr,
                                       nullptr, CodeModule(), nullptr),
                       "Making a utility window");
  SetWindowLongPtrA(Window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return Window_;
}

bool TUtilityWindow::IsUtilityWindow(HWND window) {
  char name[256] = {};
  const int length = GetClassNameA(window, name, sizeof name);
  return length > 0 && UtilityClassName() == std::string(name, static_cast<std::size_t>(length));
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
