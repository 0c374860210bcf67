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

// Enter at the very start of the document opens an empty paragraph before the first one, which
// keeps its record, its place in a table and every flag of its own. The new paragraph takes the
// first one's indents, spacing and tabs, no cell's space after and nothing of a merged band.
void TWPRTFTextInput::InsertParagraphBeforeFirst(TParagraph* first) {
  TParagraph* added = InsertFirstParagraph({}, &first->EndAttr);
  ShiftObjectAnchors(0, true);
  added->FirstIndent = first->FirstIndent;
  added->LeftIndent = first->LeftIndent;
  added->RightIndent = first->RightIndent;
  added->SpaceBefore = first->SpaceBefore;
  added->LineSpacing = first->LineSpacing;
  added->Tabs = first->Tabs;
  added->EndAttr = first->EndAttr;
  added->SpaceAfter = IsTableCell(first) ? 0 : first->SpaceAfter;
  if (!(first->Flags & kMergeBand)) {
    added->Align = first->Align;
    added->ParId = first->ParId;
  }
  added->Flags |= parNeedsReformat;
  SaveUndo(added, kUndoInserted, kReportTyping);
}

TParagraph* TWPRTFTextInput::SplitAtCursor(TParagraph* par, bool pageBreak) {
  SaveUndo(par, kUndoParagraph, kReportTyping);
  if (!SplitParagraph(par, Cursor.Line, Cursor.Pos)) return nullptr;
  TParagraph* created = par->Next;
  ShiftObjectAnchors(ParagraphNumber(created), true);
  SaveUndo(created, kUndoInserted, kReportTyping);
  Cursor = {created, created->FirstLine, 0};
  if (created->FirstLine->Length == 0) created->EndAttr = CurrentAttr;
  if (pageBreak)
    created->Flags |= parPageBreak;
  else
    created->Flags &= ~parPageBreak;
  if (par->Flags & kMergeBand) {
    // The text after the break leaves the band.
    created->Flags &= ~(kMergeBand | parProtected);
    created->Align = paralLeft;
    created->Shading = 0;
    created->ParId = 0;
    created->Border = TParBorder{};
  }
  return created;
}

void TWPRTFTextInput::Enter(bool pageBreak) {
  FireSaveForUndo(true);
  if (DeleteSelection()) Run_.Scope = rsWindow;
  TParagraph* par = Cursor.Par;
  if (IsNumbered(*par)) FullRepaint = true;
  const bool documentStart = par == FirstPar && Cursor.Line == par->FirstLine && Cursor.Pos == 0;
  // The text typed on at the start goes on in the paragraph's own attribute, as the paragraph
  // opened before it does.
  if (documentStart) CurrentAttr = par->EndAttr;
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
  TParagraph* added = nullptr;
  if (documentStart) {
    // Recorded before anything changes: a streaming undo keeps the document as this first record
    // of the step finds it.
    SaveUndo(par, kUndoParagraph, kReportTyping);
    if (pageBreak) par->Flags |= parPageBreak;
    InsertParagraphBeforeFirst(par);
    added = FirstPar;
  } else {
    added = SplitAtCursor(par, pageBreak);
    if (added == nullptr) return;
  }
  CursorX = 0;
  Rewrap(par);
  Rewrap(added);
  LayoutText(documentStart ? nullptr : par);
  if (OnNewParCreatedEvent) OnNewParCreatedEvent(EditorControl);
  Run_.Scope = rsWindow;
}
