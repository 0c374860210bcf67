// A program of its own that shows one control of the class named on its command line, so the
// tests meet rich-edit classes that Wine's own programs do not use in a process other than theirs.
#include <string>

#include "win/windows_api.h"

namespace {

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  LoadLibraryA("riched20.dll");
  LoadLibraryA("msftedit.dll");
  WNDCLASSA hostClass{};
  hostClass.lpfnWndProc = HostProc;
  hostClass.hInstance = instance;
  hostClass.lpszClassName = "ForeignControlHost";
  RegisterClassA(&hostClass);
  HWND host = CreateWindowExA(0, "ForeignControlHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 720,
                              360, nullptr, nullptr, instance, nullptr);
  const std::string className = commandLine && *commandLine ? commandLine : "Edit";
  CreateWindowExA(0, className.c_str(), "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, 0, 0, 700, 320,
                  host, nullptr, instance, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
