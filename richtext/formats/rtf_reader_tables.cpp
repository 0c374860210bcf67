#include <algorithm>
#include <climits>
#include <cstdint>

#include "richtext/formats/rtf_control_words.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/wprtf_text.h"

using namespace rtf;

namespace {

constexpr int kUnknownCellWidth = 10;  // a cell whose width cannot be worked out
constexpr std::size_t kMaxCellText = 255;

}  // namespace

int TWPRtfReader::RowRemainder() const {
  // Page values come from the file: the difference is taken in 64 bits.
  const std::int64_t remainder = std::int64_t{Page_.LaidOutWidth()} - Page_.Left - Page_.Right - RowRight_;
  return static_cast<int>(std::clamp<std::int64_t>(remainder, INT_MIN, INT_MAX));
}

// A cell names its table's definition where the definition holds something: the file gave it, or
// the row is narrower than the page or has a gap or an offset. A plain row of the page's width stays
// without one, as a document made without definitions had it.
bool TWPRtfReader::RowNeedsDefinition() const {
  return TableFromFile_ || RowGap_ != 0 || RowLeft_ != 0 || RowRemainder() != 0;
}

// A centred or right-aligned row keeps the place it has on the page as an offset from the left
// margin, where a left-aligned row's cells begin its gap to the left of it; only a row narrower
// than the page moves.
TWPRtfReader::TRowShape TWPRtfReader::RowShape() const {
  const int left = std::max(0, RowLeft_);
  const int remainder = RowRemainder();
  if (RowAlign_ == 0 || remainder <= 0) return {remainder, left, RowGap_};
  const int room = remainder + left;
  const int moved = (RowAlign_ == 1 ? room / 2 : room) + RowGap_;
  return {room - moved, moved, RowGap_};
}

void TWPRtfReader::UpdateTableDef() {
  const TRowShape shape = RowShape();
  ::UpdateTableDef(*RtfText, TableKey_, TableName_, shape.Right, shape.Left, shape.Gap);
}

// The rows of a table share one definition while they have one shape. A row of another width,
// offset or gap takes a definition of its own, or each row would be measured against the last
// one's and change its width on the next save; the row before keeps its shape, which this row's
// words may have given the shared definition meanwhile.
void TWPRtfReader::SeparateRowOfOtherShape() {
  RowFollowsRow_ = false;
  const TRowShape shape = RowShape();
  if (shape == FormerRow_) return;
  ::UpdateTableDef(*RtfText, TableKey_, TableName_, FormerRow_.Right, FormerRow_.Left, FormerRow_.Gap);
  TableKey_ = AddTableDef(*RtfText, TableName_, shape.Right, shape.Left, shape.Gap);
}

void TWPRtfReader::AddTableDefinition() {
  // The order the writer reads them in: right indent, left indent, gap.
  TableKey_ = AddTableDef(*RtfText, TableName_, TableDefRight_, TableDefLeft_, 0);
  TableDefined_ = true;
}

void TWPRtfReader::StartRow() {
  // A row that follows a row belongs to the same table and shares its definition.
  const bool sameTable = RowOpen_ && !TableDefined_;
  if (RowOpen_) UpdateTableDef();
  FormerRow_ = RowShape();
  CellBordersTouched_ = false;
  CellCount_ = 0;
  Cells_.fill({});
  CellIndex_ = 0;
  CellLeft_ = 0;
  RowLeft_ = RowGap_ = RowRight_ = RowAlign_ = 0;
  if (TableDefined_ || !sameTable) TableFromFile_ = TableDefined_;
  RowFollowsRow_ = sameTable;
  if (!sameTable) MergeDownStarts_.clear();
  if (!TableDefined_ && !sameTable) {
    TableName_.clear();
    TableKey_ = AddTableDef(*RtfText, TableName_, 0, 0, 0);
  }
  TableDefined_ = false;
  RowOpen_ = true;
  InTable_ = true;
  if (!Groups_.empty()) Groups_.back().RowStarted = true;
}

bool TWPRtfReader::DoTableProperty(int action, int value) {
  switch (action) {
    case pTrowd:
      StartRow();
      break;
    case pRowGap:
      RowGap_ = std::max(0, value);
      if (RowOpen_) UpdateTableDef();
      break;
    case pRowLeft:
      // Cells are measured from the row's true left edge (other programs move a row left by its gap);
      // the table keeps no negative offset.
      RowLeft_ = value;
      break;
    case pRowAlign:
      RowAlign_ = value;
      break;
    case pCellX:
      if (RowOpen_ && CellCount_ < kMaxCells) {
        Cells_[static_cast<std::size_t>(CellCount_)].Right = std::max(0, value);
        RowRight_ = std::max(RowRight_, std::max(0, value));
        ++CellCount_;
      }
      break;
    case pCellMerge:
      if (RowOpen_ && CellCount_ >= 1 && CellCount_ < kMaxCells) {
        // The merged cell's own words go with it, not to the cell defined after it.
        Cells_[static_cast<std::size_t>(CellCount_)] = {};
        ++Cells_[static_cast<std::size_t>(CellCount_ - 1)].Merge;
        --CellCount_;
      }
      break;
    case pCellMergeDown:
      if (RowOpen_ && CellCount_ < kMaxCells)
        Cells_[static_cast<std::size_t>(CellCount_)].MergeDown = static_cast<std::uint8_t>(value);
      break;
    case pInTable: {
      const TCellDef& def = CurrentCell();
      ParTemplate.Border = def.Border;
      ParTemplate.Shading = def.ShadingColor != 0 && def.Shading == 0 ? kShadingFull : def.Shading;
      ParTemplate.ShadingColor = def.ShadingColor;
      InTable_ = true;
      CurPar->Border = ParTemplate.Border;
      CurPar->Shading = ParTemplate.Shading;
      CurPar->ShadingColor = ParTemplate.ShadingColor;
      break;
    }
    case pCell:
      EndCell();
      break;
    case pRow:
      EndRow();
      break;
    case pCellFrame:
      if (InTable_) GetTableObject(CurPar)->CellValue = value;
      break;
    default:
      return false;
  }
  return true;
}

const TWPRtfReader::TCellDef& TWPRtfReader::CurrentCell() const {
  return CellIndex_ < CellCount_ ? Cells_[static_cast<std::size_t>(CellIndex_)] : SpareCell_;
}

int TWPRtfReader::CellWidth(const TCellDef& def) const {
  if (def.Right <= 0) return kUnknownCellWidth;
  const std::int64_t divisor = std::int64_t{RowRight_} - RowLeft_;
  if (divisor <= 0) return kUnknownCellWidth;
  const std::int64_t right =
      (std::int64_t{kRowShares} * (std::int64_t{def.Right} - RowLeft_) + divisor / 2) / divisor;
  return static_cast<int>(std::clamp<std::int64_t>(right - CellLeft_, 1, kRowShares));
}

void TWPRtfReader::EndCell() {
  if (CellIndex_ < CellCount_) {
    TCellDef& merged = Cells_[static_cast<std::size_t>(CellIndex_)];
    if (merged.Merge > 0) {
      --merged.Merge;
      return;
    }
  }
  if (RowFollowsRow_) SeparateRowOfOtherShape();
  const TCellDef& def = CurrentCell();
  const int width = CellWidth(def);
  TParagraph& par = *CurPar;
  par.Border = def.Border;
  if (par.Border.Flag != 0) par.Border.Flag |= kBorderCell;
  // A background the cell's text gives itself (as LibreOffice writes a header row's) shows where the
  // cell has none of its own.
  if (def.ShadingColor != 0 || par.ShadingColor == 0) {
    par.ShadingColor = def.ShadingColor;
    par.Shading = def.ShadingColor != 0 && def.Shading == 0 ? kShadingFull : def.Shading;
  }
  ParTemplate.Border = par.Border;
  ParTemplate.Shading = par.Shading;
  ParTemplate.ShadingColor = par.ShadingColor;
  // The cell keeps its place in the row, so the row's shape survives the next save.
  TParObjectTable* cell = GetTableObject(&par);
  cell->CellLeft = static_cast<std::uint8_t>(CellLeft_);
  cell->TableKey = RowNeedsDefinition() ? TableKey_ : 0;
  cell->Width = static_cast<std::uint8_t>(std::min(width, kRowShares - CellLeft_));
  MergeDown(def, par, *cell);
  CellLeft_ = std::min(kRowShares, CellLeft_ + width);
  par.RightIndent = std::max<std::int16_t>(par.RightIndent, 0);
  par.Flags |= parInTable | parCellHasNext;
  if (CellIndex_ > 0) par.Flags |= parCellHasPrev;
  if (CellIndex_ < CellCount_ - 1) ++CellIndex_;
  EndParagraph(true);
}

// Cells merged down a column are the model's cells spanning rows: the first counts the rows below it
// that merge into it, each of which is a covered cell. A column is told by the cell's left edge.
void TWPRtfReader::MergeDown(const TCellDef& def, TParagraph& par, TParObjectTable& cell) {
  const auto start = std::find_if(MergeDownStarts_.begin(), MergeDownStarts_.end(),
                                  [&](const auto& open) { return open.first == cell.CellLeft; });
  if (def.MergeDown == kMergeDownContinued && start != MergeDownStarts_.end()) {
    if (TParObjectTable* first = FindTableObject(start->second); first != nullptr) {
      const int below = RowsBelow(first->Span);
      if (below < kMostRowsBelow) first->Span = CellSpan(ColumnsRight(first->Span), below + 1);
    }
    cell.Span = CellSpan(ColumnsRight(cell.Span), kCoveredRows);
    return;
  }
  if (start != MergeDownStarts_.end()) MergeDownStarts_.erase(start);
  if (def.MergeDown == kMergeDownFirst && MergeDownStarts_.size() < kMaxCells)
    MergeDownStarts_.emplace_back(cell.CellLeft, &par);
}

void TWPRtfReader::EndRow() {
  if (!RowOpen_) return;
  CellIndex_ = 0;
  CellLeft_ = 0;
  // The row's last cell is the paragraph before the current one, unless the row began this read.
  if (CurPar != FirstPar_ && CurPar->Prev != nullptr) CurPar->Prev->Flags &= ~parCellHasNext;
  CurPar->Border.Flag = 0;
  ParTemplate.Border.Flag = 0;
  CurPar->SpaceBefore = 0;
  CurPar->Shading = 0;
  UpdateTableDef();
}

void TWPRtfReader::TakeTemplate(TParagraph* par, bool cellEnd, const TParagraph& from) {
  par->Align = from.Align;
  par->LeftIndent = from.LeftIndent;
  par->FirstIndent = from.FirstIndent;
  par->SpaceBefore = from.SpaceBefore;
  par->SpaceAfter = from.SpaceAfter;
  par->LineSpacing = from.LineSpacing;
  par->Flags = (par->Flags & ~parSpacingMultiple) | (from.Flags & parSpacingMultiple);
  par->Shading = from.Shading;
  par->ShadingColor = from.ShadingColor;
  par->NumberStyle = from.NumberStyle;
  par->NumberLevel = from.NumberLevel;
  par->NumberStart = from.NumberStart;
  // A paragraph that follows a numbered one was made with the next count; ending unnumbered, it
  // counts nothing.
  if (par->NumberStyle == 0 && par->NumberLevel == 0) par->NumberCounter = 0;
  par->Tabs = from.Tabs;
  par->Border = from.Border;
  if (!InTable_ && !cellEnd) par->RightIndent = from.RightIndent;
}

void TWPRtfReader::EndParagraph(bool cellEnd) {
  TParagraph* par = CurPar;
  EndedPars_.push_back(par);
  TakeTemplate(par, cellEnd, ParTemplate);
  TrimLines();
  // A paragraph outside the rows ends the table.
  if (!InTable_ && !cellEnd) RowOpen_ = false;
  par->EndAttr = CurrentAttr;
  RtfText->InsertParagraph(par, FirstLineRoom());
  ++ParNumber;
  par->Number = ParNumber;
  // Reading from the right and a spacing in lines hold until a \pard, as other paragraph words do:
  // RichEdit gives its spacing once for a run of paragraphs.
  par->Flags = parNeedsReformat | (ParTemplate.Flags & (parRightToLeft | parSpacingMultiple));
  par->EndAttr = CurrentAttr;
  CurPar = par;
  CurLine = par->FirstLine;
  LinePos = 0;
  ParCharCount = 0;
  UnmarkedEnd_.Restart(CurLine, LinePos);
  par->FirstIndent = ParTemplate.FirstIndent;
  par->LeftIndent = ParTemplate.LeftIndent;
  par->RightIndent = ParTemplate.RightIndent;
  par->SpaceBefore = ParTemplate.SpaceBefore;
  par->SpaceAfter = ParTemplate.SpaceAfter;
  par->LineSpacing = ParTemplate.LineSpacing;
  par->Shading = ParTemplate.Shading;
  par->ShadingColor = ParTemplate.ShadingColor;
  par->Align = ParTemplate.Align;
  par->Tabs = ParTemplate.Tabs;
  par->Border = InTable_ && CellCount_ > 0 ? CurrentCell().Border : ParTemplate.Border;
  TabReset_ = false;
  NewBorder_ = true;
}

void TWPRtfReader::CellTextChar(int c) {
  TParObjectTable* cell = GetTableObject(CurPar);
  std::string& text = Destination_ == dsCellName ? cell->CellName : cell->CellComment;
  if (text.size() < kMaxCellText) text += static_cast<char>(c);
}

void TWPRtfReader::PageBreak() {
  if (CurLine != CurPar->FirstLine || LinePos != 0) {
    EndParagraph(false);
    CurPar->Flags |= parPageBreak;
    return;
  }
  // Inside a row the break belongs to the row's first cell, never to a paragraph before this read.
  TParagraph* target = CurPar;
  for (int i = InTable_ ? CellIndex_ : 0; i > 0 && target != FirstPar_ && target->Prev != nullptr; --i)
    target = target->Prev;
  target->Flags |= parPageBreak;
}
