#include "win/bit_btn.h"

namespace {
struct TKindPreset {
  const char* Caption;
  TModalResult Result;
};
constexpr TKindPreset Presets[] = {
    {"", mrNone},    {"OK", mrOk},  {"Cancel", mrCancel}, {"&Help", mrNone},
    {"&Yes", mrYes}, {"&No", mrNo}, {"&Close", mrNone},
};
}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind value) {
  Kind_ = value;
  if (value == bkCustom) return;
  SetCaption(Presets[value].Caption);
  ModalResult = Presets[value].Result;
  if (value == bkOK || value == bkYes) SetDefault(true);
  if (value == bkCancel || value == bkNo) Cancel = true;
}

void TBitBtn::CreateParams(TCreateParams& params) {
  TButton::CreateParams(params);
  params.Style = (params.Style & ~static_cast<DWORD>(BS_TYPEMASK)) | BS_OWNERDRAW;
}

bool TBitBtn::DrawItem(DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT frame = item.rcItem;
  const bool pushed = (item.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  const TRect area = FromRECT(item.rcItem);
  TCanvas canvas(dc);
  canvas.Font = Font();
  canvas.Font.SetColor(Enabled() ? Font().Color() : clGrayText);
  canvas.Brush.Style = bsClear;
  const std::string text = Caption();
  TRect measured{0, 0, area.Width(), area.Height()};
  canvas.DrawText(text, measured, TextFormat::SingleLine | TextFormat::CalcRect);
  const int glyphWidth = Glyph_.Empty() ? 0 : Glyph_.Width() + Spacing;
  const int shift = pushed ? 1 : 0;
  int x = area.Left + (area.Width() - glyphWidth - measured.Width()) / 2 + shift;
  if (!Glyph_.Empty()) {
    DrawBitmap(dc, x, area.Top + (area.Height() - Glyph_.Height()) / 2 + shift, Glyph_);
    x += glyphWidth;
  }
  TRect textRect{x, area.Top + shift, area.Right, area.Bottom + shift};
  canvas.DrawText(text, textRect, TextFormat::SingleLine | TextFormat::VCenter);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(dc, &focus);
  }
  return true;
}
