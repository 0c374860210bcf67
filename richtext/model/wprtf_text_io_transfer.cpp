// Copying text between documents: the maps from the source's fonts, tab pool and colours to this
// document's, reading and appending character by character, and copying whole paragraphs with the
// footnotes, objects and names their characters refer to.
#include <algorithm>
#include <memory>
#include <vector>

#include "base/exception.h"
#include "base/scoped_value.h"
#include "richtext/model/chain_links.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/table_rows.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr char kParagraphEnd = 13;
constexpr char kPageBreakEnd = 12;
constexpr int kAppendedParagraphRoom = 20;
constexpr int kAppendGrowth = 30;
constexpr int kAppendReserve = 3;  // free slots a line keeps while characters are appended
// A copied paragraph's first line holds up to this many slots; further lines hold kCopyLineRoom.
constexpr int kCopyFirstLineRoom = 500;
constexpr int kCopyLineRoom = 100;
constexpr int kCopySlack = 4;
constexpr char kNextParagraphError[] = "Next paragraph error";

// What a paragraph started by AppendChar takes from the paragraph record it is given.
constexpr std::uint32_t kAppendedValues = pcIndents | pcSpacing | pcNumberStyle | pcNumberLevel | pcShading |
                                          pcAlign | pcStyle | pcParId | pcTabs | pcBorder | pcFlags;

// Neighbours whose flags disagree about sharing a row, as a copy that starts or ends inside a row
// leaves them, part: each ends its row there.
void EndRowsWhereFlagsDisagree(TParagraph* before, TParagraph* after) {
  const bool hasNext = before != nullptr && (before->Flags & parCellHasNext) != 0;
  const bool hasPrev = after != nullptr && (after->Flags & parCellHasPrev) != 0;
  if (hasNext == hasPrev) return;
  if (before != nullptr) before->Flags &= ~parCellHasNext;
  if (after != nullptr) after->Flags &= ~parCellHasPrev;
}

// A row's cells go from left to right. A character 13 or 12 in a cell's text reads back as a
// paragraph end with that same cell's record, which would put a second cell on the first one's place
// in its row; the cell that does not start right of the cell before it starts a row of its own.
void EndRowWhereCellsOverlap(TParagraph* before, TParagraph* after) {
  if (!(after->Flags & parCellHasPrev) || before == nullptr) return;
  const TParObjectTable* previous = FindTableObject(before);
  const TParObjectTable* cell = FindTableObject(after);
  if (previous == nullptr || cell == nullptr || cell->CellLeft >= previous->CellLeft + previous->Width)
    return;
  before->Flags &= ~parCellHasNext;
  after->Flags &= ~parCellHasPrev;
}

}  // namespace

// ---- Maps ----

void TWPRTFTextIo::PrepareMaps(const TWPRTFTextIo* source) {
  for (int i = 0; i < kFontSlots; ++i) FontMap_[i] = static_cast<std::uint8_t>(i);
  for (int i = 0; i < kTabPoolSize; ++i) TabMap_[i] = static_cast<std::int8_t>(i);
  for (int i = 0; i < kColorEntries; ++i) ColorMap_[i] = static_cast<std::uint8_t>(i);
  if (source == nullptr) return;
  for (int i = 0; i < kFontSlots; ++i) {
    // A run's bytes are letters of its font's character set: the run keeps a font of that set.
    const TFontEntry& font = source->Header.Font(i);
    const int slot = font.Name.empty() ? 0 : Header.AddFont(font.Name, font.Charset);
    FontMap_[i] = static_cast<std::uint8_t>(slot >= 0 ? slot : Header.AddFontName(font.Name));
  }
  // Entries handed out for earlier source entries stay while later ones are added, though no
  // paragraph uses them yet.
  TScopedValue spared(SparedTabs, SparedTabs);
  for (int i = 0; i < kTabPoolSize; ++i) {
    const TTabEntry& tab = source->Header.Tab(i);
    if (tab.Position == 0) {
      TabMap_[i] = kNoTab;
      continue;
    }
    // A tab the pool has no room for maps to no tab at all.
    const int entry = Header.AddTabStop(tab.Position, tab.Kind);
    TabMap_[i] = static_cast<std::int8_t>(entry >= 0 ? entry : kNoTab);
    if (entry >= 0) SparedTabs |= TTabSet{1} << entry;
  }
  // In the 16-colour mode an index is a nibble: only the first 16 entries can be referred to, and
  // they map onto entries a nibble holds.
  const int colours = ExtendedColorMode ? kColorEntries : kStandardColors;
  for (int i = 0; i < colours; ++i) {
    const TColorEntry& colour = source->Header.ColorEntry(i);
    const TColorEntry& own = Header.ColorEntry(i);
    if (!colour.Used || (colour.Red == own.Red && colour.Green == own.Green && colour.Blue == own.Blue))
      continue;
    int index = i;
    Header.FindOrAddColor(RGBColor(colour.Red, colour.Green, colour.Blue), ExtendedColorMode, index);
    if (index >= 0) ColorMap_[i] = static_cast<std::uint8_t>(index);
  }
}

std::uint8_t TWPRTFTextIo::MapFont(std::uint8_t font) const {
  return font < kFontSlots ? FontMap_[font] : 0;
}

TTabSet TWPRTFTextIo::MapTabs(TTabSet tabs) const {
  TTabSet mapped = 0;
  for (int i = 0; i < kTabPoolSize; ++i)
    if ((tabs >> i & 1u) && TabMap_[i] != kNoTab) mapped |= TTabSet{1} << TabMap_[i];
  return mapped;
}

std::uint8_t TWPRTFTextIo::MapColorByte(std::uint8_t colours) const {
  if (ExtendedColorMode) return ColorMap_[colours];
  // Two indexes, one in each nibble (text and background, or two border sides).
  return static_cast<std::uint8_t>(ColorMap_[colours >> 4] << 4 | ColorMap_[colours & 0x0F]);
}

void TWPRTFTextIo::MapColors(TAttr& attr) const {
  if (!UseColorMarks) return;
  attr.Color = MapColorByte(attr.Color);
  if (ExtendedColorMode) attr.BGColor = ColorMap_[attr.BGColor];
}

// ---- Character access ----

int TWPRTFTextIo::ReadCursorChar(TAttr& attr, char& c, TParagraphRecord& record) {
  c = 0;
  if (Cursor.Par == nullptr || Cursor.Line == nullptr) return 0;
  Cursor.Pos = std::max(0, Cursor.Pos);
  while (Cursor.Pos >= Cursor.Line->Length && Cursor.Line->Next != nullptr)
    Cursor = {Cursor.Par, Cursor.Line->Next, 0};
  const TLine* line = Cursor.Line;
  if (Cursor.Pos < line->Length) {
    attr = line->Attrs ? line->Attrs[Cursor.Pos] : CurrentAttr;
    c = line->Text[Cursor.Pos++];
    return 1;
  }
  TParagraph* next = Cursor.Par->Next;
  if (next == Cursor.Par) {
    Cursor.Par->Next = nullptr;
    throw Exception(kNextParagraphError);
  }
  if (next == nullptr) return 0;
  CopyParagraphProperties(record, *next, pcAll);
  // A cell's width and place travel with the record, so the appended cell keeps them.
  CopyCellData(record, *next);
  Cursor = {next, next->FirstLine, 0};
  c = (next->Flags & parPageBreak) ? kPageBreakEnd : kParagraphEnd;
  return 1;
}

void TWPRTFTextIo::AppendChar(const TAttr& attr, char c, const TParagraph& record) {
  TParagraph* last = ChainEnd(FirstPar);
  if (last == nullptr) return;
  TLine* line = LastLine(last);
  Cursor = {last, line, line->Length};
  if (c == 0) return;
  if (c == kParagraphEnd || c == kPageBreakEnd) {
    StartAppendedParagraph(record, c == kPageBreakEnd);
    return;
  }
  // A line grows by half its length, so appending a long line costs in step with its characters.
  const int grown =
      std::min(line->Length + std::max(kAppendGrowth, line->Length / 2), kMaxLineLength + kAppendReserve);
  if (line->Length >= kMaxLineLength) {
    InsertLine(line, kAppendGrowth);
  } else if (line->Capacity - line->Length < kAppendReserve && !ResizeLine(line, grown)) {
    return;
  }
  line->Text[line->Length] = c;
  if (line->Attrs) {
    TAttr mapped = attr;
    mapped.Font = MapFont(attr.Font);
    // A placeholder needs its object copied along, or it stands for nothing.
    if (mapped.Style & afsIsObject) CopyObjectOf(c, mapped);
    line->Attrs[line->Length] = mapped;
  }
  ++line->Length;
  line->Text[line->Length] = 0;
  last->Flags |= parNeedsReformat;
  Cursor = {last, line, line->Length};
}

void TWPRTFTextIo::StartAppendedParagraph(const TParagraph& record, bool pageBreak) {
  TParagraph* par = ChainEnd(FirstPar);
  InsertParagraph(par, kAppendedParagraphRoom);
  CopyParagraphProperties(*par, record, kAppendedValues);
  if (IsTableCell(&record)) {
    if (const TParObjectTable* source = FindTableObject(&record)) {
      TParObjectTable* cell = GetTableObject(par);
      cell->Width = source->Width;
      cell->CellLeft = source->CellLeft;
      cell->TableKey = TableDefs.LastKey;
    }
  }
  par->Tabs = MapTabs(record.Tabs);
  par->Flags = (par->Flags | parNeedsReformat) & ~(parCellMarked | parPageBreak);
  if (pageBreak) par->Flags |= parPageBreak;
  // Characters read from inside a row start with a cell whose row began before the copy.
  EndRowsWhereFlagsDisagree(par->Prev, par);
  EndRowWhereCellsOverlap(par->Prev, par);
  Cursor = {par, par->FirstLine, 0};
}

// ---- Paragraph copies ----

TParagraph* TWPRTFTextIo::CopyTarget(bool continueLine) {
  TParagraph* last = ChainEnd(FirstPar);
  // A reused paragraph takes the copied one's flags, so it must not keep a mark or a cell record of
  // its own that they would not account for.
  if (IsEmpty()) {
    MakePlainParagraph(last);
    return last;
  }
  if (continueLine) {
    TLine* line = LastLine(last);
    InsertLine(line, 0);
    return last;
  }
  const bool reuse =
      ParagraphIsEmpty(last) && last->FirstLine->Next == nullptr && !ForceNewParagraph && !IsTableCell(last);
  if (reuse)
    MakePlainParagraph(last);
  else
    InsertParagraph(last, 0);
  return last;
}

void TWPRTFTextIo::AppendParagraphs(TParagraph* source, TLine* startLine) {
  if (source == nullptr) return;
  PrepareMaps(CopySource);
  const bool rowCopy = startLine != nullptr && startLine == source->FirstLine && IsTableCell(source) &&
                       FirstCellOfRow(source) == source;
  const bool oneLine = startLine != nullptr && !rowCopy && CopyYLimit == 0;
  // What is copied is chosen, and in this document's own text read from duplicates, before anything
  // is appended: a copy of the document into itself takes what was there when it began, and neither
  // runs on into the paragraphs it appends nor reads the last paragraph while appending to it.
  const std::vector<TParagraph*> sources =
      oneLine ? std::vector<TParagraph*>{source} : CopiedRange(source, rowCopy);
  TParagraphChain duplicates;
  if (ParagraphIndexOf(FirstPar, source) >= 0)
    for (const TParagraph* par : sources) duplicates.Append(DuplicateParagraph(*par).Release());
  int startIndex = 0;
  for (const TLine* line = source->FirstLine; line != nullptr && line != startLine; line = line->Next)
    ++startIndex;
  TParagraph* target = CopyTarget(startLine != nullptr && startLine != source->FirstLine);
  TParagraph* const firstTarget = target;
  int rowLeft = 0;
  TParagraph* duplicate = duplicates.First();
  for (std::size_t k = 0; k < sources.size(); ++k) {
    const TParagraph& par = duplicate != nullptr ? *duplicate : *sources[k];
    const TLine* from = par.FirstLine;
    if (k == 0 && startLine != nullptr)
      for (int n = 0; n < startIndex; ++n) from = from->Next;
    CopyLines(target, from, oneLine ? from->Next : nullptr);
    if (!(par.Flags & parCellHasPrev)) rowLeft = 0;
    CopyParagraphValues(target, par, rowLeft);
    CopyAnchoredObjects(*sources[k], target);
    if (oneLine) {
      // The line goes on in the source: the copy's last line is no paragraph end.
      if (from->Next != nullptr) target->Flags |= kParJustifyLastLine;
      break;
    }
    if (duplicate != nullptr) duplicate = duplicate->Next;
    if (k + 1 < sources.size()) InsertParagraph(target, 0);
  }
  EndRowsWhereFlagsDisagree(firstTarget->Prev, firstTarget);
  EndRowsWhereFlagsDisagree(target, target->Next);
  CheckObjectProperties();
}

std::vector<TParagraph*> TWPRTFTextIo::CopiedRange(TParagraph* source, bool rowCopy) const {
  std::vector<TParagraph*> range{source};
  for (TParagraph* par = source;;) {
    TParagraph* next = par->Next;
    const bool more = rowCopy ? NextCellInRow(par) != nullptr
                              : next != nullptr && (CopyYLimit == 0 || next->FirstLine->Y <= CopyYLimit);
    if (!more) return range;
    par = next;
    range.push_back(par);
  }
}

void TWPRTFTextIo::CopyLines(TParagraph* target, const TLine* from, const TLine* end) {
  int count = 0;
  for (const TLine* line = from; line != end; line = line->Next) count += line->Length;
  TLine* out = LastLine(target);
  ResizeLine(out, count < kCopyFirstLineRoom + 1 ? count + kCopySlack : kCopyFirstLineRoom);
  for (const TLine* line = from; line != end; line = line->Next) {
    for (int i = 0; i < line->Length; ++i) {
      TAttr attr = line->Attrs ? line->Attrs[i] : CurrentAttr;
      if (!TakeCopiedChar(line->Text[i], attr)) continue;
      if (out->Capacity - out->Length <= kAppendReserve) {
        InsertLine(out, kCopyLineRoom - kCopySlack);
      }
      out->Text[out->Length] = line->Text[i];
      if (out->Attrs) out->Attrs[out->Length] = attr;
      ++out->Length;
      out->Text[out->Length] = 0;
    }
  }
  target->Flags |= parNeedsReformat;
}

bool TWPRTFTextIo::TakeCopiedChar(char c, TAttr& attr) {
  if (!Copying) {
    if ((attr.Style & afsAutomatic) && HideAutomaticText) return false;
    if ((attr.Style & afsIsInsertpoint) && HideInsertPoints) return false;
  }
  MapColors(attr);
  attr.Font = MapFont(attr.Font);
  if (attr.Style & afsIsObject) CopyObjectOf(c, attr);
  if (CopySource == nullptr) return true;
  if (attr.Style & afsIsFootnote) {
    const TFootnoteRec* note = CopySource->FindFootnote(attr.Tag);
    TFootnoteRec* copy = note != nullptr ? AddFootnote(*this, note->Mark, note->Number, note->Text) : nullptr;
    if (copy != nullptr) {
      copy->WithoutNumber = note->WithoutNumber;
      copy->HTMLText = note->HTMLText;
      attr.Tag = copy->Id;
    } else {
      attr.Style &= ~afsIsFootnote;
      attr.Tag = 0;
    }
  }
  if ((attr.Style & afsBookmark) && attr.Tag < CopySource->BookmarkNames.Count()) {
    const std::string name = CopySource->BookmarkNames[attr.Tag];
    int index = BookmarkNames.IndexOf(name);
    if (index < 0) index = BookmarkNames.Add(name);
    attr.Tag = static_cast<std::uint16_t>(index);
  }
  const bool named = (attr.Style & afsIsInsertpoint) || ((attr.Style & afsAutomatic) && !HideInsertPoints);
  if (named) {
    std::string name;
    GetListItemName(CopySource->TagNames, attr.Tag, name);
    if (!name.empty()) {
      std::int32_t key = FindListItemKey(TagNames, name);
      if (key == 0) key = TagNames.AddNamed(name, {});
      attr.Tag = static_cast<std::uint16_t>(key);
    }
  }
  return true;
}

void TWPRTFTextIo::CopyObjectOf(char c, TAttr& attr) {
  const TTextObj* record =
      c == kObjectChar && CopySource != nullptr ? CopySource->FindObject(attr.Tag) : nullptr;
  TTextObj* copy = record != nullptr ? CopyObjectRecord(*record) : nullptr;
  if (copy != nullptr) {
    attr.Tag = copy->Id;
    return;
  }
  // Without a copy of its object the character stands for nothing.
  attr.Style &= ~afsIsObject;
  attr.Tag = 0;
}

TTextObj* TWPRTFTextIo::CopyObjectRecord(const TTextObj& record) {
  std::unique_ptr<TWPObject> object;
  if (record.Object != nullptr) {
    const auto* source = dynamic_cast<const TWPObject*>(record.Object);
    if (source != nullptr) object = source->Clone(nullptr);
    if (object == nullptr) return nullptr;
  }
  TTextObj* copy = AddObject(object.get());
  if (copy == nullptr) return nullptr;
  static_cast<void>(object.release());  // the record owns the object now
  copy->WidthTW = record.WidthTW;
  copy->HeightTW = record.HeightTW;
  copy->AnchorKind = record.AnchorKind;
  copy->XOffsetTW = record.XOffsetTW;
  copy->YOffsetTW = record.YOffsetTW;
  copy->WrapKind = record.WrapKind;
  copy->ExtraText = record.ExtraText;
  return copy;
}

void TWPRTFTextIo::CopyParagraphValues(TParagraph* target, const TParagraph& source, int& rowLeft) {
  const bool cell = IsTableCell(&source);
  target->EndAttr = source.EndAttr;
  MapColors(target->EndAttr);
  target->EndAttr.Font = MapFont(source.EndAttr.Font);
  CopyParagraphProperties(*target, source,
                          pcIndents | pcAlign | pcNumberLevel | pcStyle | pcShading | pcBorder);
  target->SpaceBefore = source.SpaceBefore;
  target->LineSpacing = source.LineSpacing;
  target->SpaceAfter = cell ? 0 : source.SpaceAfter;
  if (UseColorMarks) {
    target->ShadingColor = MapColorByte(target->ShadingColor);
    for (int i = 0; i < kBorderColorBytes; ++i)
      target->Border.Data[kBorderColorByte + i] = MapColorByte(target->Border.Data[kBorderColorByte + i]);
  }
  target->NumberStyle = 0;
  if (CopySource != nullptr) {
    if (const TNumberLevel* level = CopySource->NumberStyles.GetStyle(source.NumberStyle))
      target->NumberStyle = FindOrAddNumberStyle(NumberStyles, *level);
    const TParObjectTable* sourceCell = cell ? FindTableObject(&source) : nullptr;
    if (sourceCell != nullptr) {
      TParObjectTable* copy = GetTableObject(target);
      copy->Width = sourceCell->Width;
      copy->CellLeft = static_cast<std::uint8_t>(std::min(rowLeft, 255));
      rowLeft += sourceCell->Width;
      copy->Span = sourceCell->Span;
      copy->CellValue = sourceCell->CellValue;
      copy->TableKey = TableDefs.LastKey;
    }
  }
  target->NumberCounter = 0;
  target->Tabs = MapTabs(source.Tabs);
  // Marks belong to the source's marked count; a page break already set here stays, but never on the
  // first paragraph.
  const std::uint32_t keptBreak = target->Flags & parPageBreak;
  target->Flags = ((source.Flags & ~parCellMarked) | keptBreak | parNeedsReformat);
  if (target->Prev == nullptr) target->Flags &= ~parPageBreak;
  target->ParId = ForcedParId >= 0 ? static_cast<std::uint32_t>(ForcedParId) : source.ParId;
  // A whole copy filters nothing: each paragraph keeps its own protection unless all are forced.
  if (ForceProtected)
    target->Flags |= parProtected;
  else if (!Copying)
    target->Flags &= ~parProtected;
}

void TWPRTFTextIo::CopyAnchoredObjects(TParagraph& source, TParagraph* target) {
  if (CopySource == nullptr || KeepAnchoredObjects) return;
  const int number = CopySource->ParagraphNumber(&source);
  const std::uint8_t layer = CopySource->ShownLayer();
  // Taken first: copying within one document adds to the chain being looked through.
  std::vector<const TTextObj*> anchored;
  for (const TTextObj* record = CopySource->FirstObject(); record != nullptr; record = record->Next)
    if (record->Layer == layer && record->AnchorKind == kAnchorParagraph && record->AnchorPar == number)
      anchored.push_back(record);
  const int targetNumber = ParagraphNumber(target);
  for (const TTextObj* record : anchored)
    if (TTextObj* copy = CopyObjectRecord(*record)) copy->AnchorPar = targetNumber;
}

bool TWPRTFTextIo::TakeParagraph(TWPRTFTextIo& source) {
  TParagraph* par = source.Cursor.Par;
  TLine* line = source.Cursor.Line;
  if (par == nullptr || line == nullptr) return false;
  AppendParagraphs(par, line);
  if (IsTableCell(par) && line == par->FirstLine) {
    par = LastCellOfRow(par);
    line = LastLine(par);
  }
  if (line->Next != nullptr) {
    source.Cursor = {par, line->Next, 0};
    return true;
  }
  if (par->Next != nullptr) {
    source.Cursor = {par->Next, par->Next->FirstLine, 0};
    return true;
  }
  source.Cursor.Pos = 0;
  return false;
}
