// Tables of the HTML reader: the column look-ahead, rows, cells and their spans.
#include <algorithm>
#include <string_view>
#include <vector>

#include "base/scoped_value.h"
#include "base/stream.h"
#include "richtext/formats/html_reader.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr std::uint16_t kCellBox = 0x3D;      // all four sides
constexpr std::uint16_t kCellGrid = 0x43;     // the shared grid of a table of several columns
constexpr std::uint16_t kSpannedCell = 0x37;  // open at the bottom, where the cells below continue it
constexpr std::uint16_t kLeftSide = 0x11;
constexpr std::uint16_t kRightSide = 0x21;
constexpr std::int16_t kCellSpaceBefore = 57;
constexpr std::int16_t kCellIndent = 100;
constexpr std::uint32_t kCellFlags = parInTable | parCellHasPrev | parCellHasNext;
constexpr std::size_t kScanChunk = 1 << 16;

}  // namespace

// Reads ahead from a table's start to its end and notes, for it and every table inside, the largest
// number of cells a row has and whether a table lies within. The notes are kept by the position
// behind each table tag, so no byte is read ahead twice however the tables nest or stay open.
class THtmlTableScan {
 public:
  using TResult = THtmlTableScanResult;

  explicit THtmlTableScan(std::unordered_map<std::int64_t, TResult>& results) : Results_(results) {}

  void Run(TStream& stream, std::int64_t start) {
    Pos_ = start;
    Open(start);
    std::vector<std::uint8_t> chunk(kScanChunk);
    stream.SetPosition(start);
    while (!Frames_.empty()) {
      const std::size_t n = stream.Read(chunk.data(), chunk.size());
      if (n == 0) break;
      for (std::size_t i = 0; i < n && !Frames_.empty(); ++i) Byte(static_cast<char>(chunk[i]));
    }
    while (!Frames_.empty()) Close();
  }

 private:
  enum TState : std::uint8_t { ssText, ssAfterLess, ssTag, ssComment };
  struct TFrame {
    std::int64_t Key = 0;
    int Columns = 0;
    int RowCells = 0;
    bool Nested = false;
  };

  void Byte(char c) {
    ++Pos_;
    switch (State_) {
      case ssText:
        if (c == '<') State_ = ssAfterLess;
        break;
      case ssAfterLess:
        if (c == '/' || c == '!' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
          Tag_.Start(false);
          State_ = ssTag;
          TagByte(c);
        } else {
          State_ = c == '<' ? ssAfterLess : ssText;
        }
        break;
      case ssTag:
        TagByte(c);
        break;
      case ssComment:
        CommentEnd_ = c == '>' && CommentEnd_ >= 2 ? 3 : (c == '-' ? std::min(CommentEnd_ + 1, 2) : 0);
        if (CommentEnd_ == 3) State_ = ssText;
        break;
    }
  }

  void TagByte(char c) {
    if (Tag_.Feed(c)) {
      if (Tag_.IsComment()) {
        State_ = ssComment;
        CommentEnd_ = 0;
      }
      return;
    }
    State_ = ssText;
    const std::string_view name = Tag_.Name();
    if (name == "table") {
      if (Tag_.Closing())
        Close();
      else
        Open(Pos_);
    } else if (Tag_.Closing()) {
      return;
    } else if (name == "tr") {
      EndRow();
    } else if (name == "td" || name == "th") {
      const char* span = Tag_.GetAttribute("COLSPAN");
      const int cells = span == nullptr ? 1 : std::max(1, AttributeNumber(span, TWPHTMLReader::kMaxColSpan));
      TFrame& frame = Frames_.back();
      frame.RowCells = std::min(frame.RowCells + cells, TWPHTMLReader::kMaxColumns);
    }
  }

  void Open(std::int64_t key) {
    if (!Frames_.empty()) Frames_.back().Nested = true;
    Frames_.push_back(TFrame{key});
  }

  void EndRow() {
    TFrame& frame = Frames_.back();
    frame.Columns = std::max(frame.Columns, frame.RowCells);
    frame.RowCells = 0;
  }

  void Close() {
    EndRow();
    const TFrame& frame = Frames_.back();
    Results_[frame.Key] = TResult{frame.Columns, frame.Nested};
    Frames_.pop_back();
  }

  std::unordered_map<std::int64_t, TResult>& Results_;
  std::vector<TFrame> Frames_;
  THtmlTagScanner Tag_;
  TState State_ = ssText;
  int CommentEnd_ = 0;
  std::int64_t Pos_ = 0;
};

void TWPHTMLReader::TableTag(const THtmlTagEntry& tag) {
  if (InHead_) return;
  const bool closing = Scanner_.Closing();
  if (tag.SubCode == hscTableTag) {
    if (closing)
      TableClose();
    else
      TableOpen();
  } else if (!closing && TableOpen_) {
    RowOpen();
  }
}

void TWPHTMLReader::TableOpen() {
  if (TableOpen_) TableClose();
  Columns_ = 0;
  CellIndex_ = 0;
  RowHasCells_ = false;
  RowSpans_.fill(0);
  const std::int64_t key = GetStreamPos();
  if (!TableScans_.contains(key)) {
    SyncStream();
    THtmlTableScan(TableScans_).Run(*Stream, key);
    Stream->SetPosition(key);
  }
  const THtmlTableScanResult scan = TableScans_[key];
  if (scan.Nested) {
    BreakPending_ = true;
    return;
  }
  // BORDER alone or with a width draws the grid; BORDER="0" is the table without one.
  const char* border = GetAttribute("BORDER");
  TableBorder_ = border != nullptr && std::string_view(border) != "0";
  Columns_ = scan.Columns;
  FirstCell_ = true;
  if (Columns_ >= 1) {
    TableOpen_ = true;
    CellListDepth_ = ListDepth_;
    CellWidth_ = kRowShares / Columns_;
    CellLeft_ = 0;
  } else if (TableBorder_) {
    CurPar->Border.Flag = kCellBox;
  }
}

void TWPHTMLReader::TableClose() {
  EndBlockStyle();
  if (!TableOpen_) {
    // The end of a table read as paragraphs still ends its last one.
    if (ParagraphHasText()) NewParagraph();
    return;
  }
  if (CurPar->Border.Flag & kBorderSet) CurPar->Border.Flag |= kBorderClose;
  if (RowHasCells_) CompleteRow();
  TableOpen_ = false;
  CellIndex_ = 0;
  NewParagraph();
  CurPar->Border = TParBorder{};
  CurPar->Tabs = 0;
  CurPar->Flags = parNeedsReformat;
  FreeParObjectChain(CurPar);
}

void TWPHTMLReader::RowOpen() {
  EndBlockStyle();
  if (RowHasCells_) CompleteRow();
  CellIndex_ = 0;
  CellLeft_ = 0;
  RowHasCells_ = false;
}

void TWPHTMLReader::CompleteRow() {
  while (CellIndex_ < Columns_) {
    const bool covered = RowSpans_[static_cast<std::size_t>(CellIndex_)] > 0;
    PlainCell(covered);
  }
}

void TWPHTMLReader::CoveredCells() {
  bool first = true;
  while (CellIndex_ < Columns_ && RowSpans_[static_cast<std::size_t>(CellIndex_)] > 0) {
    if (first && CellIndex_ > 0) CurPar->Border.Flag &= ~kBorderRight;
    first = false;
    PlainCell(true);
  }
}

void TWPHTMLReader::CellParagraph() {
  {
    // The first cell takes over the empty paragraph the table starts in, which would otherwise stay
    // behind as an empty line above it.
    const TScopedValue<bool> making(MakingCell_, true);
    if (FirstCell_ && !ParagraphHasText() && !(CurPar->Flags & parInTable)) {
      SuppressNextPar_ = true;
      if (CurPar == ItemPar_) ForgetEmptyItem();
    }
    NewParagraph();
  }
  FirstCell_ = false;
  RowHasCells_ = true;
  CurPar->Border = TParBorder{};
  if (TableBorder_) {
    CurPar->Border.Flag = Columns_ == 1 ? kCellBox : kCellGrid;
    CurPar->Border.Data[kBorderSpaceByte] = 1;
  }
  CurPar->SpaceBefore = kCellSpaceBefore;
  CurPar->LeftIndent = kCellIndent;
  CurPar->RightIndent = 0;
  CurPar->FirstIndent = 0;
  // A cell aligns its own text, whatever the division around the table asks.
  CurPar->Align = paralLeft;
  CurPar->Flags &= ~kCellFlags;
  if (Columns_ >= 2) {
    CurPar->Flags |= parInTable;
    if (CellIndex_ > 0) CurPar->Flags |= parCellHasPrev;
  }
}

void TWPHTMLReader::PlainCell(bool covered) {
  CellParagraph();
  if (covered) {
    --RowSpans_[static_cast<std::size_t>(CellIndex_)];
    if (TableBorder_) {
      if (CellIndex_ == 0) CurPar->Border.Flag |= kLeftSide;
      if (CellIndex_ == Columns_ - 1) CurPar->Border.Flag |= kRightSide;
    }
  }
  TParObjectTable* cell = GetTableObject(CurPar);
  cell->Width = static_cast<std::uint8_t>(CellWidth_);
  cell->CellLeft = static_cast<std::uint8_t>(CellLeft_);
  cell->Span = covered ? CellSpan(0, kCoveredRows) : 0;
  ++CellIndex_;
  if (Columns_ >= 2 && CellIndex_ < Columns_) CurPar->Flags |= parCellHasNext;
  CellLeft_ = std::min(kRowShares, CellLeft_ + CellWidth_);
}

void TWPHTMLReader::CellOpen(bool header) {
  if (!TableOpen_) {
    // Cells of a table that is not built are paragraphs.
    if (ParagraphHasText()) NewParagraph();
    CurPar->Align = header ? paralCenter : paralLeft;
    return;
  }
  CoveredCells();
  if (CellIndex_ >= Columns_) {
    // More cells than the table has columns: their text joins the row's last cell.
    if (RowHasCells_) AddLineBreak();
    return;
  }
  CellParagraph();
  const int left = Columns_ - CellIndex_;
  int columns = 1;
  if (const char* colspan = GetAttribute("COLSPAN"))
    columns = std::clamp(AttributeNumber(colspan, kMaxColumns), 1, std::min(left, kMaxColSpan));
  int rows = 1;
  if (const char* rowspan = GetAttribute("ROWSPAN"))
    rows = std::clamp(AttributeNumber(rowspan, kMaxRowSpan), 1, kMaxRowSpan);
  const int first = CellIndex_;
  CellIndex_ += columns;
  const std::uint8_t span = CellSpan(columns - 1, rows - 1);
  if (rows > 1) {
    for (int col = first; col < CellIndex_; ++col)
      RowSpans_[static_cast<std::size_t>(col)] = static_cast<std::uint8_t>(rows - 1);
    if (TableBorder_) CurPar->Border.Flag = kSpannedCell;
  }
  if (Columns_ >= 2 && CellIndex_ < Columns_) CurPar->Flags |= parCellHasNext;
  CurPar->Align = header ? paralCenter : paralLeft;
  TParObjectTable* cell = GetTableObject(CurPar);
  const int width = std::min(columns * CellWidth_, kRowShares - CellLeft_);
  cell->Width = static_cast<std::uint8_t>(width);
  cell->CellLeft = static_cast<std::uint8_t>(CellLeft_);
  cell->Span = span;
  CellLeft_ = std::min(kRowShares, CellLeft_ + width);
}
