#include "richtext/formats/rtf_par_flags.h"
#include "richtext/formats/rtf_writer.h"

#include <optional>

#include "richtext/model/par_object_table.h"
#include "richtext/model/paragraph_shading.h"
#include "richtext/model/table_rows.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kRowUnits = 255;
constexpr int kFlushSize = 512;

// A cell ends its row when no cell follows it in the row; the chain's end or a paragraph outside the
// table ends it too.
bool EndsRow(const TParagraph* par) {
  return (par->Flags & parCellHasNext) == 0 || !IsTableCell(par->Next) ||
         (par->Next->Flags & parCellHasPrev) == 0;
}

bool HasBorder(const TParagraph* par) {
  return par != nullptr && (par->Border.Flag & kBorderSet) != 0;
}

// Paragraphs share a border group while their borders are the same; the mark that a paragraph
// closes its group does not make its border another.
bool SameBorder(const TParBorder& a, const TParBorder& b) {
  TParBorder open = b;
  open.Flag = static_cast<std::uint16_t>((open.Flag & ~kBorderClose) | (a.Flag & kBorderClose));
  return a == open;
}

std::string_view AlignWord(TParAlign align) {
  switch (align) {
    case paralCenter:
      return "\\qc";
    case paralRight:
      return "\\qr";
    case paralBlock:
      return "\\qj";
    default:
      return "\\ql";
  }
}

}  // namespace

std::uint8_t TWPRTFWriter::MappedColor(std::uint8_t index) const {
  return ColorMap[index];
}

std::uint8_t TWPRTFWriter::BorderColor(const TParBorder& border, TBorderSide side) const {
  const std::uint8_t index = BorderSideColor(border, side, RtfText->ExtendedColorMode);
  return RtfText->ExtendedColorMode ? MappedColor(index) : index;
}

std::uint8_t TWPRTFWriter::WriteParStart() {
  TParagraph& par = *CurPar;
  const bool cell = IsTableCell(&par);
  PardWritten_ = false;
  // A paragraph after a table, or after one that kept with the next or was shaded, starts afresh:
  // a "\pard" amid open groups would clear what those groups hold for the reader.
  if (RestartGroups_ || (IsTableCell(PrevPar) && !cell)) {
    CloseAllGroups();
    RestartGroups_ = false;
    ShadingOpen = 0;
  }
  if (Groups_.empty()) {
    OpenGroup(gkBase, !InSpecialText);
    Put(InSpecialText ? "\\pard" : "{\\pard");
    PardWritten_ = true;
    BorderGroupOpen = false;
  }
  CloseGroupsBefore(par);
  std::uint8_t result = Flush();
  if (result != kWriteDone) return result;
  if (par.Flags & parPageBreak) Put("\\page");

  if (cell) {
    if (!CellStart(par)) {
      Delimit();
      return WriteAnchoredObjects(RtfText->ParagraphNumber(&par));
    }
  } else {
    if (HasBorder(&par) && !CopyInsideCell &&
        (PrevPar == nullptr || !HasBorder(PrevPar) || (PrevPar->Border.Flag & kBorderClose) ||
         !BorderGroupOpen))
      ParagraphBorder(par);
    if ((RtfText->Header.StoreOptions & soNoShadingInformation) == 0 && ShadingFillOf(par) != clNone)
      Shading(par, false);
    if (const TParBandObject* band = GetBandObject(&par); band != nullptr && !band->Text.empty())
      Put("{\\*\\wpmergepar{" + EscapeText(band->Text) + "}}");
    if (par.Flags & parMergeStart) Put("\\wpmergestart");
    if (par.Flags & parMergeEnd) Put("\\wpmergeend");
    if (par.Flags & parKeep) Put("\\keep");
    if (par.Flags & kParKeepNext) Put("\\keepn");
    if (par.Flags & parNoParLines) Put("\\wpnoparlines");
    if (par.Flags & parProtected) Put("\\wpparprot");
    if (Top()->Tabs != par.Tabs || PardWritten_) {
      if (par.Tabs != 0 || Top()->Tabs != 0) {
        OpenGroup(gkTabs);
        Put("{");
        TabStops(par.Tabs);
        Top()->Tabs = par.Tabs;
      }
    }
  }
  Numbering(&par);
  Delimit();
  result = Flush();
  if (result != kWriteDone) return result;
  ParagraphWords(par);
  result = Flush();
  if (result != kWriteDone) return result;
  return WriteAnchoredObjects(RtfText->ParagraphNumber(&par));
}

namespace {

// The paragraph words of two cells are the same, and the reader gives the second the words of the
// first when it names none: flags it takes only from words, numbering and identities are written
// for each cell.
bool SameCellWords(const TParagraph& a, const TParagraph& b) {
  constexpr std::uint32_t kFlagsOfWords = parSpacingMultiple | parHidden | parNoWordWrap | parOutline;
  return a.Align == b.Align && a.LeftIndent == b.LeftIndent && a.FirstIndent == b.FirstIndent &&
         a.RightIndent == b.RightIndent && a.SpaceBefore == b.SpaceBefore && a.LineSpacing == b.LineSpacing &&
         a.Tabs == b.Tabs && ((a.Flags ^ b.Flags) & parRightToLeft) == 0 &&
         ((a.Flags | b.Flags) & kFlagsOfWords) == 0 && a.ParId == 0 && b.ParId == 0 && a.NumberStyle == 0 &&
         b.NumberStyle == 0 && a.NumberLevel == 0 && b.NumberLevel == 0;
}

}  // namespace

// Paragraph words hold in a row from cell to cell, as in every reader, so a cell whose words are
// those of the cell before writes none: a long row of plain cells is its cells' texts. A cell that
// differs starts its words afresh. False when the words in force hold.
bool TWPRTFWriter::CellStart(TParagraph& par) {
  const TParObjectTable* object = FindTableObject(&par);
  if (object != nullptr && object->TableKey != TableId) TableDefinition(object);
  if (Top()->Kind != gkRow) {
    RowDefinition(&par);
  } else {
    // A row that shares the definition of the row before says again that it is one.
    if ((par.Flags & parCellHasPrev) == 0) Put("\\intbl");
    if (WordsCell_ != nullptr && SameCellWords(*WordsCell_, par)) {
      WordsCell_ = &par;
      return false;
    }
    Put("\\pard\\intbl");
  }
  WordsCell_ = &par;
  TabStops(par.Tabs);
  return true;
}

void TWPRTFWriter::CloseGroupsBefore(const TParagraph& par) {
  const bool cell = IsTableCell(&par);
  TGroup* top = Top();
  if (top != nullptr && !CopyInsideCell &&
      (((top->Border.Flag & kBorderSet) &&
        (!HasBorder(&par) || (PrevPar != nullptr && (PrevPar->Border.Flag & kBorderClose)) ||
         (!cell && !SameBorder(top->Border, par.Border)))) ||
       (!top->TableGroup && cell))) {
    while (Groups_.size() > 1 && Top()->Kind != gkBorder && Top()->Kind != gkRow) {
      if (Top()->Brace) Put("}");
      CloseGroup();
    }
    if (Top()->Kind == gkBorder) {
      Put("}");
      CloseGroup();
    }
    BorderGroupOpen = false;
  }
  if (Top()->Kind == gkRow &&
      (!cell || ((par.Flags & parCellHasPrev) == 0 && RowChanged(const_cast<TParagraph*>(&par))))) {
    CloseDownTo(gkRow);
    RowCellCount_ = 0;
  }
  if (Groups_.empty()) return;
  if (Top()->Tabs != 0 && Top()->Tabs != par.Tabs && HasGroup(gkTabs)) CloseDownTo(gkTabs);
  if (HasGroup(gkNumbering)) {
    const TGroup* numbering = nullptr;
    for (const TGroup& group : Groups_)
      if (group.Kind == gkNumbering) numbering = &group;
    // Outline numbering has no style of its own: its level tells one list from another.
    if (numbering->NumberStyle != par.NumberStyle || numbering->NumberLevel != par.NumberLevel ||
        IsTableCell(PrevPar) || (par.Flags & parNumberRestart))
      CloseDownTo(gkNumbering);
  }
  if (Groups_.empty()) {
    OpenGroup(gkBase, !InSpecialText);
    Put(InSpecialText ? "\\pard" : "{\\pard");
    PardWritten_ = true;
  }
}

bool TWPRTFWriter::RowChanged(TParagraph* par) const {
  const TParObjectTable* first = FindTableObject(par);
  if (first != nullptr && first->TableKey != TableId) return true;
  int n = 0;
  for (TParagraph* cell = par; IsTableCell(cell); cell = cell->Next) {
    if (n >= RowCellCount_) return true;
    const TParObjectTable* object = FindTableObject(cell);
    const TRowCell now{cell->Border,
                       cell->Shading,
                       cell->ShadingColor,
                       object != nullptr ? object->CellLeft : std::uint8_t{0},
                       object != nullptr ? object->Width : std::uint8_t{0},
                       object != nullptr ? object->Span : std::uint8_t{0}};
    if (!(now == RowCells_[static_cast<std::size_t>(std::min(n, kMaxRowCells - 1))])) return true;
    ++n;
    if (EndsRow(cell)) break;
  }
  return n != RowCellCount_;
}

void TWPRTFWriter::TableDefinition(const TParObjectTable* cell) {
  TableId = cell->TableKey;
  const std::optional<TTableDef> def = FindTableDef(*RtfText, cell->TableKey);
  if (!def) return;
  Put("{\\*\\wptable");
  if (def->Left != 0) PutNumber("\\tblleft", def->Left);
  if (def->Right != 0) PutNumber("\\tblright", def->Right);
  Put(" ");
  Put(EscapeText(def->Name));
  Put("}");
}

// A cell spanning rows starts cells merged down its column; each cell it covers is merged into it.
void TWPRTFWriter::MergeDownWord(std::uint8_t span) {
  if (IsCoveredCell(span))
    Put("\\clvmrg");
  else if (RowsBelow(span) > 0)
    Put("\\clvmgf");
}

void TWPRTFWriter::RowDefinition(TParagraph* par) {
  const TParObjectTable* first = FindTableObject(par);
  const TTableDef def =
      (first != nullptr ? FindTableDef(*RtfText, first->TableKey) : std::nullopt).value_or(TTableDef{});
  const std::int64_t left = def.Left;
  const std::int64_t right = def.Right;
  OpenGroup(gkRow);
  // The row's \pard leaves the reader with no line spacing.
  Top()->LineSpacing = 0;
  Top()->Flags &= ~parSpacingMultiple;
  PutNumber("{\\pard\\trowd\\trgaph", std::max(0, def.Gap));
  BorderGroupOpen = false;
  PutNumber("\\trleft", left);
  // Rows are read against the page as it lies, so they are written against it too.
  RowWidth = RtfText->Header.LayoutTextWidth();
  // A row squeezed to nothing by margins changed since it was read keeps its cells in order, at
  // least a twip a share, rather than going out with edges no reader takes.
  std::int64_t room = std::int64_t{RowWidth} - right - left;
  if (room < kRowUnits) room = std::max<std::int64_t>(std::int64_t{RowWidth} - left, kRowUnits);
  RowCellCount_ = 0;
  WordsCell_ = nullptr;
  for (TParagraph* cell = par; IsTableCell(cell); cell = cell->Next) {
    const TParObjectTable* object = FindTableObject(cell);
    if (HasBorder(cell) && !CopyInsideCell) BorderSides(cell->Border, true);
    if (ShadingFillOf(*cell) != clNone) Shading(*cell, true);
    const int start = object != nullptr ? object->CellLeft : 0;
    const int width = object != nullptr ? object->Width : 0;
    const std::int64_t share = start + width != 0 ? start + width : 1;
    const std::uint8_t span = object != nullptr ? object->Span : 0;
    MergeDownWord(span);
    PutNumber("\\cellx", left + share * room / kRowUnits);
    RowCells_[static_cast<std::size_t>(std::min(RowCellCount_, kMaxRowCells - 1))] =
        TRowCell{cell->Border,
                 cell->Shading,
                 cell->ShadingColor,
                 static_cast<std::uint8_t>(start),
                 static_cast<std::uint8_t>(width),
                 span};
    ++RowCellCount_;
    if (Buf_.size() > kFlushSize) Flush();
    if (EndsRow(cell)) break;
  }
  Put("\\intbl");
}

namespace {

struct TSideWord {
  std::uint16_t Flag;
  const char* ParagraphWord;
  const char* CellWord;
  TBorderSide Side;
};

constexpr TSideWord kSideWords[] = {{kBorderTop, "\\brdrt", "\\clbrdrt", bsTop},
                                    {kBorderBottom, "\\brdrb", "\\clbrdrb", bsBottom},
                                    {kBorderLeft, "\\brdrl", "\\clbrdrl", bsLeft},
                                    {kBorderRight, "\\brdrr", "\\clbrdrr", bsRight}};

}  // namespace

// A border's width, spacing and line kind belong to the side word before them, so each side set
// carries them all: readers that keep them per side would otherwise give the last side's width
// to that side alone and their defaults to the others.
void TWPRTFWriter::BorderLine(const TParBorder& border, TBorderSide side) {
  Put((border.Flag & kBorderDouble) ? "\\brdrdb" : "\\brdrs");
  if (border.Flag & kBorderDotted) Put("\\brdrdot");
  if (border.Flag & kBorderThin) Put("\\brdrhair");
  PutNumber("\\brdrw", BorderSideWidth(border, side));
  if (const int space = BorderSideSpace(border, side); space != 0) PutNumber("\\brsp", space);
}

void TWPRTFWriter::BorderSides(const TParBorder& border, bool cell) {
  const bool all = (border.Flag & kBorderAllSides) != 0;
  for (const TSideWord& side : kSideWords) {
    if (!all && (border.Flag & side.Flag) == 0) continue;
    Put(cell ? side.CellWord : side.ParagraphWord);
    BorderLine(border, side.Side);
    if (const std::uint8_t color = BorderColor(border, side.Side); color != 0) PutNumber("\\brdrcf", color);
  }
}

void TWPRTFWriter::ParagraphBorder(const TParagraph& par) {
  const TParBorder& border = par.Border;
  BorderGroupOpen = true;
  OpenGroup(gkBorder);
  Top()->Border = border;
  Put("{");
  if (border.Flag & kBorderAllSides) {
    Put("\\brdrbtw\\box");
    BorderLine(border, bsTop);
    if (const std::uint8_t color = BorderColor(border, bsTop); color != 0) PutNumber("\\brdrcf", color);
  } else {
    BorderSides(border, false);
  }
  if (border.Flag & kBorderBar) Put("\\brdrbar");
  if (border.Flag & kBorderTabLines) Put("\\brdrtablin");
}

// The shading colour is the pattern's background: the whole byte in the extended colour mode, else
// its high four bits; the low four bits, a foreground the reader keeps apart, follow as \cfpat. A
// background at less than the full colour is written as the colour it shows over white, which every
// reader paints the same, and the colour and percentage chosen follow in words of our own, which
// other readers pass over as they do every word they do not know.
void TWPRTFWriter::Shading(const TParagraph& par, bool cell) {
  const bool extended = RtfText->ExtendedColorMode;
  const auto chosen = static_cast<std::uint8_t>(ShadingBackground(par, extended));
  const std::uint8_t entry = extended ? MappedColor(chosen) : chosen;
  const bool partial = par.Shading < kShadingFull;
  PutNumber(cell ? "\\clshdng" : "\\shading", 0);
  PutNumber(cell ? "\\clcbpat" : "\\cbpat", partial ? ShadingFillEntry(ShadingFillOf(par), extended) : entry);
  if (!cell && !extended && (par.ShadingColor & 0x0F) != 0) PutNumber("\\cfpat", par.ShadingColor & 0x0F);
  if (partial) {
    PutNumber("\\wpshading", par.Shading);
    PutNumber("\\wpshadingcb", entry);
  }
  if (!cell) {
    ShadingOpen = par.Shading != 0 ? par.Shading : 1;
    RestartGroups_ = true;
  }
}

void TWPRTFWriter::TabStops(TTabSet tabs) {
  const TTextHeader& header = RtfText->Header;
  for (int i = 0; i < kTabPoolSize; ++i) {
    if ((tabs >> i & 1) == 0) continue;
    const TTabEntry& tab = header.Tab(i);
    if (tab.Kind == 1) Put("\\tqr");
    if (tab.Kind == 2) Put("\\tqc");
    if (tab.Kind == kTabDecimal) Put("\\tqdec");
    PutNumber("\\tx", tab.Position);
  }
}

bool TWPRTFWriter::EnterNumberingGroup(const TParagraph& par) {
  if (IsTableCell(&par)) return true;
  const TGroup* open = nullptr;
  for (const TGroup& group : Groups_)
    if (group.Kind == gkNumbering) open = &group;
  if (open != nullptr && open->NumberStyle == par.NumberStyle && open->NumberLevel == par.NumberLevel)
    return false;
  OpenGroup(gkNumbering);
  Top()->NumberStyle = par.NumberStyle;
  Top()->NumberLevel = par.NumberLevel;
  Put("{");
  return true;
}

void TWPRTFWriter::Numbering(TParagraph* par) {
  // An empty numbered paragraph keeps its numbering too: without it the list would restart after it.
  if (par->NumberStyle == 0 && par->NumberLevel == 0) return;
  const TNumberLevel* level = nullptr;
  if (par->NumberStyle != 0)
    level = RtfText->NumberStyles.GetStyle(par->NumberStyle);
  else if (par->NumberLevel >= 1 && par->NumberLevel <= kOutlineLevels)
    level = &RtfText->OutlineLevels[static_cast<std::size_t>(par->NumberLevel - 1)];
  if (level == nullptr && par->NumberStyle != 0) {
    // A style the document lacks numbers nothing, but the paragraph keeps naming it through a save.
    if (EnterNumberingGroup(*par)) PutNumber("\\wpsnr", par->NumberStyle);
    return;
  }
  const TAttr* first =
      par->FirstLine != nullptr && par->FirstLine->Attrs ? &par->FirstLine->Attrs[0] : nullptr;
  if (level == nullptr || first == nullptr) return;
  const TStoreOptions options = RtfText->Header.StoreOptions;
  if ((options & soNoNumberCompatibilityText) == 0 || (options & soOnlyNumberCompatibilityText)) {
    PutNumber("{\\pntext\\pard\\plain\\f", level->Style == wp_bullet ? level->Font : first->Font);
    Put(" ");
    Put(EscapeText(RtfText->GetNumberText(par)));
    Put("\\tab}");
  }
  if (options & soOnlyNumberCompatibilityText) return;
  if (!EnterNumberingGroup(*par)) {
    Put(Lists_.Words(par));
    return;
  }
  Put("{\\*\\pn ");
  if (level->Style != wp_bullet) {
    if (par->NumberStyle == 0)
      PutNumber("\\pnlvl", par->NumberLevel);
    else
      Put("\\pnlvlbody");
  }
  Put(NumberStyleWord(level->Style));
  if (level->Style != wp_bullet) PutNumber("\\pnstart", par->NumberStart);
  // A bullet is drawn in a font of its own; a number in the font of the paragraph's text.
  PutNumber("\\pnf", level->Style == wp_bullet ? level->Font : first->Font);
  // A list that starts again says so; without the word its items count on from the list before.
  if (par->Flags & parNumberRestart) Put("\\pnrestart");
  // Lists of one look nested in one another keep their own counts.
  if (par->NumberStyle != 0 && level->Depth != 0) PutNumber("\\wpndepth", level->Depth);
  // A marker that shows the numbers of the levels above its own ("1.2.").
  if (level->Levels != 0) {
    PutNumber("\\wpnlevels", level->Levels);
    if (level->Joint != 0) PutNumber("\\wpnjoint", static_cast<std::uint8_t>(level->Joint));
  }
  PutNumber("\\pnhang\\pnindent", level->Indent);
  if (const std::string before = level->Before(); !before.empty())
    Put("{\\pntxtb{" + EscapeText(before) + "}}");
  if (const std::string after = level->After(); !after.empty()) Put("{\\pntxta{" + EscapeText(after) + "}}");
  Put("}");
  Put(Lists_.Words(par));
  ResetAutomaticText();
}

void TWPRTFWriter::ParagraphWords(const TParagraph& par) {
  Put(AlignWord(par.Align));
  // Other readers keep the direction to the next \pard, which a paragraph after one need not write.
  if (par.Flags & parRightToLeft)
    Put("\\rtlpar");
  else if (PrevPar != nullptr && (PrevPar->Flags & parRightToLeft))
    Put("\\ltrpar");
  if (par.ParId > 0 || (PrevPar != nullptr && PrevPar->ParId > 0)) PutNumber("\\wpparid", par.ParId);
  if (par.Flags & parHidden) Put("\\wpparhide");
  if (par.Flags & parNoWordWrap) Put("\\wpparnowwrap");
  PutNumber("\\li", par.LeftIndent);
  PutNumber("\\fi", par.FirstIndent);
  PutNumber("\\ri", par.RightIndent);
  PutNumber("\\sb", par.SpaceBefore);
  LineSpacingWords(par);
  // A cell's space after is the filler the layout gives it to reach its row's bottom, not a
  // spacing anybody chose; written, it would grow the cell again on every reading.
  PutNumber("\\sa", IsTableCell(&par) ? 0 : par.SpaceAfter);
  if (par.Flags & parOutline) Put("\\toc1");
  Put(" ");
}

// The reader keeps a line spacing until a word changes it or the group it was read in closes, so the
// spacing is written wherever it differs from what the innermost open group holds. A cell's words
// end with the cell's own brace and leave the group as it was.
void TWPRTFWriter::LineSpacingWords(const TParagraph& par) {
  TGroup& group = *Top();
  const std::uint32_t multiple = par.Flags & parSpacingMultiple;
  if (par.LineSpacing == group.LineSpacing && multiple == (group.Flags & parSpacingMultiple)) return;
  PutNumber("\\sl", par.LineSpacing);
  if (multiple) Put("\\slmult1");
  if (IsTableCell(&par)) return;
  group.LineSpacing = par.LineSpacing;
  group.Flags = (group.Flags & ~parSpacingMultiple) | multiple;
}

std::uint8_t TWPRTFWriter::WriteParEnd() {
  CloseInsertPointField(true);
  TParagraph& par = *CurPar;
  if (IsTableCell(&par)) {
    if (const TParObjectTable* object = FindTableObject(&par)) {
      if (!object->CellName.empty()) Put("{\\*\\wpcellname{" + EscapeText(object->CellName) + "}}");
      if (!object->CellComment.empty()) Put("{\\*\\wpcellcom{" + EscapeText(object->CellComment) + "}}");
      if (object->CellValue != 0) PutNumber("\\wpcellfrm", object->CellValue);
    }
    if (InRtfCode) {
      Put("\\wprtf0");
      InRtfCode = false;
    }
    Put("\\cell");
    ResetAutomaticText();
    Put(EndsRow(&par) ? "\\row" : "");
    Put(kLineBreak);
  } else if (MoreParagraphs) {
    if (InRtfCode) {
      Put("\\wprtf0");
      InRtfCode = false;
    }
    // A hidden last run would hide the paragraph mark too (and, where \plain keeps hidden text
    // hidden, the next paragraph).
    if (LastRunHidden) {
      Put("\\plain\\v0");
      EndRunWords();
    }
    Put("\\par");
    LastRunHidden = false;
    ResetAutomaticText();
    Put(kLineBreak);
  }
  if (!IsTableCell(&par) && (par.Flags & kParKeepNext)) RestartGroups_ = true;
  return Status = Flush();
}

std::uint8_t TWPRTFWriter::WriteLineEnd() {
  if (CurPar->Next == nullptr && CurLine->Next == nullptr) CloseInsertPointField(true);
  const TStoreOptions options = RtfText->Header.StoreOptions;
  // Without a screen resolution there is no height to convert.
  if (StoresLineBreaks() && RtfText->ScreenResolution > 0) {
    const std::int64_t height = std::int64_t{CurLine->Height} * kTwipsPerInch / RtfText->ScreenResolution;
    PutNumber("\\wplin", CurLine->Next == nullptr ? -height : height);
    Put(" ");
  }
  std::uint8_t result = Flush();
  if (result == kWriteDone && (options & soHardLineBreaks) && CurLine->Next != nullptr && MoreParagraphs) {
    EndRunWords();
    result = WriteOut("\\par ");
  }
  return result;
}
