#include "tests/richtext/editing/win/editing_window.h"

#include <algorithm>

#include "tests/support/win/win_test_support.h"

namespace {

constexpr const char* kClassName = "KestoEditingWindowTest";

// Cursor keys and the movement codes an editor control maps them to.
struct TCursorKey {
  WPARAM Key;
  int Code;
};
constexpr TCursorKey kCursorKeys[] = {
    {VK_HOME, 0}, {VK_END, 1},   {VK_PRIOR, 2}, {VK_NEXT, 3},
    {VK_LEFT, 6}, {VK_RIGHT, 7}, {VK_UP, 8},    {VK_DOWN, 9},
};

}  // namespace

TEditingWindow::TEditingWindow(int width, int height, std::string_view notation, int pageWidth, bool wordWrap)
    : Width_(width), Height_(height) {
  WNDCLASSA type{};
  type.lpfnWndProc = &TEditingWindow::Procedure;
  type.hInstance = GetModuleHandleA(nullptr);
  type.lpszClassName = kClassName;
  type.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_IBEAM));
  RegisterClassA(&type);  // fails harmlessly once the class exists
  Window_ = CreateWindowExA(0, kClassName, "editing", WS_POPUP, 30, 30, width, height, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  Canvas_.SetHandle(GetDC(Window_));
  Page_ = std::make_unique<TEditingPage>(Canvas_, width, height, notation, pageWidth, wordWrap);
  SetWindowLongPtrA(Window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ShowWindow(Window_, SW_SHOW);
  SetForegroundWindow(Window_);
  SetFocus(Window_);
  wintest::Pump();
}

TEditingWindow::~TEditingWindow() {
  SetWindowLongPtrA(Window_, GWLP_USERDATA, 0);
  Page_.reset();
  HDC dc = Canvas_.Handle();
  Canvas_.SetHandle(nullptr);
  ReleaseDC(Window_, dc);
  DestroyWindow(Window_);
}

LRESULT CALLBACK TEditingWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TEditingWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  return self->Receive(message, wParam, lParam);
}

LRESULT TEditingWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(Window_, &paint);
      Page_->PaintWindow();
      EndPaint(Window_, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_CHAR: {
      const char ch = static_cast<char>(wParam);
      Page_->InputText(std::string_view(&ch, 1));
      return 0;
    }
    case WM_KEYDOWN: {
      if (wParam == VK_DELETE) {
        Page_->InputText("\x7f");
        return 0;
      }
      const bool shift = GetKeyState(VK_SHIFT) < 0;
      for (const TCursorKey& key : kCursorKeys)
        if (key.Key == wParam) {
          Page_->MoveCursor(key.Code, shift);
          return 0;
        }
      break;
    }
    default:
      break;
  }
  return DefWindowProcA(Window_, message, wParam, lParam);
}

std::vector<std::uint32_t> TEditingWindow::Pixels() {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Width_) * Height_);
  HDC window = Canvas_.Handle();
  HDC memory = CreateCompatibleDC(window);
  HBITMAP bitmap = CreateCompatibleBitmap(window, Width_, Height_);
  HGDIOBJ old = SelectObject(memory, bitmap);
  GdiFlush();
  BitBlt(memory, 0, 0, Width_, Height_, window, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = Width_;
  info.bmiHeader.biHeight = -Height_;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  GetDIBits(memory, bitmap, 0, Height_, pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return pixels;
}

void TEditingWindow::Spoil() {
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT all{0, 0, Width_, Height_};
  FillRect(Canvas_.Handle(), &all, red);
  DeleteObject(red);
}

std::vector<std::uint32_t> TEditingWindow::Repainted() {
  Spoil();
  Page_->PaintWindow();
  return Pixels();
}

int DifferingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  return differing;
}
