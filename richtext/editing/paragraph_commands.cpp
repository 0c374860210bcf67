// Paragraph, table-row and page commands of the editing layer.
#include <algorithm>
#include <optional>

#include "richtext/editing/paragraph_changes.h"
#include "richtext/editing/paragraph_targets.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/table_rows.h"

namespace {

// Undo kinds of the commands (what is recorded, what the control shows).
constexpr TWPUndoKind kIndentsReported = 5;
constexpr TWPUndoKind kAlignmentReported = 7;
constexpr TWPUndoKind kTabsReported = 8;
constexpr TWPUndoKind kSpacingReported = 6;
constexpr TWPUndoKind kBordersReported = 9;
// Change bit of the posted refresh: the paragraph at the cursor.
constexpr int kParagraphChangeBit = 2;

bool HasBorders(std::uint16_t flags) {
  return (flags & (kBorderSet | kBorderSides)) != 0;
}

// Holds the header's update for a scope, so an exception cannot leave it open.
class THeaderUpdate {
 public:
  explicit THeaderUpdate(TTextHeader& header) : Header_(header) { Header_.BeginUpdate(); }
  ~THeaderUpdate() { Header_.EndUpdate(); }
  THeaderUpdate(const THeaderUpdate&) = delete;
  THeaderUpdate& operator=(const THeaderUpdate&) = delete;

 private:
  TTextHeader& Header_;
};

// Marked cells may lie anywhere in the document: the cursor, in one of them, is brought into view.
void ShowCursorAfterCells(TWPRTFTextInput& layer, TParagraphTargetKind kind) {
  if (kind != TParagraphTargetKind::MarkedCells) return;
  layer.ShowCursor();
  layer.ScrollToCursor();
}

}  // namespace

void TWPRTFTextInput::SetIndents(bool visibleOnly, int first, int left, int right) {
  if (ReadOnly) return;
  const TParagraphTargets targets = ParagraphTargets(*this);
  const int windowTop = YOffset;
  const int windowBottom = YOffset + (Host != nullptr ? ScreenToLayout(Host->ClientHeight()) : 0);
  for (TParagraph* par : targets.Paragraphs) {
    if (visibleOnly && targets.Kind == TParagraphTargetKind::Selection) {
      const int top = GetLineY(par->FirstLine);
      if (top < windowTop || top >= windowBottom) continue;
    }
    SaveUndo(par, ukIndents, kIndentsReported);
    ChangeIndents(*par, first, left, right);
    par->Flags |= parNeedsReformat;
    if (IsNumbered(*par)) FullRepaint = true;
  }
  WordWrapAll(false);
  Invalidate();
  ShowCursorAfterCells(*this, targets.Kind);
}

void TWPRTFTextInput::SetAlignment(TParAlign alignment) {
  if (ReadOnly) return;
  bool changed = false;
  const TParagraphTargets targets = ParagraphTargets(*this);
  for (TParagraph* par : targets.Paragraphs) {
    if (par->Align == alignment) continue;
    SaveUndo(par, ukAlignment, kAlignmentReported);
    par->Align = alignment;
    par->Flags |= parNeedsReformat;
    changed = true;
  }
  if (!changed) return;
  WordWrapAll(false);
  Invalidate();
  ShowCursorAfterCells(*this, targets.Kind);
  // The cursor's own paragraph moves its text sideways: the caret follows it into view.
  if (targets.Kind == TParagraphTargetKind::Cursor) ScrollToCursor();
}

void TWPRTFTextInput::ChangeTabs(TTabSet tabs, bool remove) {
  if (ReadOnly) return;
  for (TParagraph* par : ParagraphTargets(*this).Paragraphs) {
    SaveUndo(par, ukTabs, kTabsReported);
    par->Tabs = remove ? par->Tabs & ~tabs : par->Tabs | tabs;
    par->Flags |= parNeedsReformat;
  }
  WordWrapAll(false);
  Invalidate();
}

void TWPRTFTextInput::SetParagraphProps(bool relative, int before, int lineSpacing, int after,
                                        bool multiple) {
  if (ReadOnly) return;
  auto change = [&](TParagraph* par) {
    SaveUndo(par, ukSpacing, kSpacingReported);
    ChangeSpacing(*par, relative, before, lineSpacing, after, multiple);
    par->Flags |= parNeedsReformat;
  };
  const TParagraphTargets targets = ParagraphTargets(*this);
  // Marked cells change as asked too: taking relative steps as values would store negative spacing.
  if (targets.Kind == TParagraphTargetKind::MarkedCells) {
    for (TParagraph* par : targets.Paragraphs) change(par);
  } else if (!targets.Paragraphs.empty()) {
    // Whole table rows change: from the first cell of the first row to the last cell of the last.
    TParagraph* const excluded = ExcludedEndParagraph(*this);
    TParagraph* const last = targets.Kind == TParagraphTargetKind::Selection && excluded != nullptr
                                 ? excluded->Prev
                                 : targets.Paragraphs.back();
    TParagraph* const end = LastCellOfRow(last);
    for (TParagraph* par = FirstCellOfRow(targets.Paragraphs.front()); par != nullptr; par = par->Next) {
      change(par);
      if (par == end) break;
    }
  }
  WordWrapAll(false);
  Invalidate();
  ShowCursorAfterCells(*this, targets.Kind);
}

void TWPRTFTextInput::SetParBorders(std::uint16_t flags, int width, const std::array<int, 4>& colors,
                                    int spacing, std::uint8_t sides) {
  if (ReadOnly) return;
  const TParagraphTargets targets = ParagraphTargets(*this);
  if (targets.Paragraphs.empty()) return;
  TParagraph* const first = targets.Paragraphs.front();
  TParagraph* const last = targets.Paragraphs.back();
  const bool grouped = targets.Kind != TParagraphTargetKind::MarkedCells;
  if (grouped && first->Prev != nullptr && (first->Prev->Border.Flag & kBorderSet) &&
      first->Prev->Border.Flag != flags) {
    SaveUndo(first->Prev, ukBorders, kBordersReported);
    first->Prev->Border.Flag |= kBorderClose;
  }
  for (TParagraph* par : targets.Paragraphs) {
    SaveUndo(par, ukBorders, kBordersReported);
    ChangeBorders(*par, flags, width, colors, spacing, ExtendedColorMode, sides);
    par->Flags |= parNeedsReformat;
  }
  if (grouped && last->Next != nullptr && (last->Next->Border.Flag & kBorderSet) && HasBorders(flags) &&
      last->Next->Border.Flag != flags)
    last->Border.Flag |= kBorderClose;
  WordWrapAll(false);
  Invalidate();
  ShowCursorAfterCells(*this, targets.Kind);
}

void TWPRTFTextInput::SetCellProps(const std::string& name, const std::string& command, int format,
                                   int mask) {
  if (ReadOnly) return;
  for (TParagraph* par : ParagraphTargets(*this).Paragraphs) {
    if (!IsTableCell(par)) continue;
    TParObjectTable* cell = GetTableObject(par);
    if (mask & 1) cell->CellName = name;
    if (mask & 2) cell->CellComment = command;
    if (mask & 4) cell->CellValue = format;
  }
}

void TWPRTFTextInput::SetRowIndents(bool noRemeasure, int left, int right) {
  if (ReadOnly) return;
  bool changed = false;
  for (TParagraph* par : ParagraphTargets(*this).Paragraphs) {
    const TParObjectTable* cell = IsTableCell(par) ? FindTableObject(par) : nullptr;
    if (cell == nullptr) continue;
    std::optional<TTableDef> row = FindTableDef(*this, cell->TableKey);
    if (!row) continue;
    if (left != kKeepValue) row->Left = left;
    if (right != kKeepValue) row->Right = right;
    UpdateTableDef(*this, cell->TableKey, row->Name, row->Right, row->Left, row->Gap);
    changed = true;
  }
  if (changed) {
    if (!noRemeasure) Remeasure();
    Invalidate();
  }
  RowChanged = true;
  PostChange(kParagraphChangeBit);
}

void TWPRTFTextInput::SetPageLayout(int left, int right, int top, int bottom, int width, int height) {
  if (ReadOnly) return;
  {
    THeaderUpdate update(Header);
    if (width != kKeepValue) Header.SetPageWidth(width);
    if (height != kKeepValue) Header.SetPageHeight(height);
    if (left != kKeepValue) Header.SetLeftMargin(left);
    if (right != kKeepValue) Header.SetRightMargin(right);
    if (top != kKeepValue) Header.SetTopMargin(top);
    if (bottom != kKeepValue) Header.SetBottomMargin(bottom);
  }
  CalcPageOffset();
}
