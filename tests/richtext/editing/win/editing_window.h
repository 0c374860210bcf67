#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/win/windows_api.h"
#include "tests/richtext/editing/win/editing_page.h"
#include "win/canvas.h"

// A canvas that counts the times the engine moved the window's contents with ScrollDC.
class TScrollCountingCanvas : public TCanvas {
 public:
  TRect ScrollDC(int dx, int dy, const TRect& scroll, const TRect& clip) override {
    ++Scrolls;
    return TCanvas::ScrollDC(dx, dy, scroll, clip);
  }
  int Scrolls = 0;
};

// A small top-level window hosting an editing layer, as an editor control does: it paints the
// document on WM_PAINT, hands typed characters (WM_CHAR, Delete included) to InputText and cursor
// keys (WM_KEYDOWN, Shift extending the selection) to MoveCursor.
class TEditingWindow {
 public:
  TEditingWindow(int width, int height, std::string_view notation, int pageWidth, bool wordWrap);
  ~TEditingWindow();
  TEditingWindow(const TEditingWindow&) = delete;
  TEditingWindow& operator=(const TEditingWindow&) = delete;

  HWND Handle() const { return Window_; }
  TEditingPage& Page() { return *Page_; }
  TScrollCountingCanvas& Canvas() { return Canvas_; }

  // Every pixel of the client area as it shows now, row by row (0x00RRGGBB).
  std::vector<std::uint32_t> Pixels();
  COLORREF At(int x, int y) { return GetPixel(Canvas_.Handle(), x, y); }
  // Covers the client area in a colour the document never paints, so a paint that leaves a
  // pixel out shows.
  void Spoil();
  // What a full repaint of the same view shows.
  std::vector<std::uint32_t> Repainted();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);

  int Width_;
  int Height_;
  HWND Window_ = nullptr;
  TScrollCountingCanvas Canvas_;
  std::unique_ptr<TEditingPage> Page_;
};

// The number of pixels in which two pictures of the same size differ.
int DifferingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
