// Block structure of the HTML writer: paragraphs, lists, tables, rows and cells.
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "richtext/formats/html_writer.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/table_rows.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr std::int16_t kParagraphSpacing = 5;
constexpr int kRuleMaxSize = 10;

const TParObjectTable* CellOf(const TParagraph* par) {
  for (const TParObject* object = par->ParObjects; object != nullptr; object = object->Next)
    if (const auto* cell = dynamic_cast<const TParObjectTable*>(object)) return cell;
  return nullptr;
}

std::string_view AlignWord(TParAlign align) {
  switch (align) {
    case paralCenter:
      return "CENTER";
    case paralRight:
      return "RIGHT";
    case paralBlock:
      return "JUSTIFY";
    default:
      return "LEFT";
  }
}

// The element's opening with an ALIGN attribute when the paragraph is not left-aligned.
std::string Opening(std::string_view element, TParAlign align) {
  if (align == paralLeft) return "<" + std::string(element) + ">";
  return "<" + std::string(element) + " ALIGN=\"" + std::string(AlignWord(align)) + "\">";
}

bool FirstOfRow(const TParagraph* par) {
  return !(par->Flags & parCellHasPrev);
}

bool LastOfRow(const TParagraph* par) {
  return !(par->Flags & parCellHasNext);
}

bool IsHeadingName(std::string_view name) {
  return name.size() == 2 && (name[0] == 'h' || name[0] == 'H') && name[1] >= '1' && name[1] <= '6';
}

}  // namespace

void TWPHTMLWriter::PushBlock(TBlockKind kind, std::string closer, bool inTable, bool heading) {
  Blocks_.push_back(TBlock{kind, inTable, heading, std::move(closer), ListLevel, ListStyle, ListIndent});
}

void TWPHTMLWriter::PopBlock(std::string& out) {
  if (Blocks_.empty()) return;
  out += Blocks_.back().Closer;
  Blocks_.pop_back();
}

void TWPHTMLWriter::CloseLists(std::string& out) {
  while (OpenLists > 0 && !Blocks_.empty()) {
    const TBlock& block = Blocks_.back();
    if (block.Kind == bkList) --OpenLists;
    ListLevel = block.SavedLevel;
    ListStyle = block.SavedStyle;
    ListIndent = block.SavedIndent;
    PopBlock(out);
  }
  OpenLists = 0;
  ListLevel = 0;
  ListStyle = -1;
  ListIndent = 0;
}

int TWPHTMLWriter::ColumnSpan() const {
  const TParObjectTable* cell = CellOf(CurPar);
  if (cell == nullptr) return 1;
  if (ColumnsRight(cell->Span) != 0) return ColumnsRight(cell->Span) + 1;
  const TParObjectTable* next = IsTableCell(CurPar->Next) ? CellOf(CurPar->Next) : nullptr;
  return next != nullptr && !FirstOfRow(CurPar->Next) && next->Width * 2 == cell->Width ? 2 : 1;
}

void TWPHTMLWriter::TableStart(std::string& out) {
  const TParObjectTable* cell = CellOf(CurPar);
  int left = 0;
  int right = 0;
  if (cell != nullptr && cell->TableKey != 0) {
    if (const std::optional<TTableDef> def = FindTableDef(*RtfText, cell->TableKey)) {
      right = def->Right;
      left = def->Left;
    }
  }
  const std::string border = (CurPar->Border.Flag & kBorderSet) ? "1" : "0";
  std::string align = "center";
  int percent = 100;
  if (left != 0 || right != 0) {
    const int width = RtfText->Header.LayoutTextWidth();
    if (width > 0) percent = static_cast<int>(std::lround((width - left - right) * 100.0 / width));
    align = left > 0 && right > 0 ? "center" : left > 0 ? "right" : "left";
  }
  out += "<div align=\"" + align + "\">\r\n<table BORDER=\"" + border + "\" width = \"" +
         std::to_string(percent) + "%\">";
  // The division the table stands in is closed with it.
  PushBlock(bkOther, "</table></div>\r\n", true);
}

void TWPHTMLWriter::TableCell(std::string& out, int colSpan) {
  if (!InTable()) TableStart(out);
  if (!InTable() || FirstOfRow(CurPar)) {
    out += "<tr>";
    PushBlock(bkOther, "</tr>\r\n", true);
  }
  const TParObjectTable* cell = CellOf(CurPar);
  const std::uint8_t span = cell != nullptr ? cell->Span : 0;
  if (IsCoveredCell(span)) return;
  const int width = cell != nullptr ? cell->Width : kRowShares;
  out += "<td WIDTH=\"" + std::to_string(width * 100 / kRowShares) + "%\"";
  if (colSpan > 1) out += " COLSPAN=" + std::to_string(colSpan);
  if (RowsBelow(span) > 0) out += " ROWSPAN=" + std::to_string(RowsBelow(span) + 1);
  if (CurPar->ShadingColor != 0) {
    const int color = RtfText->ExtendedColorMode ? CurPar->ShadingColor : CurPar->ShadingColor >> 4;
    out += " BGCOLOR=" + ColorText(color);
  }
  if (CurPar->Align != paralLeft) out += " ALIGN=\"" + std::string(AlignWord(CurPar->Align)) + "\"";
  out += '>';
  if (ParagraphIsEmpty(CurPar)) out += "&nbsp;";
  PushBlock(bkOther, "</td>\r\n", true);
  OwnBlock_ = true;
}

bool TWPHTMLWriter::StyledParagraph(std::string& out) {
  if (CurPar->Style == 0) return false;
  std::string name;
  int number = static_cast<int>(std::min<std::uint32_t>(CurPar->Style, INT_MAX));
  if (FindParStyle(*RtfText, name, number) == nullptr) return false;
  // Only the six heading levels HTML has become heading elements.
  if (IsHeadingName(name)) {
    out += "<" + name + " ALIGN=\"" + std::string(AlignWord(CurPar->Align)) + "\">";
    PushBlock(bkOther, "</" + name + ">\r\n", false, true);
    OwnBlock_ = true;
    return true;
  }
  if (ParagraphIsEmpty(CurPar)) return false;
  out += Opening("p", CurPar->Align);
  PushBlock(bkOther, "</p>\r\n", false);
  OwnBlock_ = true;
  return true;
}

void TWPHTMLWriter::CloseInnerList(std::string& out) {
  while (!Blocks_.empty()) {
    const TBlock& block = Blocks_.back();
    const bool list = block.Kind == bkList;
    ListLevel = block.SavedLevel;
    ListStyle = block.SavedStyle;
    ListIndent = block.SavedIndent;
    PopBlock(out);
    if (list) {
      --OpenLists;
      return;
    }
  }
}

void TWPHTMLWriter::NumberedParagraph(std::string& out) {
  const int level = CurPar->NumberLevel != 0 ? CurPar->NumberLevel : ListLevel;
  TWPNumberStyle kind = wp_none;
  if (CurPar->NumberStyle != 0) {
    if (const TNumberLevel* style = RtfText->NumberStyles.GetStyle(CurPar->NumberStyle))
      kind = static_cast<TWPNumberStyle>(style->Style);
  } else if (level > 0 && level <= kOutlineLevels) {
    kind = static_cast<TWPNumberStyle>(RtfText->OutlineLevels[static_cast<std::size_t>(level - 1)].Style);
  }
  const int style = CurPar->NumberStyle != 0 ? CurPar->NumberStyle : -level - 1;
  // A list that starts again is a list of its own, though it looks like the one before it.
  const bool restarts = (CurPar->Flags & parNumberRestart) != 0 && OpenLists > 0;
  bool goesOn = false;
  if (style != ListStyle || restarts) {
    if (level > 0 && level < ListLevel) {
      while (ListLevel != level && !Blocks_.empty()) {
        const TBlock& block = Blocks_.back();
        if (block.Kind == bkList) --OpenLists;
        ListLevel = block.SavedLevel;
        ListIndent = block.SavedIndent;
        PopBlock(out);
      }
    } else if (OpenLists > 0 && CurPar->LeftIndent <= ListIndent) {
      // The lists nested deeper than the item end, and it goes on in the list it comes back to. A
      // list of another kind at the same indent follows the one before; it does not stand in it.
      while (OpenLists > 0 && CurPar->LeftIndent < ListIndent) CloseInnerList(out);
      if (OpenLists > 0 && CurPar->LeftIndent == ListIndent) {
        if (style != ListStyle || restarts)
          CloseInnerList(out);
        else
          goesOn = true;
      }
    }
    if (!goesOn && (level != ListLevel || CurPar->NumberStyle != 0 || OpenLists == 0)) {
      if (kind == wp_bullet) {
        out += "<ul>";
        PushBlock(bkList, "</ul>\r\n", false);
      } else {
        static constexpr std::string_view kTypes[] = {"", "", "A", "a", "I", "i", "1"};
        const std::string_view type = kind >= wp_lg_a && kind <= wp_1 ? kTypes[kind] : "";
        out += "<ol";
        // A list that does not count from 1 says where it starts: the number of its first item, which
        // goes on from the items of a list before it that the page shows as a list of its own. The
        // start comes before the type, which LibreOffice would otherwise let count from 1 again.
        const int first = CurPar->NumberCounter != 0 ? CurPar->NumberCounter : CurPar->NumberStart;
        if (first != 1) out += " START=" + std::to_string(first);
        out += type.empty() ? ">" : " TYPE=" + std::string(type) + ">";
        PushBlock(bkList, "</ol>\r\n", false);
      }
      ListLevel = level;
      ListIndent = CurPar->LeftIndent;
      ++OpenLists;
    }
    ListStyle = style;
  }
  // An empty paragraph between items is no item of its own; the last one of a list is, as a
  // reader shows it with its marker.
  const TParagraph* next = CurPar->Next;
  const bool lastItem =
      next == nullptr || IsTableCell(next) || (next->NumberStyle == 0 && next->NumberLevel == 0);
  if (ParagraphIsEmpty(CurPar) && !lastItem) {
    out += "<div>";
    PushBlock(bkListItem, "</div>\r\n", false);
  } else {
    out += "<li>";
    PushBlock(bkListItem, "</li>\r\n", false);
  }
  OwnBlock_ = true;
}

void TWPHTMLWriter::PlainParagraph(std::string& out) {
  if (CurPar->Border.Flag & kBorderSet) {
    const TLine* line = CurPar->FirstLine;
    if (line != nullptr && line->Length == 1 && line->Attrs && line->Attrs[0].Size < kRuleMaxSize) {
      out += "<hr>";
      HrParagraph = true;
      return;
    }
    out += "\r\n<table BORDER><td>";
    PushBlock(bkOther, "</td></table>\r\n", false);
    OwnBlock_ = true;
    return;
  }
  if (ParagraphIsEmpty(CurPar)) {
    if (CurPar->Next == nullptr) return;
    out += CurPar->SpaceAfter != 0 ? "<p>&nbsp;</p>\r\n" : "<div>&nbsp;</div>\r\n";
    return;
  }
  const bool spaced = CurPar->SpaceBefore > kParagraphSpacing || CurPar->SpaceAfter > kParagraphSpacing;
  out += Opening(spaced ? "p" : "div", CurPar->Align);
  PushBlock(bkOther, spaced ? "</p>\r\n" : "</div>\r\n", false);
  OwnBlock_ = true;
}

std::uint8_t TWPHTMLWriter::WriteParStart() {
  HrParagraph = false;
  OwnBlock_ = false;
  std::string out;
  const bool numbered = CurPar->NumberStyle != 0 || CurPar->NumberLevel != 0;
  if (!numbered && OpenLists > 0) {
    // A paragraph under an item's text is more of that item: the lists around the item stay open.
    // An empty last paragraph writes no block, so what it writes would join the item's text.
    while (OpenLists > 0 && CurPar->LeftIndent < ListIndent) CloseInnerList(out);
    const bool emptyLast = CurPar->Next == nullptr && ParagraphIsEmpty(CurPar);
    if (IsTableCell(CurPar) || CurPar->LeftIndent <= 0 || emptyLast) CloseLists(out);
  }
  if (IsTableCell(CurPar))
    TableCell(out, ColumnSpan());
  else if (StyledParagraph(out))
    ;  // written by its format's name
  else if (numbered)
    NumberedParagraph(out);
  else
    PlainParagraph(out);
  if (const std::uint8_t result = Flush(out); result != kWriteDone) return result;
  return WriteAnchoredObjects(RtfText->ParagraphNumber(CurPar));
}

std::uint8_t TWPHTMLWriter::WriteParEnd() {
  if (const std::uint8_t result = WritePendingLead(); result != kWriteDone) return result;
  std::string out;
  CloseInline(out);
  if (const std::uint8_t result = Flush(out); result != kWriteDone) return result;
  if (const std::uint8_t result = WriteAnchors(); result != kWriteDone) return result;
  const bool more = MoreParagraphs && CurPar->Next != nullptr;
  if (IsTableCell(CurPar)) {
    if (OwnBlock_) PopBlock(out);
    if (LastOfRow(CurPar)) {
      PopBlock(out);
      if (!more || !IsTableCell(CurPar->Next)) PopBlock(out);
    }
  } else if (more && OwnBlock_) {
    PopBlock(out);
  }
  return Flush(out);
}
