#include "common/win/caption_fit.h"

#include <algorithm>
#include <limits>

#include "win/control_placement.h"
#include "win/gdi_cache.h"
#include "win/interface_text.h"

namespace {

// Room on the title bar besides the icon, the close button and the caption: the gaps between them.
constexpr int TitleGaps = 16;

// A push button's edge and focus rectangle take this much on each side of the caption.
constexpr int ButtonCaptionMargin = 6;
// The gap a drop-down list's field keeps between its text and its edges.
constexpr int ComboTextMargin = 2;
// Between a check box's box and its caption, and after the caption for the focus rectangle.
constexpr int CheckBoxCaptionRoom = 8;

}  // namespace

TLabel* PlaceWrapped(TComponent* Owner, TWinControl* Parent, const char* Name, int Left, int Top, int Width) {
  auto* label = PlaceControl<TLabel>(Owner, Parent, Name, Left, Top, Width, 0);
  // Wrapping first: a label sizes itself to its text, and the placeholder would set its width.
  label->SetWordWrap(true);
  label->SetCaption(Name);
  return label;
}

int ButtonWidthFor(std::initializer_list<const TControl*> Buttons, int Designed) {
  int width = Designed;
  for (const TControl* button : Buttons)
    width = std::max(width, button->CaptionExtent().cx + 2 * ButtonCaptionMargin);
  return width;
}

int ComboWidthFor(TComboBox& Combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (!GetComboBoxInfo(Combo.Handle(), &info)) return Combo.Width();
  const int room = static_cast<int>(info.rcItem.right - info.rcItem.left) - 2 * ComboTextMargin;
  HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, TGdiCache::Instance().Font(Combo.Font()));
  int widest = 0;
  for (int i = 0; i < Combo.Items().Count(); ++i) {
    const std::wstring item = Combo.ToWideText(Combo.Items().Get(i));
    SIZE size{};
    GetTextExtentPoint32W(dc, item.data(), static_cast<int>(item.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return Combo.Width() + std::max(0, widest - room);
}

int CheckBoxWidthFor(std::span<TCheckBox* const> Boxes, int Designed) {
  int width = Designed;
  for (const TCheckBox* box : Boxes)
    if (box->Visible())
      width =
          std::max(width, GetSystemMetrics(SM_CXMENUCHECK) + CheckBoxCaptionRoom + box->CaptionExtent().cx);
  return width;
}

int RightmostEdge(std::initializer_list<const TControl*> Controls) {
  int right = 0;
  for (const TControl* control : Controls) right = std::max(right, control->Left() + control->Width());
  return right;
}

void ShiftRight(std::initializer_list<TControl*> Controls, int Distance) {
  for (TControl* control : Controls) control->SetLeft(control->Left() + Distance);
}

int PushBelow(const TControl& Above, std::initializer_list<TControl*> Controls, int Gap) {
  int first = std::numeric_limits<int>::max();
  for (const TControl* control : Controls) first = std::min(first, control->Top());
  const int distance = Above.Top() + Above.Height() + Gap - first;
  if (distance <= 0) return 0;
  for (TControl* control : Controls) control->SetTop(control->Top() + distance);
  return distance;
}

int TitleOverflow(TCustomForm& Form) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return 0;
  HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
  HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  std::wstring caption = Form.ToWideText(Form.Caption());
  RECT r{};
  DrawTextW(dc, caption.data(), static_cast<int>(caption.size()), &r,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  const int needed = static_cast<int>(r.right) + GetSystemMetrics(SM_CXSMICON) + GetSystemMetrics(SM_CXSIZE) +
                     2 * GetSystemMetrics(SM_CXFIXEDFRAME) + TitleGaps;
  return std::max(needed - Form.Width(), 0);
}
