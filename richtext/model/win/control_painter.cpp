#include "richtext/model/win/control_painter.h"

#include <string>

#include "win/gdi_object.h"

namespace {

// Out of sight to the left of its parent while it paints.
constexpr int kHiddenLeft = -1000;
constexpr int kCaptionOffset = 2;
constexpr int kCaptionPoints = 10;
constexpr int kPointsPerInch = 72;
constexpr int kMaxCaption = 1024;

// Moves a control out of sight and shows it; puts place and visibility back at the end.
class TControlOutOfSight {
 public:
  explicit TControlOutOfSight(HWND control) : Control_(control), Visible_(IsWindowVisible(control) != FALSE) {
    GetWindowRect(control, &Place_);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&Place_), 2);
    SetWindowPos(control, nullptr, kHiddenLeft, Place_.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  ~TControlOutOfSight() {
    SetWindowPos(Control_, nullptr, Place_.left, Place_.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (Visible_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  }
  TControlOutOfSight(const TControlOutOfSight&) = delete;
  TControlOutOfSight& operator=(const TControlOutOfSight&) = delete;

 private:
  HWND Control_;
  bool Visible_;
  RECT Place_{};
};

// A memory device context compatible with `like`, holding a bitmap of the size.
class TPaintBitmap {
 public:
  TPaintBitmap(HDC like, int width, int height)
      : DC_(CreateCompatibleDC(like)), Bitmap_(CreateCompatibleBitmap(like, width, height)) {
    if (DC_ != nullptr && Bitmap_) Original_ = SelectObject(DC_, Bitmap_.Get());
  }
  ~TPaintBitmap() {
    if (DC_ == nullptr) return;
    if (Original_ != nullptr) SelectObject(DC_, Original_);
    DeleteDC(DC_);
  }
  TPaintBitmap(const TPaintBitmap&) = delete;
  TPaintBitmap& operator=(const TPaintBitmap&) = delete;
  bool Valid() const { return Original_ != nullptr; }
  HDC DC() const { return DC_; }

 private:
  HDC DC_;
  TGdiBitmap Bitmap_;
  HGDIOBJ Original_ = nullptr;
};

bool IsComboBox(HWND control) {
  char name[32] = {};
  GetClassNameA(control, name, sizeof name);
  return lstrcmpiA(name, "COMBOBOX") == 0;
}

void DrawCaption(HWND control, HDC dc) {
  char caption[kMaxCaption] = {};
  const int length = GetWindowTextA(control, caption, kMaxCaption);
  const int height = -MulDiv(kCaptionPoints, GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch);
  TGdiFont font(CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial"));
  const HGDIOBJ original = SelectObject(dc, font.Get());
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, kCaptionOffset, kCaptionOffset, caption, length);
  SelectObject(dc, original);
}

}  // namespace

bool PaintControlInto(HWND control, HDC target, const RECT& rectangle, COLORREF background) {
  if (!IsWindow(control)) return false;
  RECT bounds{};
  GetWindowRect(control, &bounds);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  if (width <= 0 || height <= 0) return false;
  TPaintBitmap bitmap(target, width, height);
  if (!bitmap.Valid()) return false;
  TControlOutOfSight outOfSight(control);
  const RECT area = {0, 0, width, height};
  TGdiBrush brush(CreateSolidBrush(background));
  FillRect(bitmap.DC(), &area, brush.Get());
  SendMessageA(control, WM_PRINT, reinterpret_cast<WPARAM>(bitmap.DC()),
               PRF_CLIENT | PRF_NONCLIENT | PRF_CHILDREN);
  if (IsComboBox(control)) DrawCaption(control, bitmap.DC());
  StretchBlt(target, rectangle.left, rectangle.top, rectangle.right - rectangle.left,
             rectangle.bottom - rectangle.top, bitmap.DC(), 0, 0, width, height, SRCCOPY);
  return true;
}
