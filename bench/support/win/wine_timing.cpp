#include "bench/support/win/wine_timing.h"

#include "bench/support/bench_document.h"

HWND CreateTimingWindow(const char* className, const char* title) {
  WNDCLASSA type{};
  type.lpfnWndProc = DefWindowProcA;
  type.hInstance = GetModuleHandleA(nullptr);
  type.lpszClassName = className;
  RegisterClassA(&type);
  HWND window =
      CreateWindowExA(0, className, title, WS_POPUP | WS_VISIBLE, 0, 0, TBenchDocument::kWindowWidth,
                      TBenchDocument::kWindowHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (window == nullptr) return nullptr;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  ValidateRect(window, nullptr);
  return window;
}

std::string TimingFace(int n) {
  static constexpr const char* kFaces[] = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
  return kFaces[n % 3];
}

std::string TimingCorpusPath() {
  return "Z:" KESTO_SOURCE_DIR "/../shared/corpus/moby-dick.txt";
}
