#include <algorithm>

#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/table_rows.h"

namespace {

// A table row begins (or ends) where the cells before it (after it) are no cells or sit on
// another page; its top (bottom) side is drawn there.
bool RowEdge(const TParagraph* beyond, const TParagraph* inside) {
  if (!IsTableCell(beyond)) return true;
  const TLine* a = beyond->FirstLine;
  const TLine* b = inside->FirstLine;
  return a == nullptr || b == nullptr || a->PageNumber != b->PageNumber || (inside->Flags & parPageBreak) ||
         (beyond->Flags & parPageBreak);
}

const TParagraph* RowFirst(const TParagraph* cell) {
  while ((cell->Flags & parCellHasPrev) && IsTableCell(cell->Prev)) cell = cell->Prev;
  return cell;
}

const TParagraph* RowLast(const TParagraph* cell) {
  while ((cell->Flags & parCellHasNext) && IsTableCell(cell->Next)) cell = cell->Next;
  return cell;
}

// The line after `line` in the text, or null at its end.
const TLine* FollowingLine(const TParagraph* par, const TLine* line) {
  if (line->Next != nullptr) return line->Next;
  return par->Next != nullptr ? par->Next->FirstLine : nullptr;
}

}  // namespace

TWPRTFTextPaint::TRowSpan TWPRTFTextPaint::RowOf(const TParagraph* cell) {
  TPaintedRow& held = PaintedRow_;
  if (held.Held && held.Cell != nullptr) {
    // The cell after one that is not its row's last is in the same row, with the same ends.
    const bool next =
        cell->Prev == held.Cell && held.Cell != held.Span.Last && (cell->Flags & parCellHasPrev);
    if (cell == held.Cell || next) {
      held.Cell = cell;
      return held.Span;
    }
  }
  const TRowSpan span{RowFirst(cell), RowLast(cell)};
  if (held.Held) held = {true, cell, span};
  return span;
}

TPageBreakLine TWPRTFTextPaint::PageBreakLineAfter(const TParagraph* par, const TLine* line) const {
  const TLine* next = FollowingLine(par, line);
  if (next == nullptr) return (ViewOptions & wpNoEndOfDocumentLine) ? pblHidden : pblEndOfText;
  if (line->Next == nullptr && (par->Next->Flags & parPageBreak)) return pblDashed;
  return pblDotted;
}

void TWPRTFTextPaint::SetLineAreas(TParagraph* par, TLine* line, TLineFrame& frame) {
  const int horizontal = (PaintMode & PaintModeBit::IgnoreHorzOffset) ? 0 : XOffset;
  const int window = std::max(WindowWidth(), frame.Text.Right);
  const bool pages = (PageLayoutBits & kLayoutPageFrames) != 0;
  const int gap =
      (PageLayoutBits & (kLayoutHeaderRoom | kLayoutFillPages)) ? TwipsToY(Header.PageGap / 2) : 0;
  const int a = frame.Text.Top;
  const int b = frame.Text.Bottom;
  const int above = line->SpaceAbove;
  const int below = line->SpaceBelow;
  const int gapAbove = above > 0 ? std::min(gap, above) : 0;
  const int gapBelow = below > 0 ? std::min(gap, below) : 0;
  const int textLeft = GetTextLeft(par, true) - horizontal;
  const int textRight = GetTextRight(par, true) - horizontal;
  frame.PageLeft = PrintOffsetX - horizontal;
  frame.PageRight = frame.PageLeft + Header.DevPageWidth;
  frame.PageNumber = line->PageNumber;
  frame.TextArea = {textLeft, a, textRight, b};
  frame.BorderBox = frame.TextArea;
  if (!IsTableCell(par) && !(PaintMode & kPaintNoMargins)) {
    // Outside tables the borders frame the paragraph's indented span, a hanging first line included.
    frame.BorderBox.Left += TwipsToX(par->LeftIndent + std::min<int>(0, par->FirstIndent));
    frame.BorderBox.Right -= TwipsToX(std::max<int>(0, par->RightIndent));
  }
  if (IsTableCell(par)) {
    const TRowSpan row = RowOf(par);
    frame.FirstRow = RowEdge(row.First->Prev, row.First);
    frame.LastRow = RowEdge(row.Last->Next, row.Last);
  }
  if (Printing || (PaintMode & (PaintModeBit::Printing | PaintModeBit::Transparent))) return;

  const int top = a - above + gapAbove;
  const int bottom = b + below - gapBelow;
  if (gapAbove > 0) {
    frame.GapAbove = {0, a - above, window, a - above + gapAbove};
    frame.Areas |= FrameArea::GapAbove;
  }
  if (gapBelow > 0) {
    frame.GapBelow = {0, bottom, window, b + below};
    frame.Areas |= FrameArea::GapBelow;
  }
  const int left = pages ? frame.PageLeft : 0;
  if (!(par->Flags & parCellHasPrev) && textLeft > left) {
    frame.LeftMargin = {left, top, textLeft, bottom};
    frame.Areas |= FrameArea::LeftMargin;
  }
  if (pages && frame.PageLeft > 0) {
    frame.PageFrameLeft = {0, top, frame.PageLeft, bottom};
    frame.Areas |= FrameArea::PageFrameLeft;
  }
  const bool rightNeighbour = IsTableCell(par) && (par->Flags & parCellHasNext);
  const int right = pages ? std::min(frame.PageRight, window) : window;
  if (!rightNeighbour && right > textRight) {
    frame.RightMargin = {textRight, top, right, bottom};
    frame.Areas |= FrameArea::RightMargin;
  }
  if (pages && window > frame.PageRight) {
    frame.PageFrameRight = {frame.PageRight, top, window, bottom};
    frame.Areas |= FrameArea::PageFrameRight;
  }
  const int areaRight = IsTableCell(par) ? frame.PageRight : textRight;
  if (above > gapAbove) {
    frame.SpaceAbove = {textLeft, top, areaRight, a};
    frame.Areas |= FrameArea::SpaceAbove;
  }
  if (below > gapBelow) {
    frame.SpaceBelow = {textLeft, b, areaRight, bottom};
    frame.Areas |= FrameArea::SpaceBelow;
  }
  // A table row draws one line across its gap, from its first cell, as its last cell ends.
  if (below > 0 && (PageLayoutBits & kLayoutPageGap) && !(par->Flags & parCellHasPrev)) {
    const TParagraph* last = IsTableCell(par) && line->Next == nullptr ? RowOf(par).Last : par;
    frame.BreakLine = PageBreakLineAfter(last, last == par ? line : LastLine(last));
  }
}
