#include <algorithm>

#include "base/scoped_value.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/table_rows.h"
#include "richtext/model/wprtf_text_io.h"

namespace {}  // namespace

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
  // The page as it lies: a landscape page is as high as the paper is wide.
  int pageHeight = Header.LayoutHeight();
  int top = Header.GetTopMargin();
  int bottom = Header.GetBottomMargin();
  if (OnMeasurePage) OnMeasurePage(EditorControl, page, pageHeight, top, bottom);
  const int resolution = Header.GetLandscape() ? XResolution() : YResolution();
  TPageFrame frame;
  // A negative margin (a damaged file, an event) takes no room rather than pull pages up.
  frame.TopMargin = std::max(0, WPMulDiv(top, resolution, kTwipsPerInch));
  frame.BottomMargin = std::max(0, WPMulDiv(bottom, resolution, kTwipsPerInch));
  frame.HeaderRoom = SpecialTextRoom(page, kHeaderText);
  frame.FooterRoom = SpecialTextRoom(page, kFooterText);
  const std::int64_t usable =
      static_cast<std::int64_t>(WPMulDiv(pageHeight - top - bottom, resolution, kTwipsPerInch)) -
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
  // A paragraph that is no cell any more is no marked cell either.
  if (!(par->Flags & parInTable)) DropCellMark(par);
  if (par->Flags & parInTable) par->SpaceAfter = 0;
}

// One layout pass. Every y is final: the page-gap room above and below page starts is counted as
// the lines are placed, so a pass can start at any page start of an earlier layout.
struct TWPRTFTextIo::TLayoutRun {
  int Y = 0;  // top of the next line
  int Page = 0;
  int PageTop = 0;              // y of the current page's first line
  TPageFrame Frame;             // the current page's
  TLine* PageOpener = nullptr;  // the current page's first line, which keeps its space above
  TLine* Resume = nullptr;      // a page start of the last layout where this pass begins
  bool Started = false;
  int HalfGap = 0;
  std::vector<TLine*> LastLines;  // the lines that end the text laid so far (every cell of a row)
  TParagraph* KeepTableRow = nullptr;
  std::vector<int> Tops;
  // A partial pass: once past LastChanged, a paragraph that lands where it was ends it.
  TParagraph* LastChanged = nullptr;
  bool PastChanged = false;
};

void TWPRTFTextIo::OpenPage(TLayoutRun& run, TLine* line) {
  line->SpaceAbove = 0;
  if (PageLayoutBits & kLayoutHeaderRoom)
    line->SpaceAbove = std::max(0, run.HalfGap + run.Frame.TopMargin + run.Frame.HeaderRoom);
  run.Y += line->SpaceAbove;
  run.PageTop = run.Y;
  run.PageOpener = line;
  run.Tops.push_back(run.Y);
}

// The lines that end the page take the room below them: with filled pages down to the paper's bottom
// edge and half the gap to the next page, else the page gap.
void TWPRTFTextIo::ClosePage(TLayoutRun& run) {
  int below = 0;
  if (PageLayoutBits & kLayoutFillPages)
    below = std::max(0, run.PageTop + run.Frame.Usable - run.Y) + run.Frame.FooterRoom +
            run.Frame.BottomMargin + run.HalfGap;
  else if (PageLayoutBits & kLayoutPageGap)
    below = TwipsToY(Header.PageGap);
  below = std::max(0, below);
  for (TLine* last : run.LastLines) last->SpaceBelow = below;
  run.Y += below;
}

void TWPRTFTextIo::BeginPage(TLayoutRun& run, TLine* line) {
  if (PageLayoutBits != 0) ClosePage(run);
  ++run.Page;
  run.Frame = PageFrame(run.Page);
  OpenPage(run, line);
}

void TWPRTFTextIo::LinesBefore(const TParagraph* par, std::vector<TLine*>& lines) const {
  lines.clear();
  const TParagraph* prev = par->Prev;
  if (prev == nullptr) return;
  lines.push_back(LastLine(prev));
  // A row ends with every cell's last line.
  if (IsTableCell(prev))
    for (const TParagraph* cell = prev; (cell->Flags & parCellHasPrev) && IsTableCell(cell->Prev);) {
      cell = cell->Prev;
      lines.push_back(LastLine(cell));
    }
}

void TWPRTFTextIo::LayoutParagraph(TLayoutRun& run, TParagraph* par, TLine* from) {
  if (CurrentLayer != kBodyLayer) par->Flags &= ~parPageBreak;
  for (TLine* line = from; line != nullptr; line = line->Next) {
    if (line != run.Resume) {
      const bool forced = (line == par->FirstLine && (par->Flags & parPageBreak) && par != FirstPar) ||
                          (KeepPageStarts && (line->Flags & lfPageStart));
      if (!KeepPageStarts) line->Flags &= ~lfPageStart;
      if (!run.Started)
        OpenPage(run, line);
      else if (forced)
        BeginPage(run, line);
    }
    run.Started = true;
    if (line != run.PageOpener) line->SpaceAbove = 0;
    line->SpaceBelow = 0;
    line->Y = run.Y;
    const int bottom = run.Y + line->Height - LineSpacingExtra(par, line);
    if (!PageBreakingOff && run.Y != run.PageTop && bottom > run.PageTop + run.Frame.Usable) {
      TLine* start = line;
      // A keep-together paragraph moves whole, unless it already starts its page: then it breaks
      // where it overflows, as every other paragraph does.
      if ((par->Flags & parKeep) && par->FirstLine != line && par->FirstLine->Y > run.PageTop) {
        start = par->FirstLine;
        run.Y = start->Y;
        LinesBefore(par, run.LastLines);
      }
      start->Flags |= lfPageStart;
      BeginPage(run, start);
      for (TLine* l = start; l != line; l = l->Next) {
        l->Y = run.Y;
        l->PageNumber = run.Page;
        run.Y += l->Height;
      }
      line->Y = run.Y;
    }
    line->PageNumber = run.Page;
    run.Y += line->Height;
    run.LastLines.assign(1, line);
  }
}

TParagraph* TWPRTFTextIo::LayoutRowEnd(TParagraph* first) {
  TParagraph* last = first;
  for (TParagraph* cell = first; cell != nullptr; cell = cell->Next) {
    if (cell != first) RepairCellFlags(cell);
    last = cell;
    if (!(cell->Flags & parCellHasNext)) break;
  }
  return last;
}

int TWPRTFTextIo::RowHeight(TParagraph* first, TParagraph* last) {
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
  return rowHeight;
}

void TWPRTFTextIo::PlaceRow(TLayoutRun& run, TParagraph* first, TParagraph* last, int rowHeight) {
  run.LastLines.clear();
  for (TParagraph* cell = first;; cell = cell->Next) {
    int h = 0;
    for (TLine* line = cell->FirstLine; line != nullptr; line = line->Next) h += line->Height;
    const int filler = rowHeight - h;
    cell->SpaceAfter = static_cast<std::int16_t>(std::clamp(YToTwips(filler), 0, 32767));
    // The last line takes the filler as its space after, so every cell ends at the row's bottom.
    TLine* lastLine = LastLine(cell);
    if (lastLine != nullptr && filler > 0 && !(KeepCellHeights && lastLine->Height != 0))
      CalcLineHeight(cell, lastLine);
    int cy = run.Y;
    for (TLine* line = cell->FirstLine; line != nullptr; line = line->Next) {
      if (line != run.PageOpener) line->SpaceAbove = 0;
      if (!KeepPageStarts && line != first->FirstLine) line->Flags &= ~lfPageStart;
      line->SpaceBelow = 0;
      line->Y = cy;
      line->PageNumber = run.Page;
      cy += line->Height;
    }
    if (lastLine != nullptr) run.LastLines.push_back(lastLine);
    if (cell == last) break;
  }
  run.Y += rowHeight;
}

// Lays out the row that starts with `first`; answers its last cell.
TParagraph* TWPRTFTextIo::LayoutRow(TLayoutRun& run, TParagraph* first) {
  TParagraph* last = LayoutRowEnd(first);
  const int rowHeight = RowHeight(first, last);
  TLine* top = first->FirstLine;
  if (top == nullptr) return last;
  if (top != run.Resume) {
    const bool forced = ((first->Flags & parPageBreak) && first != FirstPar) ||
                        (KeepPageStarts && (top->Flags & lfPageStart));
    if (!KeepPageStarts) top->Flags &= ~lfPageStart;
    if (!run.Started) {
      OpenPage(run, top);
    } else if (forced) {
      BeginPage(run, top);
    } else if (!PageBreakingOff && run.Y != run.PageTop &&
               run.Y + rowHeight > run.PageTop + run.Frame.Usable) {
      TParagraph* target = run.KeepTableRow;
      if (target != nullptr && target != first && target->FirstLine->Y > run.PageTop) {
        // The table moves to the next page whole: its rows so far follow its first one.
        run.KeepTableRow = nullptr;
        run.Y = target->FirstLine->Y;
        LinesBefore(target, run.LastLines);
        target->FirstLine->Flags |= lfPageStart;
        BeginPage(run, target->FirstLine);
        for (TParagraph* row = target; row != first;) {
          if (row != target && !KeepPageStarts) row->FirstLine->Flags &= ~lfPageStart;
          TParagraph* rowLast = LayoutRowEnd(row);
          PlaceRow(run, row, rowLast, RowHeight(row, rowLast));
          row = rowLast->Next;
        }
      } else {
        top->Flags |= lfPageStart;
        BeginPage(run, top);
      }
    }
  }
  run.Started = true;
  PlaceRow(run, first, last, rowHeight);
  return last;
}

// Past the changed paragraphs everything after `after` keeps its page and place on it: it moves by
// `delta` as a whole.
void TWPRTFTextIo::ShiftRest(TLayoutRun& run, TParagraph* after, int delta) {
  for (std::size_t page = run.Tops.size(); page < PageTops_.size(); ++page)
    run.Tops.push_back(PageTops_[page] + delta);
  run.Y = LaidHeight_ + delta;
  run.Page = PageCount - 1;
  if (delta == 0) return;
  for (TParagraph* par = after->Next; par != nullptr; par = par->Next)
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) line->Y += delta;
}

int TWPRTFTextIo::RunLayout(TLayoutRun& run, TParagraph* from, TLine* fromLine) {
  for (TParagraph* par = from; par != nullptr; par = par->Next) {
    RepairCellFlags(par);
    const TLine* head = par->FirstLine;
    const bool mayEnd = run.PastChanged && head != nullptr && head != run.Resume && !IsTableCell(par) &&
                        !IsTableCell(par->Prev) && head->PageNumber >= 0 &&
                        static_cast<std::size_t>(head->PageNumber) < PageTops_.size();
    int oldY = 0, oldPage = 0, oldAbove = 0, oldOffset = 0, oldBelow = 0;
    if (mayEnd) {
      // The last line's filler comes from the page start after it, which this pass may not reach.
      oldBelow = LastLine(par)->SpaceBelow;
      oldY = head->Y;
      oldPage = head->PageNumber;
      oldAbove = head->SpaceAbove;
      oldOffset = oldY - PageTops_[oldPage];
    }
    TParagraph* end = par;
    if (IsTableCell(par)) {
      const bool firstRowOfTable = !IsTableCell(par->Prev);
      if (KeepTables && firstRowOfTable && par != FirstPar) run.KeepTableRow = par;
      if (!KeepTables) run.KeepTableRow = nullptr;
      end = LayoutRow(run, par);
    } else {
      run.KeepTableRow = nullptr;
      LayoutParagraph(run, par, par == from && fromLine != nullptr ? fromLine : par->FirstLine);
    }
    if (mayEnd && head->PageNumber == oldPage && head->SpaceAbove == oldAbove &&
        head->Y - run.Tops[oldPage] == oldOffset) {
      LastLine(par)->SpaceBelow = oldBelow;
      ShiftRest(run, end, head->Y - oldY);
      return run.Y;
    }
    for (TParagraph* p = par;; p = p->Next) {
      if (p == run.LastChanged) run.PastChanged = true;
      if (p == end) break;
    }
    par = end;
  }
  // The last page is a sheet of paper too: filled pages end at its bottom edge, not at the text.
  if (run.Started && (PageLayoutBits & kLayoutFillPages)) ClosePage(run);
  return run.Y;
}

TWPRTFTextIo::TLayoutKey TWPRTFTextIo::CurrentLayoutKey() {
  TLayoutKey key;
  key.Bits = PageLayoutBits;
  key.HeaderFooter = PrintHeaderFooter;
  key.BreakingOff = PageBreakingOff;
  key.KeepStarts = KeepPageStarts;
  key.Tables = KeepTables;
  key.Layer = CurrentLayer;
  key.XRes = XResolution();
  key.YRes = YResolution();
  key.Gap = Header.PageGap;
  for (int page = 0; page < 3; ++page) {
    const TPageFrame frame = PageFrame(page);
    const int values[5] = {frame.Usable, frame.HeaderRoom, frame.FooterRoom, frame.TopMargin,
                           frame.BottomMargin};
    std::copy(std::begin(values), std::end(values), key.Frames[page]);
  }
  return key;
}

// Prepares a pass that starts at the last page start before `first`; false when there is none to
// trust (no earlier layout, other page settings, the change on the first page).
bool TWPRTFTextIo::ResumeRun(TLayoutRun& run, TParagraph* first, TParagraph*& from, TLine*& fromLine) {
  if (!LayoutComplete_ || first == nullptr || OnMeasurePage) return false;
  // A change inside a table can move the table's page start (a row that no longer fits, a table
  // kept together): the pass starts before the table.
  TParagraph* start = first;
  while (IsTableCell(start) && IsTableCell(start->Prev)) start = start->Prev;
  if (start->Prev == nullptr || CurrentLayoutKey() != LayoutKey_) return false;
  for (TParagraph* par = start->Prev; par != nullptr; par = par->Prev)
    for (TLine* line = LastLine(par); line != nullptr; line = line->Prev) {
      if (!StartsPage(par, line, FirstPar)) continue;
      const int page = line->PageNumber;
      if (page <= 0 || static_cast<std::size_t>(page) >= PageTops_.size() || PageTops_[page] != line->Y)
        return false;
      run.Page = page;
      run.Frame = PageFrame(page);
      run.Y = run.PageTop = line->Y;
      run.PageOpener = run.Resume = line;
      run.Started = true;
      run.Tops.assign(PageTops_.begin(), PageTops_.begin() + page + 1);
      // A row or a kept-together paragraph is laid out from its start.
      from = par;
      fromLine = line;
      return true;
    }
  return false;
}

int TWPRTFTextIo::LayoutChanged(TParagraph* first, TParagraph* last) {
  return LayoutPass(first, last);
}

int TWPRTFTextIo::LayoutPass(TParagraph* first, TParagraph* last) {
  if (LayoutSuppressed || Loading || FirstPar == nullptr) return 0;
  TLayoutRun run;
  run.HalfGap = TwipsToY(Header.PageGap / 2);
  TParagraph* from = FirstPar;
  TLine* fromLine = nullptr;
  if (ResumeRun(run, first, from, fromLine)) {
    run.LastChanged = last;
  } else {
    run = TLayoutRun{};
    run.HalfGap = TwipsToY(Header.PageGap / 2);
    run.Frame = PageFrame(0);
    FirstPar->Flags &= ~parPageBreak;
  }
  RunLayout(run, from, fromLine);
  PageTops_ = std::move(run.Tops);
  PageCount = run.Page + 1;
  TextHeight = LaidHeight_ = run.Y;
  LayoutComplete_ = true;
  LayoutKey_ = CurrentLayoutKey();
  LastPageIndexValid = false;
  ++LayoutStamp_;
  LayoutStarts_[LayoutStamp_ % kLayoutStartHistory] = {LayoutStamp_, from};
  return TextHeight;
}

bool TWPRTFTextIo::LayoutCurrent() {
  return LayoutComplete_ && CurrentLayoutKey() == LayoutKey_;
}

int TWPRTFTextIo::LayoutText(TParagraph* par) {
  if (par == nullptr) LayoutComplete_ = false;
  return LayoutPass(par, nullptr);
}

int TWPRTFTextIo::LayoutSpecialChain(TParagraph* first) {
  if (first == nullptr || Loading) return 0;
  for (TParagraph* par = first; par != nullptr; par = par->Next) par->Flags &= ~parPageBreak;
  // A header or footer is one strip of text: no pages, no room for page gaps or headers of its own.
  TScopedValue<std::uint8_t> bits(PageLayoutBits, std::uint8_t{0});
  TScopedValue<bool> breaking(PageBreakingOff, true);
  TScopedValue<bool> starts(KeepPageStarts, false);
  TLayoutRun run;
  return RunLayout(run, first, nullptr);
}
