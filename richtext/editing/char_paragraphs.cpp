#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/table_rows.h"

namespace {
constexpr std::uint32_t kMergeBand = parMergeStart | parMergeEnd;
}  // namespace

void TWPRTFTextInput::FormFeed() {
  Run_.FormFeed = true;
  TParagraph* par = Cursor.Par;
  if (Cursor.Pos == 0 && Cursor.Line == par->FirstLine && ((par->Flags & parPageBreak) || par == FirstPar)) {
    // The page break needs text before it: a plain blank.
    TAttr plain = CurrentAttr;
    plain.Style = 0;
    plain.Color = 0;
    plain.BGColor = 0;
    TScopedValue attr(CurrentAttr, plain);
    TypeChar(' ', false);
  }
  par = Cursor.Par;
  while ((par->Flags & parCellHasPrev) && par->Prev != nullptr) par = par->Prev;
  if (!IsTableCell(par)) {
    Enter(true);
    return;
  }
  SaveUndo(par, kUndoParagraph, kReportTyping);
  par->Flags ^= parPageBreak;
  Invalidate();
}

// Enter at the very start of a table opens a plain paragraph before it: the text that moved on keeps
// the cell's place in the row and its share of the width; the paragraph left behind is no cell, and
// is measured as the plain paragraph it now is.
void TWPRTFTextInput::MoveCellAfterNewStart(TParagraph* start, TParagraph* cell) {
  cell->SpaceAfter = 0;
  if (const TParObjectTable* record = FindTableObject(start)) {
    TParObjectTable* moved = GetTableObject(cell);
    moved->Width = record->Width;
    moved->CellLeft = record->CellLeft;
    moved->Span = record->Span;
    moved->CellName = record->CellName;
    moved->CellComment = record->CellComment;
    moved->CellValue = record->CellValue;
    moved->TableKey = record->TableKey;
  }
  start->Flags &= ~(parInTable | parCellHasPrev | parCellHasNext);
}

void TWPRTFTextInput::Enter(bool pageBreak) {
  FireSaveForUndo(true);
  if (DeleteSelection()) Run_.Scope = rsWindow;
  TParagraph* par = Cursor.Par;
  if (IsNumbered(*par)) FullRepaint = true;
  const bool documentStart = par == FirstPar && Cursor.Line == par->FirstLine && Cursor.Pos == 0;
  if (IsTableCell(par) && !documentStart) {
    // A line break inside the cell.
    TypeChar(kLineBreak, false);
    return;
  }
  TScopedValue protectionOff(ProtectionSuspended,
                             ProtectionSuspended || (par->Flags & kMergeBand) ||
                                 (documentStart && (ProtectedProp & ppInsertBetweenProtectedPar)));
  if (!documentStart && (par->Flags & kMergeBand) && IsTableCell(par->Prev)) {
    TLine* last = LastLine(par->Prev);
    Cursor = {par->Prev, last, last->Length};
    par = Cursor.Par;
  }
  SaveUndo(par, kUndoParagraph, kReportTyping);
  if (!SplitParagraph(par, Cursor.Line, Cursor.Pos)) return;
  TParagraph* created = par->Next;
  ShiftObjectAnchors(ParagraphNumber(created), true);
  SaveUndo(created, kUndoInserted, kReportTyping);
  Cursor = {created, created->FirstLine, 0};
  if (created->FirstLine->Length == 0) created->EndAttr = CurrentAttr;
  if (pageBreak)
    created->Flags |= parPageBreak;
  else
    created->Flags &= ~parPageBreak;
  if (documentStart && IsTableCell(created)) MoveCellAfterNewStart(par, created);
  if (par->Flags & kMergeBand) {
    // The text after the break leaves the band.
    created->Flags &= ~(kMergeBand | parProtected);
    created->Align = paralLeft;
    created->Shading = 0;
    created->ParId = 0;
    created->Border = TParBorder{};
  }
  CursorX = 0;
  Rewrap(par);
  Rewrap(created);
  LayoutText(par);
  if (OnNewParCreatedEvent) OnNewParCreatedEvent(EditorControl);
  Run_.Scope = rsWindow;
  if (CheckEditBox() && FlowedOut()) Run_.Stop = true;
}
