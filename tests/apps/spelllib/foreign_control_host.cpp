// A program of its own that shows one control of the class named on its command line, so the
// tests meet rich-edit classes that Wine's own programs do not use in a process other than theirs.
// A number after the class name gives the control a font of that many pixels (0: the system's), and
// "wide" after it makes the control a Unicode window ("narrow" keeps it ANSI), and a number of
// milliseconds after that makes the control that slow once: its first replacement of the selection
// answers only that much later, as a program busy with something else does. The class "NotesPad"
// is a control of the program's own that is no edit control by name or make, yet copies and pastes
// its whole text by the clipboard messages.
#include <sstream>
#include <string>
#include <utility>

#include "base/win/windows_api.h"

namespace {

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK NotesPadProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COPY: {
      const int length = GetWindowTextLengthW(window);
      HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (static_cast<SIZE_T>(length) + 1) * sizeof(wchar_t));
      GetWindowTextW(window, static_cast<wchar_t*>(GlobalLock(block)), length + 1);
      GlobalUnlock(block);
      OpenClipboard(window);
      EmptyClipboard();
      SetClipboardData(CF_UNICODETEXT, block);
      CloseClipboard();
      return 0;
    }
    case WM_PASTE:
      if (OpenClipboard(window)) {
        if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
          SetWindowTextW(window, static_cast<const wchar_t*>(GlobalLock(block)));
          GlobalUnlock(block);
        }
        CloseClipboard();
      }
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

WNDPROC g_controlProc = nullptr;
DWORD g_stallMs = 0;

LRESULT CALLBACK StallingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = IsWindowUnicode(window)
                             ? CallWindowProcW(g_controlProc, window, message, wParam, lParam)
                             : CallWindowProcA(g_controlProc, window, message, wParam, lParam);
  if (message == EM_REPLACESEL && g_stallMs > 0) Sleep(std::exchange(g_stallMs, 0));
  return result;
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
  WNDCLASSW padClass{};
  padClass.lpfnWndProc = NotesPadProc;
  padClass.hInstance = instance;
  padClass.lpszClassName = L"NotesPad";
  RegisterClassW(&padClass);
  HWND host = CreateWindowExA(0, "ForeignControlHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 720,
                              360, nullptr, nullptr, instance, nullptr);
  std::istringstream words(commandLine ? commandLine : "");
  std::string className = "Edit";
  int fontPixels = 0;
  std::string characters;
  words >> className >> fontPixels >> characters >> g_stallMs;
  constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE;
  const std::wstring wideClassName(className.begin(), className.end());
  HWND control = characters == "wide" ? CreateWindowExW(0, wideClassName.c_str(), L"", style, 0, 0, 700, 320,
                                                        host, nullptr, instance, nullptr)
                                      : CreateWindowExA(0, className.c_str(), "", style, 0, 0, 700, 320, host,
                                                        nullptr, instance, nullptr);
  HFONT font = fontPixels > 0 ? CreateFontA(-fontPixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                            0, 0, "Arial")
                              : nullptr;
  if (font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // Subclassed by the function of the window's own kind, which keeps it as Unicode or ANSI as it was.
  const auto stalling = reinterpret_cast<LONG_PTR>(&StallingProc);
  if (g_stallMs > 0)
    g_controlProc = reinterpret_cast<WNDPROC>(IsWindowUnicode(control)
                                                  ? SetWindowLongPtrW(control, GWLP_WNDPROC, stalling)
                                                  : SetWindowLongPtrA(control, GWLP_WNDPROC, stalling));
  SetFocus(control);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  if (font) DeleteObject(font);
  return 0;
}
