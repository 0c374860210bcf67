#include <algorithm>
#include <tuple>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/layout/off_screen_paint.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/paragraph_shading.h"

namespace {

// Lines a paint limited to its first pages draws before it stops at the next page start.
constexpr int kFirstPagesLines = 3;

// Orders text positions: paragraph number, line in the paragraph, offset.
using TPlace = std::tuple<int, int, int>;

int LineIndex(const TParagraph* par, const TLine* line) {
  int index = 0;
  for (const TLine* l = par->FirstLine; l != nullptr && l != line; l = l->Next) ++index;
  return index;
}

// Hides the caret while an area is painted and shows it again afterwards, also when painting
// fails; a caret that was hidden already stays hidden.
class TCaretHidden {
 public:
  explicit TCaretHidden(TWPRTFTextPaint& doc)
      : Doc_(doc), WasShown_(doc.HideCaretHook && doc.HideCaretHook()) {}
  ~TCaretHidden() {
    if (WasShown_ && Doc_.ShowCaretHook) Doc_.ShowCaretHook();
  }
  TCaretHidden(const TCaretHidden&) = delete;
  TCaretHidden& operator=(const TCaretHidden&) = delete;

 private:
  TWPRTFTextPaint& Doc_;
  bool WasShown_;
};

// Clears the canvas's clip region when painting ends, also when it ends early.
class TClipGuard {
 public:
  TClipGuard(TCustomCanvas& canvas, const TRect& rect) : Canvas_(canvas) { canvas.SetClipRegion(rect, {}); }
  ~TClipGuard() { Canvas_.ResetClip(); }
  TClipGuard(const TClipGuard&) = delete;
  TClipGuard& operator=(const TClipGuard&) = delete;

 private:
  TCustomCanvas& Canvas_;
};

}  // namespace

int TWPRTFTextPaint::WindowWidth() const {
  if (WindowBox_.Width() > 0) return WindowBox_.Right;
  return Host != nullptr ? ScreenToLayout(Host->ClientWidth()) : Header.DevPageWidth;
}

int TWPRTFTextPaint::WindowHeight() const {
  if (WindowBox_.Width() > 0) return WindowBox_.Bottom;
  return Host != nullptr ? ScreenToLayout(Host->ClientHeight()) : Header.DevPageHeight;
}

void TWPRTFTextPaint::SetWindowBox(const TRect& box) {
  WindowBox_ = box.Width() > 0 ? box : TRect{};
  BoxTextWidth_ = WindowBox_.Width();
}

TLineFrame TWPRTFTextPaint::LineFrameAt(TParagraph* par, TLine* line, int top) {
  const int horizontal = (PaintMode & PaintModeBit::IgnoreHorzOffset) ? 0 : XOffset;
  TLineFrame frame;
  frame.Text = {LineStartX(par, line) - horizontal, top,
                GetTextRight(par, false) - GetIndentRight(par) - horizontal, top + line->Height};
  frame.Row = {0, top - line->SpaceAbove, std::max(WindowWidth(), frame.Text.Right),
               top + line->Height + line->SpaceBelow};
  SetLineAreas(par, line, frame);
  frame.BaseY = top + line->Base;
  frame.Paper = (PaintMode & PaintModeBit::WhitePaper) ? clWhite : GetPaperColor();
  if (par->Flags & (parMergeStart | parMergeEnd)) {
    // A database band stands out from the text as a bar of its own.
    frame.Shading = clBtnFace;
  } else if (par->Shading != 0) {
    const int background = ShadingBackground(*par, ExtendedColorMode);
    if (const TColor fill = ShadingFill(background, Header.ColorEntry(background), par->Shading);
        fill != clNone)
      frame.Shading = fill;
  }
  return frame;
}

TLineFrame TWPRTFTextPaint::LineFrame(TParagraph* par, TLine* line) {
  TLineFrame frame = LineFrameAt(par, line, line->Y - YOffset + PrintOffsetY);
  if (Printing || (PaintMode & (PaintModeBit::NoSelection | PaintModeBit::Printing))) return frame;
  // Marked cells show as a block of wholly selected cells; the text range of the drag that marked
  // them runs through cells outside the block and ends inside one.
  if (MarkedCellCount > 0) {
    if (par->Flags & parCellMarked) {
      frame.SelEnd = line->Length;
      frame.EndSelected = true;
    }
    return frame;
  }
  // Only selected text is highlighted; a selected object is shown by its frame.
  if (!TWPRTFText::HasSelection()) return frame;
  auto place = [&](const TTextPosition& pos) {
    return TPlace{ParagraphNumber(pos.Par), LineIndex(pos.Par, pos.Line), pos.Pos};
  };
  TPlace a = place(SelAnchor);
  TPlace b = place(SelEnd);
  if (b < a) std::swap(a, b);
  const int number = ParagraphNumber(par);
  const int index = LineIndex(par, line);
  const TPlace lineStart{number, index, 0};
  const TPlace lineEnd{number, index, line->Length};
  if (b <= lineStart || a > lineEnd) return frame;
  frame.SelStart = a <= lineStart ? 0 : std::get<2>(a);
  frame.SelEnd = b >= lineEnd ? line->Length : std::get<2>(b);
  frame.EndSelected = b > lineEnd;
  return frame;
}

void TWPRTFTextPaint::PaintLine(TParagraph* par, TLine* line) {
  if (NoCanvas() || par == nullptr || line == nullptr) return;
  if ((par->Flags & parHidden) && line->SpaceBelow == 0) return;
  Painter_->DrawLine(par, line, LineFrame(par, line));
}

void TWPRTFTextPaint::PaintRect(int x, int y, int width, int height) {
  PaintArea({ScreenToLayout(x), ScreenToLayout(y), ScreenToLayout(x + width), ScreenToLayout(y + height)});
}

void TWPRTFTextPaint::PaintArea(const TRect& rect) {
  if (NoCanvas() || Loading || rect.Width() < 1 || rect.Height() < 1) return;
  TCaretHidden caret(*this);
  // A paint for print goes straight to its device; a screen bitmap cannot stand in for a printer.
  const bool buffered = (ViewOptions & wpUseFullScreenDoubleBuffer) && ScreenResMode != rm1440 &&
                        !PaintingIntoBuffer_ && !PaintingForPrint();
  TCustomBitmap* bitmap = buffered ? OffScreenBitmap() : nullptr;
  if (bitmap == nullptr) {
    PaintLines(rect);
  } else {
    TOffScreenPaint offScreen(*this, *bitmap, rect);
    PaintLines(rect);
  }
  // The selected object's hot spot goes over everything else, on screen only.
  if (HotRectShown && !PaintingForPrint()) {
    Canvas_->Brush.Style = bsSolid;
    Canvas_->Brush.Color = HotRectColor;
    Canvas_->FillRect(HotRect);
  }
}

void TWPRTFTextPaint::PaintLines(const TRect& rect) {
  TCustomCanvas& canvas = *Canvas_;
  TClipGuard clip(canvas, rect);
  const bool printing = PaintingForPrint();
  // In a window the opaque floating objects are painted first and cut out of the text's clip
  // region, so the text flows around them instead of under them.
  const bool cutOut = Host != nullptr && !printing && HasFloatingObjects();
  if (cutOut) {
    std::vector<TRect> objects;
    PaintTextObjects(&objects, true);
    canvas.SetClipRegion(rect, objects);
  }
  PaintTextArea(rect);
  if (cutOut) {
    // Objects behind the text show it over them; they are painted once more to take it in.
    canvas.SetClipRegion(rect, {});
    PaintTextObjects(nullptr, false);
  } else {
    PaintTextObjects(nullptr, true);
  }
}

void TWPRTFTextPaint::PaintTextArea(const TRect& rect) {
  FillBelowText(rect, PaintVisibleLines(rect));
}

int TWPRTFTextPaint::PaintVisibleLines(const TRect& rect) {
  int lowest = rect.Top;
  const bool all = (PaintMode & PaintModeBit::PaintOutside) != 0;
  // A paint that asks for only the first pages of what it shows stops at the next page it reaches
  // once a few lines stand.
  const bool firstPagesOnly = (PaintMode & PaintModeBit::ThreePagesOnly) != 0;
  int painted = 0;
  TParagraph* from = all ? FirstPar : FirstParagraphReaching(rect.Top + YOffset);
  // No paragraph comes or goes while the lines are painted: the rows found may be kept meanwhile.
  const TScopedValue<TPaintedRow> rows(PaintedRow_, TPaintedRow{true, nullptr, {}});
  for (TParagraph* par = from; par != nullptr; par = par->Next) {
    if (par->FirstLine != nullptr &&
        par->FirstLine->Y - par->FirstLine->SpaceAbove - YOffset >= rect.Bottom && !all)
      break;
    if (firstPagesOnly && painted > kFirstPagesLines && (par->Flags & parPageBreak)) break;
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      const int top = line->Y - YOffset - line->SpaceAbove;
      const int bottom = line->Y - YOffset + line->Height + line->SpaceBelow;
      if (!all && (bottom <= rect.Top || top >= rect.Bottom)) continue;
      if (line->Height == 0 && line->SpaceBelow == 0) continue;
      if (firstPagesOnly && painted >= kFirstPagesLines && (line->Flags & lfPageStart)) return lowest;
      PaintLine(par, line);
      ++painted;
      lowest = std::max(lowest, bottom);
    }
  }
  return lowest;
}

void TWPRTFTextPaint::FillBelowText(const TRect& rect, int lowest) {
  if (lowest >= rect.Bottom || (PaintMode & (PaintModeBit::NoFillBelow | PaintModeBit::Transparent)) ||
      PaintingForPrint())
    return;
  const TRect below{rect.Left, lowest, rect.Right, rect.Bottom};
  // Page layouts show the desktop below the last page, never the image.
  const bool desktop = (PageLayoutBits & kLayoutFillPages) != 0;
  if (!desktop && PaintTextInRect(*Canvas_, below, 0, 0)) return;
  Canvas_->Brush.Style = bsSolid;
  Canvas_->Brush.Color = desktop ? ColorDesktop : GetPaperColor();
  Canvas_->FillRect(below);
}

void TWPRTFTextPaint::PaintWindow() {
  // Windows of objects that this paint no longer reaches (scrolled away, their text gone) come down.
  PaintWindowControls();
  PaintArea({0, 0, WindowWidth(), WindowHeight()});
  PaintRulerGuide();
}

void TWPRTFTextPaint::PaintRulerGuide() {
  if (!RulerGuideVisible || NoCanvas() || PaintingForPrint()) return;
  TCustomCanvas& canvas = *Canvas_;
  // The guide is a line of screen pixels at any zoom.
  const bool layoutUnits = ScreenResMode == rm1440;
  if (layoutUnits) canvas.SetLogicalUnits(0);
  const int x = Host != nullptr ? Host->ScreenToClientX(RulerGuideX) : RulerGuideX;
  const int height = Host != nullptr ? Host->ClientHeight() : LayoutToScreen(WindowHeight());
  canvas.Pen.Style = psDot;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clWindowText;
  const TPoint points[] = {{x, 0}, {x, height}};
  canvas.Polyline(points);
  canvas.Pen.Style = psSolid;
  if (layoutUnits) canvas.SetLogicalUnits(LayoutUnitsPerInch());
}
