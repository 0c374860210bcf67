#include <algorithm>
#include <array>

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

// A side is drawn as wide as the file says, rounded to whole pixels of the window and never thinner
// than one: at 1440 layout units an inch a side of a few units would straddle a pixel or miss it. A
// side without a width, and a grid line, is the default width.
int TLinePainter::BorderWidthOf(const TParagraph* par, TBorderSide side) const {
  const bool grid = !Bordered(par);
  if (!grid && (par->Border.Flag & kBorderThin)) return 1;
  const int twips = grid ? 0 : BorderSideWidth(par->Border, side);
  const int drawn = twips != 0 ? twips : Doc_.DefaultBorderWidth;
  const int units = side == bsLeft || side == bsRight ? Doc_.TwipsToX(drawn) : Doc_.TwipsToY(drawn);
  if (Doc_.PaintingForPrint()) return std::max(1, units);
  return Doc_.ScreenToLayout(std::max(1, Doc_.LayoutToScreen(units)));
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
  std::array<int, kBorderSideCount> w{};
  for (const TBorderSide side : {bsLeft, bsTop, bsRight, bsBottom}) w[side] = BorderWidthOf(par, side);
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
    const int step = 2 * w[side];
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
  if (bottom)
    bar(bsBottom, {box.Left, box.Bottom - w[bsBottom], box.Right, box.Bottom}, !cell || frame.LastRow);
  if (top) bar(bsTop, {box.Left, box.Top, box.Right, box.Top + w[bsTop]}, !cell || frame.FirstRow);

  // Two neighbouring cells share an edge: the left cell draws it once, with the wider of their
  // widths; the right cell draws it only when the left one has no side there.
  const bool leftNeighbour = cell && (par->Flags & parCellHasPrev) && IsTableCell(par->Prev);
  const bool rightNeighbour = cell && (par->Flags & parCellHasNext) && IsTableCell(par->Next);
  const bool neighbourDrawsLeft = leftNeighbour && !grid && HasSide(par->Prev, kBorderRight);
  if ((grid || HasSide(par, kBorderLeft)) && (!neighbourDrawsLeft || isDouble))
    bar(bsLeft, {box.Left, box.Top, box.Left + w[bsLeft], box.Bottom}, !leftNeighbour);
  if (grid || HasSide(par, kBorderRight)) {
    int width = w[bsRight];
    if (rightNeighbour && !grid && HasSide(par->Next, kBorderLeft))
      width = std::max(width, BorderWidthOf(par->Next, bsLeft));
    bar(bsRight, {box.Right - width, box.Top, box.Right, box.Bottom}, !rightNeighbour);
  }
  if (Bordered(par) && (par->Border.Flag & kBorderTabLines)) DrawTabStopLines(par, frame, w, top, bottom);
}

void TLinePainter::DrawTabStopLines(TParagraph* par, const TLineFrame& frame,
                                    const std::array<int, kBorderSideCount>& w, bool topDrawn,
                                    bool bottomDrawn) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  canvas.Pen.Style = psSolid;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  const TRect& box = frame.BorderBox;
  if (!bottomDrawn)
    StrokeLine(canvas, box.Left + w[bsLeft], box.Bottom - 1, box.Right - w[bsRight], box.Bottom - 1);
  // Tab stops count from the text's edge inside the border spacing; the text area lies outside it.
  const int origin = frame.TextArea.Left + Doc_.GetTextLeft(par, false) - Doc_.GetTextLeft(par, true);
  const int shift = Doc_.Header.XPixelsPerInch / kTabLineShiftDivisor;
  const int top = frame.Text.Top + (topDrawn ? w[bsTop] : 0);
  const int bottom = frame.Text.Bottom - (bottomDrawn ? w[bsBottom] : 0);
  for (int index = 0; index < kTabPoolSize; ++index) {
    const TTabEntry& tab = Doc_.Header.Tab(index);
    if (tab.Position <= 0 || !((par->Tabs >> index) & 1u)) continue;
    const int x = origin + Doc_.TwipsToX(tab.Position);
    if (x > frame.TextArea.Left && x < frame.TextArea.Right)
      StrokeLine(canvas, x - shift, top, x - shift, bottom);
  }
}
