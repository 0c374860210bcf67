// Building paragraphs and table rows from descriptions, as readers and the editing layer do.
#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <numeric>
#include <utility>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/model/chain_links.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/table_rows.h"
#include "richtext/model/undo_rec.h"
#include "richtext/model/wp_object_base.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kTextSlack = 4;
constexpr std::uint32_t kCellFlags = parInTable | parNeedsReformat;
// What the control shows for an undo step of a built row: typing.
constexpr TWPUndoKind kRowBuiltReported = 2;

std::int16_t Clamped16(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

void SetBorder(TParagraph& par, const TParProps& d) {
  par.Border.Flag = static_cast<std::uint16_t>(d.BorderFlags);
  for (int i = 0; i < 4; ++i) par.Border.Data[i] = static_cast<std::uint8_t>(d.BorderData >> (8 * i));
}

// Cell widths in 255ths that never pass 255 together: equal shares for a first width of 0, else the
// given widths, scaled down when they add up to more than the row.
std::vector<int> CellWidths(std::span<const TParProps> cells) {
  const int n = static_cast<int>(cells.size());
  std::vector<int> widths(cells.size());
  if (cells[0].CellWidth == 0) {
    for (int i = 0; i < n; ++i) widths[i] = kRowShares / n + (i < kRowShares % n ? 1 : 0);
    return widths;
  }
  long long sum = 0;
  for (int i = 0; i < n; ++i) sum += widths[i] = std::clamp(cells[i].CellWidth, 0, kRowShares);
  if (sum > kRowShares)
    for (int& w : widths) w = static_cast<int>(w * static_cast<long long>(kRowShares) / sum);
  return widths;
}

// Frees the paragraph's cell data, keeping its other objects.
void RemoveCellData(TParagraph& par) {
  for (TParObject** link = &par.ParObjects; *link != nullptr; link = &(*link)->Next) {
    if (dynamic_cast<TParObjectTable*>(*link) != nullptr) {
      delete std::exchange(*link, (*link)->Next);
      return;
    }
  }
}

// The paragraph's first object of the kind; null when it has none.
template <class TKind>
TKind* FindParObject(const TParagraph* par) {
  for (TParObject* object = par->ParObjects; object != nullptr; object = object->Next)
    if (auto* found = dynamic_cast<TKind*>(object)) return found;
  return nullptr;
}

// The same, created at the head of the paragraph's objects when it has none.
template <class TKind>
TKind* MakeParObject(TParagraph* par) {
  if (TKind* found = FindParObject<TKind>(par)) return found;
  auto* object = new TKind;
  object->Next = par->ParObjects;
  par->ParObjects = object;
  return object;
}

}  // namespace

TParObjectTable* FindTableObject(const TParagraph* par) {
  return FindParObject<TParObjectTable>(par);
}

TParBandObject* GetBandObject(const TParagraph* par) {
  return (par->Flags & (parMergeStart | parMergeEnd)) != 0 ? FindParObject<TParBandObject>(par) : nullptr;
}

TParBandObject* MakeBandObject(TParagraph* par) {
  return MakeParObject<TParBandObject>(par);
}

bool IsFullCell(const TParagraph* par) {
  if ((par->Flags & parInTable) == 0) return false;
  const TParObjectTable* cell = FindTableObject(par);
  return cell != nullptr && cell->Span > kFullCellSpan;
}

TParObjectTable* GetTableObject(TParagraph* par) {
  return MakeParObject<TParObjectTable>(par);
}

void CopyCellData(TParagraph& to, const TParagraph& from) {
  const TParObjectTable* source = FindTableObject(&from);
  if (source == nullptr) {
    RemoveCellData(to);
    return;
  }
  TParObjectTable* cell = GetTableObject(&to);
  TParObject* next = cell->Next;
  *cell = *source;
  cell->Next = next;
}

TParagraphChain TWPRTFText::DuplicateParagraph(const TParagraph& par) {
  TParagraphChain copy;
  TParagraph* record = NewParagraph();
  copy.Append(record);
  CopyParagraphProperties(*record, par, pcAll);
  CopyCellData(*record, par);
  if (const auto* band = FindParObject<TParBandObject>(&par)) MakeBandObject(record)->Text = band->Text;
  TLine* last = nullptr;
  for (const TLine* line = par.FirstLine; line != nullptr; line = line->Next) {
    TLine* duplicate = NewLine();
    if (last == nullptr)
      record->FirstLine = duplicate;
    else
      JoinLinks(last, duplicate);
    last = duplicate;
    const int capacity = line->Length + 2;
    if (!AllocLineChars(duplicate, capacity) || (line->Attrs && !AllocLineAttrs(duplicate, capacity)))
      throw std::bad_alloc();
    std::memcpy(duplicate->Text.get(), line->Text.get(), line->Length);
    if (line->Attrs) std::copy_n(line->Attrs.get(), line->Length + 1, duplicate->Attrs.get());
    duplicate->Length = line->Length;
    duplicate->Width = line->Width;
    duplicate->Height = line->Height;
    duplicate->Base = line->Base;
    duplicate->Flags = line->Flags;
  }
  return copy;
}

void ApplyParProps(TWPRTFText& doc, TParagraph* par, const TParProps& d) {
  const std::uint32_t m = d.Mask;
  if (m & ppFirstIndent) par->FirstIndent = Clamped16(d.FirstIndent);
  if (m & ppLeftIndent) par->LeftIndent = Clamped16(d.LeftIndent);
  if (m & ppRightIndent) par->RightIndent = Clamped16(d.RightIndent);
  if (m & ppSpaceBefore) par->SpaceBefore = Clamped16(d.SpaceBefore);
  if (m & ppSpaceAfter) par->SpaceAfter = Clamped16(d.SpaceAfter);
  if (m & ppLineSpacing) par->LineSpacing = Clamped16(d.LineSpacing);
  par->Flags = (m & ppSpacingMultiple) ? par->Flags | parSpacingMultiple : par->Flags & ~parSpacingMultiple;
  // A page break before the first paragraph would start no page.
  const bool pageBreak = (m & ppPageBreak) && par->Prev != nullptr;
  par->Flags = pageBreak ? par->Flags | parPageBreak : par->Flags & ~parPageBreak;
  if (m & ppBorders) SetBorder(*par, d);
  if (m & ppTabSet) par->Tabs = d.Tabs;
  if (m & ppShading) par->Shading = d.Shading;
  if (m & ppShadingColor) par->ShadingColor = d.ShadingColor;
  if (m & ppAlign) par->Align = static_cast<TParAlign>(d.Align & 3);
  if (m & ppTakeProtected) par->Flags = d.Protected ? par->Flags | parProtected : par->Flags & ~parProtected;
  if (m & ppExplicitTabs) {
    par->Tabs = 0;
    for (int i = 0; i < kExplicitTabStops; ++i)
      if (d.TabPositions[i] > 0 && doc.Header.AddTabStop(d.TabPositions[i], d.TabKinds[i]) >= 0)
        par->Tabs |= doc.Header.ResultTabs;
  }
}

std::string_view TWPRTFText::PlaceDescribedObject(TParProps& d, TAttr& attr) {
  static constexpr char kPlaceholder[] = {kObjectChar, 0};
  d.ObjectRecord = nullptr;
  if (d.Object == nullptr)
    return d.TextPtr != nullptr ? std::string_view(d.TextPtr) : std::string_view(d.Text);
  if (!d.Object->SizeGiven) {
    d.Object->WidthTW = d.Object->GetDefaultWidthTW();
    d.Object->HeightTW = d.Object->GetDefaultHeightTW();
  }
  d.ObjectRecord = AddObject(d.Object);
  if (d.ObjectRecord == nullptr) return {};
  d.ObjectRecord->WidthTW = d.Object->WidthTW;
  d.ObjectRecord->HeightTW = d.Object->HeightTW;
  // The tag names the object now, so marks whose tag names a note, a name or a bookmark go.
  attr.Tag = d.ObjectRecord->Id;
  attr.Style = (attr.Style & ~(afsIsFootnote | afsIsInsertpoint | afsAutomatic | afsBookmark)) | afsIsObject;
  return std::string_view(kPlaceholder, 1);
}

void TWPRTFText::DropCellMark(TParagraph* par) {
  if ((par->Flags & parCellMarked) == 0) return;
  par->Flags &= ~parCellMarked;
  if (MarkedCellCount > 0) --MarkedCellCount;
}

void TWPRTFText::MakePlainParagraph(TParagraph* par) {
  DropCellMark(par);
  par->Flags &= ~(parInTable | parCellHasPrev | parCellHasNext);
  for (TParObject** link = &par->ParObjects; *link != nullptr; link = &(*link)->Next) {
    if (auto* cell = dynamic_cast<TParObjectTable*>(*link)) {
      *link = cell->Next;
      delete cell;
      return;
    }
  }
}

bool TWPRTFText::IsLoneEmptyParagraph(const TParagraph* par) {
  return par->Prev == nullptr && par->Next == nullptr && par->FirstLine->Length == 0 &&
         par->FirstLine->Next == nullptr;
}

TParagraph* TWPRTFText::ParagraphToFill(TParagraph* par, int length) {
  if (par == nullptr) par = ChainEnd(FirstPar);
  if (IsLoneEmptyParagraph(par)) return par;
  if (par->Flags & parInTable) par = LastCellOfRow(par);
  InsertParagraph(par, std::min(length, kMaxLineLength) + kTextSlack);
  return par;
}

void TWPRTFText::FillDescribedText(TParagraph* par, std::string_view text, const TAttr& attr,
                                   const TAttr* chars) {
  TLine* line = par->FirstLine;
  while (line->Next != nullptr) DeleteLine(par, line->Next);
  if (line->Attrs) std::fill_n(line->Attrs.get(), line->Capacity, attr);
  // More than a line holds goes on in further lines of the paragraph.
  ReplaceInLine(par, line, &attr, text, line->Length, 0);
  if (chars == nullptr) return;
  int index = 0;
  for (TLine* l = par->FirstLine; l != nullptr; l = l->Next)
    for (int i = 0; l->Attrs && i < l->Length; ++i) l->Attrs[i] = chars[index++];
}

void TWPRTFText::AppendParagraph(TParagraph*& par, TParProps& d) {
  TAttr attr = d.Attr;
  const std::string_view text = PlaceDescribedObject(d, attr);
  par = ParagraphToFill(par, static_cast<int>(text.size()));
  // The paragraph filled may have been the lone cell of the document or a new one after a cell.
  MakePlainParagraph(par);
  par->Flags |= parNeedsReformat;
  if (d.Mask & ppOnlyMasked) {
    ApplyParProps(*this, par, d);
  } else {
    par->FirstIndent = Clamped16(d.FirstIndent);
    par->LeftIndent = Clamped16(d.LeftIndent);
    par->RightIndent = Clamped16(d.RightIndent);
    par->SpaceBefore = Clamped16(d.SpaceBefore);
    par->SpaceAfter = Clamped16(d.SpaceAfter);
    par->LineSpacing = Clamped16(d.LineSpacing);
    par->Align = static_cast<TParAlign>(d.Align & 3);
    SetBorder(*par, d);
    par->Tabs = d.Tabs;
    par->Shading = d.Shading;
    par->ShadingColor = d.ShadingColor;
    const bool pageBreak = d.PageBreak && par->Prev != nullptr;
    par->Flags = pageBreak ? par->Flags | parPageBreak : par->Flags & ~parPageBreak;
  }
  FillDescribedText(par, text, attr, nullptr);
}

void AppendTableRow(TWPRTFText& doc, TParagraph*& par, std::span<TParProps> cells) {
  // A row without cells has nothing to append.
  if (cells.empty()) return;
  TScopedValue building(doc.BuildingTableRow, true);
  if (par != nullptr && (par->Flags & parInTable)) par = LastCellOfRow(par);
  const std::vector<int> widths = CellWidths(cells);
  const int n = static_cast<int>(cells.size());
  int left = 0;
  for (int i = 0; i < n; ++i) {
    TParProps& d = cells[static_cast<std::size_t>(i)];
    TAttr attr = d.Attr;
    std::string_view text = doc.PlaceDescribedObject(d, attr);
    const bool reuse = par != nullptr && TWPRTFText::IsLoneEmptyParagraph(par);
    if (!reuse) {
      if (par == nullptr) par = ChainEnd(doc.FirstPar);
      doc.InsertParagraph(par, std::min<int>(static_cast<int>(text.size()), kMaxLineLength) + kTextSlack);
    }
    if (doc.RecordTableRowUndo) doc.SaveUndo(par, reuse ? ukParagraph : ukInserted, kRowBuiltReported);
    // A reused paragraph is made a cell anew below, with a cell record of its own.
    if (reuse) doc.MakePlainParagraph(par);
    // A reused lone paragraph takes a blank, so the next cell no longer finds it lone and empty and
    // goes after it; other empty cells stay empty, as an empty cell read back from RTF is.
    if (reuse && text.empty()) text = " ";
    par->Flags = kCellFlags | (i < n - 1 ? std::uint32_t{parCellHasNext} : 0u) |
                 (i > 0 ? std::uint32_t{parCellHasPrev} : 0u);
    par->Tabs = 0;
    TParObjectTable* cell = GetTableObject(par);
    int width = widths[static_cast<std::size_t>(i)];
    if (i == n - 1 && !doc.KeepLastCellWidth && left + width < kRowShares) width = kRowShares - left;
    cell->Width = static_cast<std::uint8_t>(width);
    cell->CellLeft = static_cast<std::uint8_t>(std::min(left, kRowShares));
    left += width;
    cell->CellName = d.CellName;
    cell->CellComment = d.CellComment;
    cell->CellValue = d.CellValue;
    cell->TableKey = doc.TableDefs.LastKey;
    if (d.Mask & ppOnlyMasked) {
      ApplyParProps(doc, par, d);
    } else {
      par->FirstIndent = Clamped16(d.FirstIndent);
      par->LeftIndent = Clamped16(d.LeftIndent);
      par->RightIndent = Clamped16(d.RightIndent);
      par->SpaceBefore = Clamped16(d.SpaceBefore);
      par->LineSpacing = Clamped16(d.LineSpacing);
      par->Align = static_cast<TParAlign>(d.Align & 3);
      SetBorder(*par, d);
      par->Shading = d.Shading;
      par->ShadingColor = d.ShadingColor;
    }
    par->EndAttr = d.CharAttrs != nullptr ? d.CharAttrs[0] : d.Attr;
    doc.FillDescribedText(par, text, attr, d.Object == nullptr && !d.Text.empty() ? d.CharAttrs : nullptr);
  }
}
