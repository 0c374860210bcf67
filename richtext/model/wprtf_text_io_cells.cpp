// Table cell operations: marking blocks of cells, splitting, combining and emptying cells, cell
// borders, inserting rows, moving between rows and finding neighbouring cells.
#include <algorithm>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/model/chain_links.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/table_rows.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr int kSplitCellRoom = 40;
// A paragraph made a cell of its own gets borders on all four sides.
constexpr std::uint16_t kLoneCellBorder = kBorderSet | kBorderAllSides;
// Special-text bits an emptied cell's remaining attributes lose, so typing there starts plain.
constexpr std::uint32_t kSpecialTextBits =
    afsHyperLink | afsProtected | afsIsInsertpoint | afsAutomatic | afsHidden | afsBookmark;
// The mask of a row description taken from an existing row: only the given values apply.
constexpr std::uint32_t kCopiedRowMask = 0x17B0F;

// Tri-state arguments of the border operation.
constexpr int kKeep = 0;
constexpr int kSet = 1;

void Follow(std::uint16_t& flags, std::uint16_t bit, int state) {
  if (state == kKeep) return;
  flags = state == kSet ? flags | bit : flags & ~bit;
}

bool IsMarked(const TParagraph* par) {
  return (par->Flags & parCellMarked) != 0;
}

int RightEnd(const TParObjectTable& cell) {
  return cell.CellLeft + cell.Width;
}

// Every marked cell, in chain order, taken before an operation changes the chain.
std::vector<TParagraph*> MarkedCells(TParagraph* first) {
  std::vector<TParagraph*> cells;
  for (TParagraph* par = first; par != nullptr; par = par->Next)
    if (IsMarked(par)) cells.push_back(par);
  return cells;
}

}  // namespace

// ---- Single-cell steps ----

TParagraph* SplitCell(TWPRTFText& doc, TParagraph* par, bool moveText) {
  TParObjectTable* cell = GetTableObject(par);
  if (!IsTableCell(par)) {
    par->Flags |= parInTable;
    par->Border.Flag = kLoneCellBorder;
    cell->Width = kRowShares;
    cell->CellLeft = 0;
    cell->TableKey = AddTableDef(doc, {}, 0, 0, 0);
  }
  if (ColumnsRight(cell->Span) > 0)
    cell->Span = CellSpan(ColumnsRight(cell->Span) - 1, RowsBelow(cell->Span));
  const int width = cell->Width;
  const int kept = width / 2;
  cell->Width = static_cast<std::uint8_t>(kept);
  const bool hadNext = (par->Flags & parCellHasNext) != 0;
  TParagraph* added = par;
  doc.InsertParagraph(added, kSplitCellRoom);
  TParObjectTable* addedCell = GetTableObject(added);
  addedCell->Width = static_cast<std::uint8_t>(width - kept);
  addedCell->CellLeft = static_cast<std::uint8_t>(std::min(kRowShares, cell->CellLeft + kept));
  addedCell->TableKey = cell->TableKey;
  added->Flags = (added->Flags & ~(parCellHasNext | parCellMarked)) | parCellHasPrev | parInTable |
                 parNeedsReformat | (hadNext ? std::uint32_t{parCellHasNext} : 0u);
  added->Border = par->Border;
  par->Flags |= parCellHasNext | parNeedsReformat;
  if (moveText) {
    std::swap(par->FirstLine, added->FirstLine);
    for (TLine* line = added->FirstLine; line != nullptr; line = line->Next)
      doc.PositionsOfLineToParagraph(line, added);
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      doc.PositionsOfLineToParagraph(line, par);
  }
  return added;
}

TParagraph* MergeCellWithNext(TWPRTFText& doc, TParagraph* cell) {
  const bool lastOfRow =
      (cell->Flags & parCellHasPrev) && !(cell->Flags & parCellHasNext) && IsTableCell(cell->Prev);
  if (lastOfRow) cell = cell->Prev;
  TParagraph* next = NextCellInRow(cell);
  if (next == nullptr) {
    cell->Border.Flag &= ~kBorderSet;
    return cell;
  }
  TParObjectTable* table = GetTableObject(cell);
  const TParObjectTable* nextTable = GetTableObject(next);
  doc.NoteStructureChange(cell);
  doc.PositionsOnParagraphTo(next, {cell, cell->FirstLine, 0});
  doc.AppendLines(cell, next);
  cell->Border.Flag =
      static_cast<std::uint16_t>((cell->Border.Flag & ~kBorderRight) | (next->Border.Flag & kBorderRight));
  if (!(next->Flags & parCellHasNext)) cell->Flags &= ~parCellHasNext;
  // Within the row whatever the two held: cells that overlap (a damaged file's row) add up to more
  // than the room right of this cell's place.
  table->Width =
      static_cast<std::uint8_t>(std::min(kRowShares - table->CellLeft, table->Width + nextTable->Width));
  if (ColumnsRight(table->Span) < kMostColumnsRight)
    table->Span = CellSpan(ColumnsRight(table->Span) + 1, RowsBelow(table->Span));
  cell->Flags |= parNeedsReformat;
  Unlink(next);
  doc.FreeParagraph(next);
  return cell;
}

// ---- Marks ----

bool TWPRTFTextIo::MarkCellRange(TParagraph* a, TParagraph* b) {
  if (!IsTableCell(a) || !IsTableCell(b)) return false;
  // The two must lie in one run of table paragraphs; the earlier one starts the block.
  auto reaches = [](const TParagraph* from, const TParagraph* to) {
    for (const TParagraph* par = from; IsTableCell(par); par = par->Next)
      if (par == to) return true;
    return false;
  };
  if (!reaches(a, b)) {
    if (!reaches(b, a)) return false;
    std::swap(a, b);
  }
  UnmarkCells();
  const TParObjectTable* first = GetTableObject(a);
  const TParObjectTable* last = GetTableObject(b);
  const int low = std::min(first->CellLeft, last->CellLeft);
  const int high = std::max(RightEnd(*first), RightEnd(*last));
  TParagraph* end = LastCellOfRow(b);
  for (TParagraph* par = FirstCellOfRow(a);; par = par->Next) {
    const TParObjectTable* cell = GetTableObject(par);
    if (cell->CellLeft >= low && RightEnd(*cell) <= high) {
      par->Flags |= parCellMarked;
      ++MarkedCellCount;
    }
    if (par == end) break;
  }
  return true;
}

void TWPRTFTextIo::UnmarkCells() {
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) par->Flags &= ~parCellMarked;
  MarkedCellCount = 0;
}

bool TWPRTFTextIo::DeleteMarked() {
  if (MarkedCellCount <= 0) return false;
  UnmarkCells();
  DeleteSelection();
  return true;
}

void TWPRTFTextIo::ClearMarkedCells() {
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    if (!IsMarked(par)) continue;
    EmptyParagraph(par);
    par->EndAttr.Style &= ~kSpecialTextBits;
    if (par->FirstLine->Attrs) par->FirstLine->Attrs[0].Style &= ~kSpecialTextBits;
    if (Cursor.Par == par) CurrentAttr.Style &= ~kSpecialTextBits;
  }
  // The count and the flags go together, so no later operation sees marks nobody counts.
  UnmarkCells();
}

// ---- Splitting, combining, deleting ----

void TWPRTFTextIo::EndCellOperation() {
  Reformat(1);
  LayoutText(nullptr);
  // The layout turns a row left with one cell into a plain paragraph; its mark goes with the table.
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next)
    if (!IsTableCell(par)) par->Flags &= ~parCellMarked;
  RecountMarkedCells();
}

void TWPRTFTextIo::SplitCells() {
  if (MarkedCellCount > 0) {
    for (TParagraph* par : MarkedCells(FirstPar)) {
      par->Flags &= ~parCellMarked;
      SplitCell(*this, par, false);
    }
    MarkedCellCount = 0;
  } else if (Cursor.Par != nullptr) {
    TParagraph* added = SplitCell(*this, Cursor.Par, false);
    Cursor = {added, added->FirstLine, 0};
  }
  EndCellOperation();
}

void TWPRTFTextIo::CombineCells() {
  if (MarkedCellCount > 0) {
    for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
      if (!IsMarked(par)) continue;
      for (TParagraph* next = NextCellInRow(par); next != nullptr && IsMarked(next);
           next = NextCellInRow(par))
        MergeCellWithNext(*this, par);
    }
    RecountMarkedCells();
  } else if (IsTableCell(Cursor.Par)) {
    MergeCellWithNext(*this, Cursor.Par);
  }
  EndCellOperation();
}

void TWPRTFTextIo::DeleteCells() {
  std::vector<TParagraph*> cells = MarkedCells(FirstPar);
  if (cells.empty() && IsTableCell(Cursor.Par)) cells.push_back(Cursor.Par);
  // All of them are emptied before any is merged: a merge frees the cell after it, which may be
  // one of them.
  for (TParagraph* cell : cells) {
    EmptyParagraph(cell);
    cell->Flags &= ~parCellMarked;
  }
  for (TParagraph* par = FirstPar; par != nullptr;) {
    const bool chosen = std::find(cells.begin(), cells.end(), par) != cells.end();
    if (!chosen) {
      par = par->Next;
      continue;
    }
    std::erase(cells, par);
    TParagraph* next = NextCellInRow(par);
    if (next != nullptr) std::erase(cells, next);
    par = MergeCellWithNext(*this, par)->Next;
  }
  MarkedCellCount = 0;
  EndCellOperation();
}

void TWPRTFTextIo::Undo() {
  TWPRTFText::Undo();
  RecountMarkedCells();
}

void TWPRTFTextIo::Redo() {
  TWPRTFText::Redo();
  RecountMarkedCells();
}

void TWPRTFTextIo::RecountMarkedCells() {
  MarkedCellCount = 0;
  for (const TParagraph* par = FirstPar; par != nullptr; par = par->Next)
    if (IsMarked(par)) ++MarkedCellCount;
}

// ---- Borders ----

void TWPRTFTextIo::SetCellBorders(int left, int top, int right, int bottom, int inner) {
  if (MarkedCellCount > 0)
    SetMarkedCellBorders(left, top, right, bottom, inner);
  else
    SetParagraphBorders(left, top, right, bottom);
  Reformat(1);
}

void TWPRTFTextIo::SetParagraphBorders(int left, int top, int right, int bottom) {
  TTextPosition from = Cursor;
  TTextPosition to = Cursor;
  if (HasSelection()) {
    from = SelReversed ? SelEnd : SelAnchor;
    to = SelReversed ? SelAnchor : SelEnd;
  }
  if (from.Par == nullptr) return;
  for (TParagraph* par = from.Par; par != nullptr; par = par->Next) {
    std::uint16_t& flags = par->Border.Flag;
    flags &= ~(kBorderAllSides | kBorderClose);
    Follow(flags, kBorderTop, top);
    Follow(flags, kBorderLeft, left);
    Follow(flags, kBorderRight, right);
    Follow(flags, kBorderBottom, bottom);
    flags = (flags & kBorderSides) != 0 ? flags | kBorderSet : 0;
    par->Flags |= parNeedsReformat;
    if (par == to.Par) {
      flags |= kBorderClose;
      break;
    }
  }
}

void TWPRTFTextIo::SetMarkedCellBorders(int left, int top, int right, int bottom, int inner) {
  const bool anySet = left == kSet || top == kSet || right == kSet || bottom == kSet || inner == kSet;
  for (TParagraph* par : MarkedCells(FirstPar)) {
    std::uint16_t& flags = par->Border.Flag;
    if (anySet) flags |= kBorderSet;
    flags &= ~kBorderAllSides;
    if (left != kKeep) flags &= ~kBorderLeft;
    if (top != kKeep) flags &= ~kBorderTop;
    if (right != kKeep) flags &= ~kBorderRight;
    par->Flags |= parNeedsReformat;
  }
  // Rows with a marked cell, each with whether it starts or ends a block of such rows.
  auto rowMarked = [](TParagraph* first) {
    for (TParagraph* par = first; par != nullptr; par = NextCellInRow(par))
      if (IsMarked(par)) return true;
    return false;
  };
  auto nextRow = [](TParagraph* first) {
    TParagraph* after = LastCellOfRow(first)->Next;
    return IsTableCell(after) ? after : nullptr;
  };
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    if (!IsTableCell(par) || par != FirstCellOfRow(par) || !rowMarked(par)) continue;
    const bool firstRow = !(IsTableCell(par->Prev) && rowMarked(FirstCellOfRow(par->Prev)));
    TParagraph* following = nextRow(par);
    const bool lastRow = following == nullptr || !rowMarked(following);
    SetRowBorders(par, firstRow, lastRow, left, top, right, bottom, inner);
    par = LastCellOfRow(par);
  }
}

void TWPRTFTextIo::SetRowBorders(TParagraph* first, bool firstRow, bool lastRow, int left, int top, int right,
                                 int bottom, int inner) {
  TParagraph* lastMarked = nullptr;
  for (TParagraph* cell = first; cell != nullptr; cell = NextCellInRow(cell))
    if (IsMarked(cell)) lastMarked = cell;
  bool seenMarked = false;
  for (TParagraph* cell = first; cell != nullptr; cell = NextCellInRow(cell)) {
    if (!IsMarked(cell)) continue;
    std::uint16_t& flags = cell->Border.Flag;
    Follow(flags, kBorderTop, firstRow ? top : inner);
    if (lastRow)
      Follow(flags, kBorderBottom, bottom);
    else
      flags &= ~kBorderBottom;
    if (!seenMarked) {
      Follow(flags, kBorderLeft, left);
      if (left != kKeep && cell != first) cell->Prev->Border.Flag &= ~kBorderRight;
    } else {
      Follow(flags, kBorderLeft, inner);
    }
    seenMarked = true;
    TParagraph* next = NextCellInRow(cell);
    if (next == nullptr) {
      Follow(flags, kBorderRight, right);
    } else if (IsMarked(next)) {
      flags &= ~kBorderRight;
    } else {
      // The line right of the block is drawn as the next cell's left line.
      flags &= ~kBorderRight;
      Follow(next->Border.Flag, kBorderLeft, right);
      if (right == kSet) next->Border.Flag |= kBorderSet;
      next->Flags |= parNeedsReformat;
    }
    if (cell != lastMarked && flags == kBorderSet) flags = 0;
  }
}

// ---- Rows ----

void TWPRTFTextIo::InsertRow(TParagraph* cell) {
  if (!IsTableCell(cell)) return;
  const TParObjectTable* source = GetTableObject(cell);
  TableDefs.LastKey = source->TableKey;
  // Every cell of the row is described, however many there are.
  std::vector<TParProps> row;
  TParagraph* last = LastCellOfRow(cell);
  for (TParagraph* par = FirstCellOfRow(cell);; par = par->Next) {
    const TParObjectTable* table = GetTableObject(par);
    TParProps& d = row.emplace_back();
    d.Mask = kCopiedRowMask;
    d.CellWidth = table->Width;
    d.CellName = table->CellName;
    d.CellComment = table->CellComment;
    d.BorderFlags = par->Border.Flag;
    d.BorderData = static_cast<std::uint32_t>(par->Border.Data[0]) | par->Border.Data[1] << 8 |
                   par->Border.Data[2] << 16 | static_cast<std::uint32_t>(par->Border.Data[3]) << 24;
    d.Attr = par->EndAttr;
    d.FirstIndent = par->FirstIndent;
    d.LeftIndent = par->LeftIndent;
    d.RightIndent = par->RightIndent;
    d.Shading = par->Shading;
    d.ShadingColor = par->ShadingColor;
    d.Protected = (par->Flags & parProtected) != 0;
    d.Align = static_cast<std::uint8_t>(par->Align);
    d.Tabs = par->Tabs;
    if (par == last) break;
  }
  const bool cursorInCell = Cursor.Par == cell;
  TParagraph* at = last;
  {
    TScopedValue noUndo(UndoLock, UndoLock + 1);
    AppendTableRow(*this, at, row);
  }
  if (cursorInCell) {
    TParagraph* first = FirstCellOfRow(at);
    Cursor = {first, first->FirstLine, 0};
  }
  Reformat(1);
  Invalidate();
}

bool TWPRTFTextIo::MoveToCellAboveBelow(bool up) {
  TParagraph* par = Cursor.Par;
  if (par == nullptr) return false;
  TParagraph* target = nullptr;
  if (IsTableCell(par)) {
    TParagraph* beside = up ? FirstCellOfRow(par)->Prev : LastCellOfRow(par)->Next;
    if (beside != nullptr && !IsTableCell(beside)) {
      target = beside;
    } else if (beside != nullptr) {
      const int x = GetTableObject(par)->CellLeft;
      for (TParagraph* cell = FirstCellOfRow(beside); cell != nullptr && target == nullptr;
           cell = NextCellInRow(cell)) {
        const TParObjectTable* table = GetTableObject(cell);
        if (table->CellLeft <= x && x < RightEnd(*table)) target = cell;
      }
    }
  } else if (up && IsTableCell(par->Prev)) {
    target = FirstCellOfRow(par->Prev);
  }
  if (target == nullptr) return false;
  TLine* line = up ? LastLine(target) : target->FirstLine;
  Cursor = {target, line, std::min<int>(Cursor.Pos, line->Length)};
  return true;
}

// ---- Navigation ----

int TWPRTFTextIo::CellIndex(const TParagraph* par) const {
  if (!IsTableCell(par)) return -1;
  int index = 0;
  while ((par->Flags & parCellHasPrev) && IsTableCell(par->Prev)) {
    par = par->Prev;
    ++index;
  }
  return index;
}

TParagraph* TWPRTFTextIo::CellOfRow(TParagraph* cell, int n) const {
  if (!IsTableCell(cell) || n < 0) return nullptr;
  TParagraph* par = FirstCellOfRow(cell);
  for (int i = 0; i < n && par != nullptr; ++i) par = NextCellInRow(par);
  return par;
}

TParagraph* TWPRTFTextIo::FirstCellOfPriorRow(TParagraph* cell) const {
  if (!IsTableCell(cell)) return nullptr;
  TParagraph* before = FirstCellOfRow(cell)->Prev;
  if (!IsTableCell(before)) return nullptr;
  TParagraph* first = FirstCellOfRow(before);
  return NextCellInRow(first) != nullptr ? first : nullptr;
}

TParagraph* TWPRTFTextIo::FirstCellOfNextRow(TParagraph* cell) const {
  if (!IsTableCell(cell)) return nullptr;
  TParagraph* after = LastCellOfRow(cell)->Next;
  return IsTableCell(after) && NextCellInRow(after) != nullptr ? after : nullptr;
}
