#include <algorithm>

#include "richtext/layout/line_painter.h"
#include "richtext/layout/stroke_line.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/table_rows.h"

namespace {

// A tab-stop line stands this fraction of an inch left of its stop, in the room before the text.
constexpr int kTabLineShiftDivisor = 25;

bool Bordered(const TParagraph* par) {
  return par != nullptr && (par->Border.Flag & kBorderSet) != 0;
}

bool HasSide(const TParagraph* par, std::uint16_t side) {
  return Bordered(par) && (par->Border.Flag & (side | kBorderAllSides)) != 0;
}

// Whether `next` carries on the bordered group `par` belongs to, so no side is drawn between them.
bool ContinuesGroup(const TParagraph* par, const TParagraph* next) {
  if (!Bordered(par) || !Bordered(next) || IsTableCell(par) || IsTableCell(next)) return false;
  if (par->Border.Flag & (kBorderAllSides | kBorderClose)) return false;
  if (next->Flags & parPageBreak) return false;
  return par->FirstLine == nullptr || next->FirstLine == nullptr ||
         LastLine(par)->PageNumber == next->FirstLine->PageNumber;
}

}  // namespace

int TLinePainter::BorderWidthOf(const TParagraph* par) const {
  const bool grid = !Bordered(par);
  if (!grid && (par->Border.Flag & kBorderThin)) return 1;
  const int fallback = std::max(1, Doc_.TwipsToY(Doc_.DefaultBorderWidth));
  const int twips = par->Border.Data[kBorderWidthByte];
  if (grid || twips == 0) return fallback;
  const int half = Doc_.TwipsToY(twips / 2);
  return half < 1 ? fallback : half;
}

TColor TLinePainter::SideColor(const TParagraph* par, TBorderSide side) const {
  if (Doc_.Printing == false && (Doc_.ViewOptions & wpGrayTables) && IsTableCell(par))
    return side == bsTop || side == bsLeft ? clBtnShadow : clWhite;
  const int index = BorderSideColor(par->Border, side, Doc_.ExtendedColorMode);
  if (index == 0) return clWindowText;
  TColorEntry& entry = Doc_.Header.ColorEntry(index);
  entry.Used = true;
  return RGBColor(entry.Red, entry.Green, entry.Blue);
}

void TLinePainter::DrawBorders(TParagraph* par, TLine* line, const TLineFrame& frame) {
  const bool printing = Doc_.PaintingForPrint();
  const bool grid = !Bordered(par) && IsTableCell(par) && (Doc_.ViewOptions & wpShowGridlines) && !printing &&
                    !frame.PageText;
  if ((!Bordered(par) && !grid) || Doc_.IgnoreBorders || (printing && (Doc_.PrintOptions & wpIgnoreBorders)))
    return;
  TCustomCanvas& canvas = *Doc_.Canvas();
  const TRect& box = frame.BorderBox;
  const int w = BorderWidthOf(par);
  const bool isDouble = (par->Border.Flag & kBorderDouble) != 0;
  const TLine* following = line->Next;
  const bool pageEnd = following != nullptr && following->PageNumber != line->PageNumber;
  const bool pageStart = line->Prev != nullptr && line->Prev->PageNumber != line->PageNumber;
  const bool cell = IsTableCell(par);

  auto bar = [&](TBorderSide side, const TRect& r, bool inner) {
    if (grid) {
      canvas.Pen.Style = psDot;
      canvas.Pen.Width = 1;
      canvas.Pen.Color = clBtnShadow;
      const bool vertical = side == bsLeft || side == bsRight;
      const int x = side == bsRight ? r.Right - 1 : r.Left;
      const int y = side == bsBottom ? r.Bottom - 1 : r.Top;
      const TPoint points[] = {{x, y}, {vertical ? x : r.Right, vertical ? r.Bottom : y}};
      canvas.Polyline(points);
      canvas.Pen.Style = psSolid;
      return;
    }
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = frame.PageText && !printing ? clGray : SideColor(par, side);
    canvas.FillRect(r);
    if (!isDouble || !inner) return;
    TRect second = r;
    const int step = 2 * w;
    if (side == bsLeft) second = {r.Left + step, r.Top, r.Right + step, r.Bottom};
    if (side == bsRight) second = {r.Left - step, r.Top, r.Right - step, r.Bottom};
    if (side == bsTop) second = {r.Left, r.Top + step, r.Right, r.Bottom + step};
    if (side == bsBottom) second = {r.Left, r.Top - step, r.Right, r.Bottom - step};
    canvas.FillRect(second);
  };

  const bool lastLine = line->Next == nullptr || pageEnd;
  const bool firstLine = line->Prev == nullptr || pageStart;
  const bool bottom =
      lastLine && (grid || HasSide(par, kBorderBottom)) && (cell || !ContinuesGroup(par, par->Next));
  const bool top =
      firstLine && (grid || HasSide(par, kBorderTop)) && (cell || !ContinuesGroup(par->Prev, par));
  if (bottom) bar(bsBottom, {box.Left, box.Bottom - w, box.Right, box.Bottom}, !cell || frame.LastRow);
  if (top) bar(bsTop, {box.Left, box.Top, box.Right, box.Top + w}, !cell || frame.FirstRow);

  // Two neighbouring cells share an edge: the left cell draws it once, with the wider of their
  // widths; the right cell draws it only when the left one has no side there.
  const bool leftNeighbour = cell && (par->Flags & parCellHasPrev) && IsTableCell(par->Prev);
  const bool rightNeighbour = cell && (par->Flags & parCellHasNext) && IsTableCell(par->Next);
  const bool neighbourDrawsLeft = leftNeighbour && !grid && HasSide(par->Prev, kBorderRight);
  if ((grid || HasSide(par, kBorderLeft)) && (!neighbourDrawsLeft || isDouble))
    bar(bsLeft, {box.Left, box.Top, box.Left + w, box.Bottom}, !leftNeighbour);
  if (grid || HasSide(par, kBorderRight)) {
    int width = w;
    if (rightNeighbour && !grid && HasSide(par->Next, kBorderLeft))
      width = std::max(w, BorderWidthOf(par->Next));
    bar(bsRight, {box.Right - width, box.Top, box.Right, box.Bottom}, !rightNeighbour);
  }
  if (Bordered(par) && (par->Border.Flag & kBorderTabLines)) DrawTabStopLines(par, frame, w, top, bottom);
}

void TLinePainter::DrawTabStopLines(TParagraph* par, const TLineFrame& frame, int w, bool topDrawn,
                                    bool bottomDrawn) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  canvas.Pen.Style = psSolid;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  const TRect& box = frame.BorderBox;
  if (!bottomDrawn) StrokeLine(canvas, box.Left + w, box.Bottom - 1, box.Right - w, box.Bottom - 1);
  // Tab stops count from the text's edge inside the border spacing; the text area lies outside it.
  const int origin = frame.TextArea.Left + Doc_.GetTextLeft(par, false) - Doc_.GetTextLeft(par, true);
  const int shift = Doc_.Header.XPixelsPerInch / kTabLineShiftDivisor;
  const int top = frame.Text.Top + (topDrawn ? w : 0);
  const int bottom = frame.Text.Bottom - (bottomDrawn ? w : 0);
  for (int index = 0; index < kTabPoolSize; ++index) {
    const TTabEntry& tab = Doc_.Header.Tab(index);
    if (tab.Position <= 0 || !((par->Tabs >> index) & 1u)) continue;
    const int x = origin + Doc_.TwipsToX(tab.Position);
    if (x > frame.TextArea.Left && x < frame.TextArea.Right)
      StrokeLine(canvas, x - shift, top, x - shift, bottom);
  }
}
