#include <algorithm>

#include "richtext/model/mul_div.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

bool IsCell(const TParagraph* par) {
  return par != nullptr && (par->Flags & parInTable) != 0;
}

bool StartsPage(const TParagraph* par, const TLine* line, const TParagraph* first) {
  if (line->Flags & lfPageStart) return true;
  return line == par->FirstLine && (par->Flags & parPageBreak) && par != first;
}

}  // namespace

int TWPRTFTextIo::SpecialTextRoom(int page, std::uint8_t kind) {
  if (CurrentLayer != kBodyLayer || PrintHeaderFooter == wprNever) return 0;
  if (page == 0 && PrintHeaderFooter == wprNotOnFirstPage) return 0;
  if (page > 0 && PrintHeaderFooter == wprOnlyOnFirstPage) return 0;
  TWPSpecialTextProperty* text = nullptr;
  if (page == 0) {
    text = FindSpecialText(srFirstPage, kind);
    if (text == nullptr) text = FindSpecialText(srAllPages, kind);
  } else if (FindSpecialText(srLastPage, kind) != nullptr) {
    text = FindSpecialText(srMiddlePages, kind);
  } else {
    // Page index 1 is the second page, an even one.
    text = FindSpecialText(page % 2 == 1 ? srEvenPages : srOddPages, kind);
    if (text == nullptr) text = FindSpecialText(srAllPages, kind);
  }
  if (text == nullptr || text->IsEmpty()) return 0;
  text->UpdateHeight();
  const int margin = TwipsToY(kind == kHeaderText ? Header.GetMarginHeader() : Header.GetMarginFooter());
  const int pageMargin = kind == kHeaderText ? Header.DevTopMargin : Header.DevBottomMargin;
  int room = margin + text->Height;
  if (Header.PrintHeaderFooterInPageMargins) room = std::max(0, room - pageMargin);
  return room;
}

TWPRTFTextIo::TPageFrame TWPRTFTextIo::PageFrame(int page) {
  int pageHeight = Header.GetPageHeight();
  int top = Header.GetTopMargin();
  int bottom = Header.GetBottomMargin();
  if (OnMeasurePage) OnMeasurePage(EditorControl, page, pageHeight, top, bottom);
  const int resolution = Header.GetLandscape() ? XResolution() : YResolution();
  TPageFrame frame;
  // A negative margin (a damaged file, an event) takes no room rather than pull pages up.
  frame.TopMargin = std::max(0, MulDiv(top, resolution, kTwipsPerInch));
  frame.BottomMargin = std::max(0, MulDiv(bottom, resolution, kTwipsPerInch));
  frame.HeaderRoom = SpecialTextRoom(page, kHeaderText);
  frame.FooterRoom = SpecialTextRoom(page, kFooterText);
  const std::int64_t usable =
      static_cast<std::int64_t>(MulDiv(pageHeight - top - bottom, resolution, kTwipsPerInch)) -
      frame.HeaderRoom - frame.FooterRoom;
  // Margins (or an event) that leave no room still give each page one unit, so layout moves on.
  frame.Usable = static_cast<int>(std::clamp<std::int64_t>(usable, 1, INT32_MAX / 4));
  return frame;
}

void TWPRTFTextIo::RepairCellFlags(TParagraph* par) {
  if ((par->Flags & parCellHasNext) && (par->Next == nullptr || !(par->Next->Flags & parCellHasPrev)))
    par->Flags &= ~(parCellHasNext | parInTable);
  if ((par->Flags & parCellHasPrev) && (par->Prev == nullptr || !(par->Prev->Flags & parCellHasNext)))
    par->Flags &= ~parCellHasPrev;
  if ((par->Flags & (parCellHasPrev | parCellHasNext)) && !(par->Flags & parInTable))
    par->Flags &= ~(parCellHasPrev | parCellHasNext);
  if ((par->Flags & parInTable) && !(par->Flags & (parCellHasPrev | parCellHasNext)))
    par->Flags &= ~parInTable;
  if (par->Flags & parInTable) par->SpaceAfter = 0;
}

// Lays out the row that starts with `first` at y; answers its last cell.
TParagraph* TWPRTFTextIo::LayoutRow(TParagraph* first, int& y, int& pageTop, int& page,
                                    TParagraph*& keepTableRow) {
  TParagraph* last = first;
  for (TParagraph* cell = first; cell != nullptr; cell = cell->Next) {
    if (cell != first) RepairCellFlags(cell);
    last = cell;
    if (!(cell->Flags & parCellHasNext)) break;
  }
  int rowHeight = 0;
  for (TParagraph* cell = first;; cell = cell->Next) {
    int h = 0;
    for (TLine* line = cell->FirstLine; line != nullptr; line = line->Next) {
      if (line->Next == nullptr && (!KeepCellHeights || line->Height == 0)) CalcLineHeight(cell, line);
      h += line->Height;
    }
    rowHeight = std::max(rowHeight, h);
    if (cell == last) break;
  }
  const bool startsPage = first->FirstLine != nullptr && y == pageTop;
  if (!PageBreakingOff && !startsPage && y + rowHeight > pageTop + PageFrame(page).Usable) {
    TParagraph* target = keepTableRow != nullptr ? keepTableRow : first;
    if (target != first && target->FirstLine != nullptr && target->FirstLine->Y > pageTop) {
      // The table moves to the next page whole: lay it out again from its first row.
      target->FirstLine->Flags |= lfPageStart;
      keepTableRow = nullptr;
      pageTop = target->FirstLine->Y;
      ++page;
    } else {
      first->FirstLine->Flags |= lfPageStart;
      pageTop = y;
      ++page;
    }
  }
  for (TParagraph* cell = first;; cell = cell->Next) {
    int cy = y;
    int h = 0;
    for (TLine* line = cell->FirstLine; line != nullptr; line = line->Next) h += line->Height;
    const int filler = rowHeight - h;
    cell->SpaceAfter = static_cast<std::int16_t>(std::clamp(YToTwips(filler), 0, 32767));
    // The last line takes the filler as its space after, so every cell ends at the row's bottom.
    TLine* lastLine = LastLine(cell);
    if (lastLine != nullptr && filler > 0 && !(KeepCellHeights && lastLine->Height != 0))
      CalcLineHeight(cell, lastLine);
    for (TLine* line = cell->FirstLine; line != nullptr; line = line->Next) {
      line->Y = cy;
      cy += line->Height;
    }
    if (cell == last) break;
  }
  y += rowHeight;
  return last;
}

int TWPRTFTextIo::LayoutFirstPass(TParagraph* from) {
  int y = 0;
  int pageTop = 0;
  int page = 0;
  TParagraph* par = from;
  if (from == FirstPar) {
    from->Flags &= ~parPageBreak;
  } else if (from->Prev != nullptr) {
    const TLine* last = LastLine(from->Prev);
    y = last->Y + last->Height;
    // The page the previous line stands on begins at its latest page start.
    for (const TParagraph* p = from->Prev; p != nullptr; p = p->Prev) {
      bool found = false;
      for (const TLine* line = LastLine(p); line != nullptr; line = line->Prev)
        if (StartsPage(p, line, FirstPar)) {
          pageTop = line->Y;
          found = true;
          break;
        }
      if (found) break;
    }
    page = last->PageNumber;
  }
  TParagraph* keepTableRow = nullptr;
  for (; par != nullptr; par = par->Next) {
    RepairCellFlags(par);
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      if (!KeepPageStarts) line->Flags &= ~lfPageStart;
    if ((par->Flags & parPageBreak) && par != FirstPar) {
      pageTop = y;
      ++page;
    }
    if (IsCell(par)) {
      const bool firstRowOfTable = !IsCell(par->Prev);
      if (KeepTables && firstRowOfTable && par != FirstPar) keepTableRow = par;
      if (!KeepTables) keepTableRow = nullptr;
      par = LayoutRow(par, y, pageTop, page, keepTableRow);
      continue;
    }
    keepTableRow = nullptr;
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      line->Y = y;
      const int bottom = y + line->Height - LineSpacingExtra(par, line);
      const bool firstOnPage = y == pageTop;
      if (!PageBreakingOff && !firstOnPage && bottom > pageTop + PageFrame(page).Usable) {
        TLine* start = line;
        // A keep-together paragraph moves whole, unless it already starts its page: then it
        // breaks where it overflows, as every other paragraph does.
        if ((par->Flags & parKeep) && par->FirstLine->Y > pageTop) start = par->FirstLine;
        start->Flags |= lfPageStart;
        pageTop = start->Y;
        ++page;
        y = start->Y;
        for (TLine* l = start; l != line; l = l->Next) {
          l->Y = y;
          y += l->Height;
        }
        line->Y = y;
      }
      y += line->Height;
    }
  }
  return y;
}

void TWPRTFTextIo::LayoutSecondPass() {
  const bool pageBits = PageLayoutBits != 0;
  const int halfGap = TwipsToY(Header.PageGap / 2);
  int page = 0;
  int shift = 0;
  int pageTopRaw = 0;
  int rawBottom = 0;
  TLine* previous = nullptr;
  TPageFrame frame = PageFrame(0);
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    if (CurrentLayer != kBodyLayer) par->Flags &= ~parPageBreak;
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      const int rawY = line->Y;
      line->SpaceAbove = 0;
      line->SpaceBelow = 0;
      if (previous != nullptr && StartsPage(par, line, FirstPar)) {
        if (pageBits) {
          int below = 0;
          if (PageLayoutBits & kLayoutFillPages)
            below = std::max(0, pageTopRaw + frame.Usable - rawBottom) + frame.FooterRoom +
                    frame.BottomMargin + halfGap;
          else if (PageLayoutBits & kLayoutPageGap)
            below = TwipsToY(Header.PageGap);
          previous->SpaceBelow = std::max(0, below);
          shift += previous->SpaceBelow;
        }
        ++page;
        pageTopRaw = rawY;
        frame = PageFrame(page);
      }
      if ((PageLayoutBits & kLayoutHeaderRoom) && (previous == nullptr || rawY == pageTopRaw) &&
          (previous == nullptr || StartsPage(par, line, FirstPar))) {
        line->SpaceAbove = std::max(0, halfGap + frame.TopMargin + frame.HeaderRoom);
        shift += line->SpaceAbove;
      }
      line->Y = rawY + shift;
      line->PageNumber = page;
      rawBottom = std::max(rawBottom, rawY + line->Height);
      previous = line;
    }
  }
  PageCount = page + 1;
}

int TWPRTFTextIo::LayoutText(TParagraph* par) {
  if (LayoutSuppressed || Loading || FirstPar == nullptr) return 0;
  const int y = LayoutFirstPass(par != nullptr ? par : FirstPar);
  if (par != nullptr) return y;
  LayoutSecondPass();
  TextHeight = 0;
  for (const TParagraph* p = FirstPar; p != nullptr; p = p->Next)
    for (const TLine* line = p->FirstLine; line != nullptr; line = line->Next)
      TextHeight = std::max(TextHeight, line->Y + line->Height + line->SpaceBelow);
  LastPageIndexValid = false;
  return TextHeight;
}
