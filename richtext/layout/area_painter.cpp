#include <algorithm>
#include <string>

#include "richtext/layout/line_painter.h"
#include "richtext/layout/stroke_line.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/par_object_table.h"

namespace {

void Fill(TCustomCanvas& canvas, const TRect& rect, TColor color) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = color;
  canvas.FillRect(rect);
}

constexpr const char* kPageNumberFont = "Arial";
constexpr int kPageNumberPixels = 20;  // the page number in the gap is at most this high

constexpr unsigned kPaperAreas =
    FrameArea::LeftMargin | FrameArea::RightMargin | FrameArea::SpaceAbove | FrameArea::SpaceBelow;

}  // namespace

void TLinePainter::FillTextBackground(TParagraph* par, TLine* line, const TRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  TCustomCanvas& canvas = *Doc_.Canvas();
  if (Doc_.ShowsBackgroundImage()) {
    Doc_.PaintTextInRect(canvas, rect, 0, 0, par, line);
    return;
  }
  Fill(canvas, rect, (Doc_.PaintMode & PaintModeBit::WhitePaper) ? clWhite : Doc_.GetPaperColor());
  if (Doc_.OnDrawBackground)
    Doc_.OnDrawBackground(Doc_.EditorControl, canvas, rect, Doc_.LayoutToScreen(Doc_.XOffset),
                          -Doc_.LayoutToScreen(Doc_.YOffset), par, line);
}

void TLinePainter::DrawBackgrounds(TParagraph* par, TLine* line, const TLineFrame& frame) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  FillTextBackground(par, line, frame.TextArea);
  DrawShading(par, frame);
  const std::pair<unsigned, const TRect*> areas[] = {{FrameArea::LeftMargin, &frame.LeftMargin},
                                                     {FrameArea::RightMargin, &frame.RightMargin},
                                                     {FrameArea::SpaceAbove, &frame.SpaceAbove},
                                                     {FrameArea::SpaceBelow, &frame.SpaceBelow}};
  const bool image = Doc_.ShowsBackgroundImage() && !(Doc_.PaintMode & PaintModeBit::ClearTextBackground);
  for (const auto& [bit, rect] : areas) {
    if (!(frame.Areas & bit & kPaperAreas)) continue;
    if (!image || !Doc_.PaintTextInRect(canvas, *rect, 0, 0, par, line)) Fill(canvas, *rect, frame.Paper);
  }
}

void TLinePainter::DrawBand(TParagraph* par, TLine* line, const TLineFrame& frame) {
  if (!(par->Flags & (parMergeStart | parMergeEnd)) || frame.PageText) return;
  TCustomCanvas& canvas = *Doc_.Canvas();
  TRect box{(frame.Areas & FrameArea::LeftMargin) ? frame.LeftMargin.Left : frame.Text.Left, frame.Text.Top,
            (frame.Areas & FrameArea::RightMargin) ? frame.RightMargin.Right : frame.TextArea.Right,
            frame.Text.Bottom};
  // The band stands on paper from margin to margin; its text area keeps the band's bar.
  Fill(canvas, {box.Left, box.Top, frame.TextArea.Left, box.Bottom}, frame.Paper);
  Fill(canvas, {frame.TextArea.Right, box.Top, box.Right, box.Bottom}, frame.Paper);
  if (line->SpaceAbove > 0) {
    // Above it, up to the desktop strip between the pages, which stays the page frames'.
    const int top =
        (frame.Areas & FrameArea::GapAbove) ? frame.GapAbove.Bottom : frame.Text.Top - line->SpaceAbove;
    const int left = (frame.Areas & FrameArea::PageFrameLeft) ? frame.PageFrameLeft.Right : box.Left;
    Fill(canvas, {left, top, frame.TextArea.Left, frame.Text.Top}, frame.Paper);
  }
  const TParBandObject* band = GetBandObject(par);
  if (band == nullptr || band->Text.empty()) return;
  TAttr look = par->EndAttr;
  Doc_.SelectAttrFont(&look, par);
  // The label is drawn in the window's pixels, as the band's font size is counted in them.
  const bool layoutUnits = Doc_.ScreenResMode == rm1440;
  if (layoutUnits) {
    canvas.SetLogicalUnits(0);
    box = {Doc_.LayoutToScreen(box.Left), Doc_.LayoutToScreen(box.Top), Doc_.LayoutToScreen(box.Right),
           Doc_.LayoutToScreen(box.Bottom)};
  }
  int height = WPMulDiv(TWPRTFTextPaint::kBandFontSize, canvas.DeviceCaps(dcLogPixelsY),
                        TWPRTFTextPaint::kPointsPerInch);
  if (Doc_.Resizing != 100) height = WPMulDiv(height, Doc_.Resizing, 100);
  canvas.Font.SetHeight(-height);
  canvas.Font.SetStyle(0);
  canvas.Font.SetColor(clWindowText);
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = frame.Paper;
  canvas.SetTextAlign(TextAlign::Top);
  canvas.DrawText(band->Text, box,
                  TextFormat::Left | TextFormat::SingleLine | TextFormat::VCenter | TextFormat::NoPrefix);
  if (layoutUnits) canvas.SetLogicalUnits(Doc_.LayoutUnitsPerInch());
}

bool TLinePainter::ShowsShading(const TLineFrame& frame) const {
  return frame.Shading != clNone && !(Doc_.PaintMode & PaintModeBit::IgnoreShading) &&
         !(Doc_.PaintingForPrint() && (Doc_.PrintOptions & wpIgnoreShading));
}

void TLinePainter::DrawShading(TParagraph* par, const TLineFrame& frame) {
  if (ShowsShading(frame))
    Fill(*Doc_.Canvas(), (par->Flags & parInTable) ? frame.TextArea : frame.BorderBox, frame.Shading);
}

void TLinePainter::DrawPageBreakLine(const TLineFrame& frame) {
  if (frame.BreakLine == pblNone || frame.BreakLine == pblHidden || !(frame.Areas & FrameArea::SpaceBelow))
    return;
  TCustomCanvas& canvas = *Doc_.Canvas();
  canvas.Pen.Color = clWindowText;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = frame.BreakLine == pblDotted ? psDot : frame.BreakLine == pblDashed ? psDash : psSolid;
  const TRect& area = frame.SpaceBelow;
  const int y = (area.Top + area.Bottom) / 2;
  int right = area.Right;
  if (Doc_.ViewOptions & wpShowPageNRinGap) {
    const std::string text = Doc_.OnGetPageGapText
                                 ? Doc_.OnGetPageGapText(Doc_.EditorControl, frame.PageNumber + 1)
                                 : " " + std::to_string(frame.PageNumber + 1);
    canvas.Font.SetName(kPageNumberFont);
    canvas.Font.SetCharset(TFont::DefaultCharset);
    canvas.Font.SetStyle(0);
    canvas.Font.SetColor(clWindowText);
    canvas.Font.SetHeight(-std::min(area.Height() * 2 / 3, Doc_.ScreenToLayout(kPageNumberPixels)));
    right -= canvas.TextWidth(text);
    canvas.Brush.Style = bsClear;
    canvas.SetTextAlign(TextAlign::Top);
    canvas.TextOut(right, y - canvas.TextHeight(text) / 2, text);
  }
  StrokeLine(canvas, area.Left, y, right, y);
  canvas.Pen.Style = psSolid;
}

void TLinePainter::DrawPageFrames(const TLineFrame& frame) {
  const unsigned desktop = frame.Areas & (FrameArea::PageFrameLeft | FrameArea::PageFrameRight |
                                          FrameArea::GapAbove | FrameArea::GapBelow);
  if (desktop == 0) return;
  TCustomCanvas& canvas = *Doc_.Canvas();
  canvas.Pen.Color = clWindowText;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = psSolid;
  if (desktop & FrameArea::PageFrameLeft) {
    Fill(canvas, frame.PageFrameLeft, Doc_.ColorDesktop);
    StrokeLine(canvas, frame.PageLeft - 1, frame.PageFrameLeft.Top, frame.PageLeft - 1,
               frame.PageFrameLeft.Bottom);
  }
  if (desktop & FrameArea::PageFrameRight) {
    const TRect& r = frame.PageFrameRight;
    Fill(canvas, r, Doc_.ColorDesktop);
    // The page's edge and its shadow.
    StrokeLine(canvas, r.Left, r.Top, r.Left, r.Bottom);
    StrokeLine(canvas, r.Left + 1, r.Top, r.Left + 1, r.Bottom);
  }
  if (desktop & FrameArea::GapAbove) {
    const TRect& r = frame.GapAbove;
    Fill(canvas, r, Doc_.ColorDesktop);
    StrokeLine(canvas, frame.PageLeft, r.Bottom - 1, frame.PageRight, r.Bottom - 1);
  }
  if (desktop & FrameArea::GapBelow) {
    const TRect& r = frame.GapBelow;
    Fill(canvas, r, Doc_.ColorDesktop);
    if (frame.BreakLine == pblNone) {
      StrokeLine(canvas, frame.PageLeft, r.Top, frame.PageRight, r.Top);
      StrokeLine(canvas, frame.PageLeft + 1, r.Top + 1, frame.PageRight + 1, r.Top + 1);
    }
  }
}
