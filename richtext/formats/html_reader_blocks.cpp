// Paragraphs, headings, lists, rules, character tags and the document head of the HTML reader.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/ansi_string.h"
#include "richtext/formats/charset_decoder.h"
#include "richtext/formats/html_reader.h"
#include "richtext/model/numbering_text.h"
#include "richtext/model/par_props.h"
#include "richtext/model/par_style_rec.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr char32_t kBulletCodePoint = 0x2022;
constexpr std::uint8_t kNoBreakSpace = 0xA0;
// The no-break spaces that indent an item of a nested list in a cell by one level.
constexpr int kCellItemIndent = 4;
// What follows the number of a numbered list's item.
constexpr const char* kListNumberEnd = ".";

// The number a list's START or an item's VALUE names. Browsers count from 1 where it names none; the
// document's numbers do not go below 0, and a larger one is held at the largest start.
std::uint16_t ListNumberOf(const char* value) {
  if (value == nullptr) return 1;
  const std::string_view text(value);
  const std::size_t digit = text.find_first_of("0123456789");
  if (digit == std::string_view::npos) return 1;
  if (text.find('-') < digit) return 0;
  return static_cast<std::uint16_t>(AttributeNumber(text, kMaxNumberStart));
}

constexpr std::int16_t kParagraphSpacing = 144;
constexpr int kPreSize = 10;
constexpr std::uint8_t kRuleChar = 160;
constexpr std::int16_t kRuleSpaceBefore = 25;
constexpr std::int16_t kRuleIndent = 288;
constexpr std::uint16_t kThinRule = 0x7;
constexpr std::uint16_t kThickRule = 0x43;

struct THeadingLook {
  int Size;
  WrtStyle Style;
  TParAlign Align;
  std::int16_t Before, After, First, Left;
};

// h1..h6, then the look of every deeper level.
constexpr THeadingLook kHeadings[] = {
    {22, 0, paralCenter, 200, 250, 0, 0},
    {15, afsBold, paralLeft, 200, 250, 0, 0},
    {15, afsItalic, paralLeft, 200, 200, 288, 288},
    {12, afsBold, paralLeft, 100, 100, 576, 576},
    {12, afsItalic, paralLeft, 100, 0, 576, 576},
    {12, afsBold, paralLeft, 100, 0, 864, 864},
    {10, 0, paralLeft, 0, 0, 0, 0},
};

// The look of a heading level as a named paragraph format.
TParProps HeadingProps(int level) {
  const THeadingLook& look = kHeadings[std::clamp(level, 1, 7) - 1];
  TParProps props;
  props.Mask = ppFirstIndent | ppLeftIndent | ppSpaceBefore | ppSpaceAfter | ppAlign;
  props.Attr.Size = static_cast<std::uint8_t>(look.Size);
  props.Attr.Style = look.Style;
  props.Align = static_cast<std::uint8_t>(look.Align);
  props.SpaceBefore = look.Before;
  props.SpaceAfter = look.After;
  props.FirstIndent = look.First;
  props.LeftIndent = look.Left;
  return props;
}

std::int16_t ClampIndent(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

TWPNumberStyle NumberStyleOfType(const char* type) {
  switch (type == nullptr ? 0 : type[0]) {
    case 'A':
      return wp_lg_a;
    case 'I':
      return wp_lg_i;
    case 'a':
      return wp_a;
    case 'i':
      return wp_i;
    default:
      return wp_1;
  }
}

}  // namespace

void TWPHTMLReader::DocumentTag(const THtmlTagEntry& tag) {
  const bool closing = Scanner_.Closing();
  switch (tag.SubCode) {
    case hscTitle:
      if (!closing) Header->Title.clear();
      InTitle_ = !closing;
      if (closing) StartBodyText();
      break;
    case hscBaseFont:
      if (closing) break;
      FontAttributes(CurrentAttr);
      BaseAttr_ = CurrentAttr;
      break;
    case hscBody:
      if (closing) break;
      BodyBackground();
      StartBodyText();
      break;
    default:
      break;
  }
}

void TWPHTMLReader::BlockTag(const THtmlTagEntry& tag) {
  if (Scanner_.Closing()) {
    if (InHead_) return;
    if (tag.SubCode == hscHeading) {
      HeadingEnd();
      return;
    }
    EndBlockStyle();
    if (tag.SubCode == hscParagraph || tag.SubCode == hscDefinition) EndBlock();
    return;
  }
  if (InHead_) return;
  EndBlockStyle();
  switch (tag.SubCode) {
    case hscParagraph:
      Paragraph();
      break;
    case hscListItem:
      ListItem();
      break;
    case hscCell:
      CellOpen(tag.Level == 2);
      break;
    case hscHeading:
      Heading(tag.Level);
      break;
    case hscDefinition:
      Definition(tag.Level);
      break;
    default:
      break;
  }
  SetAlignFromAttribute();
  BlockStyle(tag);
}

// The blanks and line ends of the page's head, its title's words among them, are no text of the
// body: the first paragraph starts with the body's first word.
void TWPHTMLReader::StartBodyText() {
  if (ParagraphHasText()) return;
  PendingSpaces_ = 0;
  AtLineStart_ = true;
}

void TWPHTMLReader::Paragraph() {
  if (InCell()) {
    // A cell's first paragraph starts the cell, and an item's its marker's line.
    if (!AtCellLineStart() && (CurLine != MarkerLine_ || LinePos != MarkerEnd_)) AddLineBreak();
    return;
  }
  if (CurPar->NumberStyle == 0 && CurPar->NumberLevel == 0) {
    if (ParagraphHasText() || RestoreHeading_) NewParagraph();
  } else if (!ParagraphHasText()) {
    // A paragraph opened by the item itself ("<li><p>") is the item's text, not an item of its own,
    // and keeps the item's look.
    return;
  } else {
    // A further paragraph of the item is more of its text, under the item's text and unnumbered.
    NewParagraph();
    NumberedParAsked_ = true;
  }
  CurPar->SpaceBefore = kParagraphSpacing;
  CurPar->SpaceAfter = kParagraphSpacing;
  CurPar->FirstIndent = 0;
  CurPar->LeftIndent = static_cast<std::int16_t>(ListIndent_);
}

void TWPHTMLReader::ListItem() {
  if (!InCell() || BreakPending_) {
    // A pending break has already started the item's paragraph.
    if (!BreakPending_ && (ParagraphHasText() || NumberedParAsked_)) NewParagraph();
  } else if (!AtCellLineStart()) {
    AddLineBreak();
  }
  BreakPending_ = false;
  NumberedParAsked_ = false;
  TListRecord& list = Lists_[static_cast<std::size_t>(ListDepth_)];
  // An item with a number of its own starts the count again from it.
  if (const char* value = GetAttribute("VALUE"); value != nullptr && list.Kind >= wp_lg_a) {
    list.Start = ListNumberOf(value);
    list.Counter = 0;
  }
  // A cell is one paragraph: its items are lines of it, and a number on it would pass on to every
  // paragraph after the table.
  if (InCell()) {
    CellItemMarker(list);
    return;
  }
  if (CurPar == ItemPar_) ForgetEmptyItem();
  if (list.Kind != 0) {
    ItemPar_ = CurPar;
    ItemDepth_ = ListDepth_;
  }
  // A list that starts here is nested in the one before: the count of that one is put aside, to be
  // taken up again by its next item.
  if (list.Kind != 0 && list.Counter == 0) CurPar->Flags |= parNumberRestart;
  if (list.Kind == wp_bullet) {
    TNumberLevel level{};
    level.Style = wp_bullet;
    level.SetBefore(std::string(1, BulletChar));
    level.Font = static_cast<std::uint8_t>(Header->AddFontName(BulletFont));
    // A nested list of bullets keeps its level in the lists a save writes.
    level.Depth = static_cast<std::uint8_t>(ListDepth_);
    CurPar->NumberStyle = FindOrAddNumberStyle(RtfText->NumberStyles, level);
    CurPar->NumberLevel = 0;
  } else if (list.Kind >= wp_lg_a) {
    const int level = OutlineLevelOf(list.Kind);
    const TNumberLevel& outline = RtfText->OutlineLevels[static_cast<std::size_t>(level - 1)];
    // A page's list shows its number and a full stop. An outer list takes the outline level of
    // that look; a list nested in a numbered one, or one of a look no level has, numbers its items
    // with a style of its own: outline levels count by their rank, not by how the page nests its
    // lists, and so the lists around it keep their counts.
    if (NestedInNumberedList() || outline.Style != list.Kind || !outline.Before().empty() ||
        outline.After() != kListNumberEnd) {
      TNumberLevel look = outline;
      look.Style = list.Kind;
      look.SetBefore({});
      look.SetAfter(kListNumberEnd);
      look.Depth = static_cast<std::uint8_t>(ListDepth_);
      CurPar->NumberStyle = FindOrAddNumberStyle(RtfText->NumberStyles, look);
      CurPar->NumberLevel = 0;
    } else {
      CurPar->NumberStyle = 0;
      CurPar->NumberLevel = static_cast<std::uint8_t>(level);
    }
    // Each list of the page counts from its start, though its items share an outline level with
    // the lists before it. A paragraph between the items that is none (more text of an item, a
    // table's cells) ends the count of the paragraphs before it, so the item after it says which
    // number it shows.
    const TParagraph* before = CurPar->Prev;
    const bool interrupted = before != nullptr && before->NumberStyle == 0 && before->NumberLevel == 0;
    if (interrupted) CurPar->Flags |= parNumberRestart;
    CurPar->NumberStart = static_cast<std::uint16_t>(
        std::min<std::int32_t>(list.Start + (interrupted ? list.Counter : 0), kMaxNumberStart));
  }
  if (list.Kind != 0) ++list.Counter;
  if (TableOpen_) return;
  CurPar->LeftIndent = static_cast<std::int16_t>(list.LeftIndent);
  CurPar->FirstIndent = static_cast<std::int16_t>(list.FirstOffset);
  CurPar->Tabs = list.Tabs;
  CurPar->SpaceBefore = 0;
  CurPar->SpaceAfter = 0;
}

// The empty paragraph of the last item is taken by what comes next (another item, a cell): the item
// is none, and its list's count does not count it.
void TWPHTMLReader::ForgetEmptyItem() {
  if (ItemPar_ == nullptr || ParagraphHasText()) return;
  TListRecord& list = Lists_[static_cast<std::size_t>(ItemDepth_)];
  if (list.Counter > 0) --list.Counter;
  ItemPar_ = nullptr;
}

bool TWPHTMLReader::NestedInNumberedList() const {
  for (int depth = 1; depth < ListDepth_; ++depth)
    if (Lists_[static_cast<std::size_t>(depth)].Kind >= wp_lg_a) return true;
  return false;
}

int TWPHTMLReader::OutlineLevelOf(std::uint8_t style) const {
  for (int i = 0; i < kOutlineLevels; ++i)
    if (RtfText->OutlineLevels[static_cast<std::size_t>(i)].Style == style) return i + 1;
  return kOutlineLevels;
}

// The marker is the one the same list shows outside a table: the bullet, or the number and a full
// stop, then a blank. A cell's lines have no indents of their own, so a nested list's items stand
// behind no-break spaces, one indent for each list they are nested in within the cell.
void TWPHTMLReader::CellItemMarker(TListRecord& list) {
  if (list.Kind == 0) return;
  const int nesting = std::max(0, ListDepth_ - CellListDepth_ - 1);
  for (int i = 0; i < nesting * kCellItemIndent; ++i) AddChar(kNoBreakSpace);
  std::string marker;
  if (list.Kind == wp_bullet) {
    std::uint8_t bullet = 0;
    marker = TCharsetDecoder::ByteOf(kBulletCodePoint, bullet) ? static_cast<char>(bullet) : '*';
  } else {
    marker =
        NumberToText(list.Start + list.Counter++, static_cast<TWPNumberStyle>(list.Kind)) + kListNumberEnd;
  }
  for (const char c : marker + " ") AddChar(static_cast<std::uint8_t>(c));
  MarkerLine_ = CurLine;
  MarkerEnd_ = LinePos;
}

void TWPHTMLReader::Definition(int level) {
  if (InCell()) {
    if (!AtCellLineStart()) AddLineBreak();
    return;
  }
  if (ParagraphHasText()) NewParagraph();
  CurPar->LeftIndent = ClampIndent(ListIndent_ + (level > 0 ? kQuoteIndent : 0));
}

void TWPHTMLReader::Heading(int level) {
  if (ParagraphHasText()) NewParagraph();
  HeadingAttr_ = CurrentAttr;
  CopyParagraphProperties(HeadingPar_, *CurPar, pcAll);
  HeadingOpen_ = true;
  // Headings share the document's named paragraph format of their level, made from the look the
  // level has when the document has none yet, so a page's headings can be changed together.
  std::string name = "h" + std::to_string(level);
  int number = 0;
  const TParStyleRec* style = FindParStyle(*RtfText, name, number);
  TParProps look = style != nullptr ? style->Props : HeadingProps(level);
  if (style == nullptr) number = AddParStyle(*RtfText, look, name);
  CurrentAttr.Size = look.Attr.Size;
  CurrentAttr.Style =
      (CurrentAttr.Style & ~(afsBold | afsItalic)) | (look.Attr.Style & (afsBold | afsItalic));
  CurPar->Align = static_cast<TParAlign>(look.Align);
  CurPar->SpaceBefore = ClampIndent(look.SpaceBefore);
  CurPar->SpaceAfter = ClampIndent(look.SpaceAfter);
  CurPar->FirstIndent = ClampIndent(look.FirstIndent);
  CurPar->LeftIndent = ClampIndent(look.LeftIndent);
  CurPar->Style = static_cast<std::uint32_t>(number);
}

void TWPHTMLReader::HeadingEnd() {
  if (!HeadingOpen_) return;
  HeadingOpen_ = false;
  CurrentAttr = HeadingAttr_;
  RestoreHeading_ = true;
  // Text after a heading is no part of it.
  NewParagraph();
  BlockEndPar_ = CurPar;
  BreakPending_ = true;
}

void TWPHTMLReader::BreakTag() {
  // A division is no list: a break in it is a line break.
  if (Lists_[static_cast<std::size_t>(ListDepth_)].Kind == 0 || InCell()) {
    AddLineBreak();
  } else {
    NewParagraph();
    CurPar->SpaceBefore = 0;
    CurPar->SpaceAfter = 0;
  }
  BreakPending_ = true;
  AtLineStart_ = true;
  PendingSpaces_ = 0;
}

void TWPHTMLReader::ListTag(const THtmlTagEntry& tag) {
  if (InHead_) return;
  if (Scanner_.Closing())
    ListClose();
  else
    ListOpen(tag);
}

void TWPHTMLReader::ListOpen(const THtmlTagEntry& tag) {
  EndBlockStyle();
  if (ListDepth_ >= kMaxListDepth) {
    ++ListOverflow_;
    return;
  }
  const TListRecord& outer = Lists_[static_cast<std::size_t>(ListDepth_)];
  TListRecord& list = Lists_[static_cast<std::size_t>(++ListDepth_)];
  list = TListRecord{};
  list.RightIndent = outer.RightIndent;
  list.Align = outer.Align;
  if (tag.SubCode != hscBullets && tag.SubCode != hscNumbers) {
    DivisionOpen(tag);
    return;
  }
  list.Kind = tag.SubCode == hscBullets ? wp_bullet : NumberStyleOfType(GetAttribute("TYPE"));
  if (list.Kind >= wp_lg_a) list.Start = ListNumberOf(GetAttribute("START"));
  if (TableOpen_) return;
  if (ParagraphHasText() || RestoreHeading_) NewParagraph();
  list.LeftIndent = Header->RoundTabPosition(ListDepth_ * kListIndent);
  list.FirstOffset = Header->RoundTabPosition((ListDepth_ - 1) * kListIndent - list.LeftIndent);
  ListIndent_ = list.LeftIndent;
  Header->AddTabStop(list.LeftIndent, kTabLeft);
  list.Tabs = Header->ResultTabs;
}

// A division is no list: its content keeps the indent of the list around it; a quotation is indented
// further on both sides.
void TWPHTMLReader::DivisionOpen(const THtmlTagEntry& tag) {
  const TListRecord& outer = Lists_[static_cast<std::size_t>(ListDepth_ - 1)];
  TListRecord& list = Lists_[static_cast<std::size_t>(ListDepth_)];
  list.LeftIndent = outer.LeftIndent;
  list.FirstOffset = outer.FirstOffset;
  list.Tabs = outer.Tabs;
  if (tag.SubCode == hscCentered) list.Align = paralCenter;
  list.Align = AlignOfAttribute(list.Align);
  const std::vector<THtmlDeclaration> style = StyleOfTag();
  StyledAlign(style, list.Align);
  list.OuterAttr = CurrentAttr;
  list.RestoresAttr = ApplyCharacterStyle(style, CurrentAttr);
  if (!BreakPending_ && ParagraphHasText()) {
    NewParagraph();
    SuppressNextPar_ = true;
  }
  if (tag.SubCode == hscQuote && !TableOpen_) {
    list.LeftIndent += kQuoteIndent;
    list.RightIndent += kQuoteIndent;
    ListIndent_ = list.LeftIndent;
    CurPar->LeftIndent = ClampIndent(list.LeftIndent);
    CurPar->RightIndent = ClampIndent(list.RightIndent);
  }
  CurPar->SpaceBefore = 0;
  CurPar->SpaceAfter = 0;
  CurPar->LineSpacing = 0;
  CurPar->FirstIndent = 0;
  CurPar->Align = list.Align;
}

void TWPHTMLReader::ListClose() {
  if (ListOverflow_ > 0) {
    --ListOverflow_;
    return;
  }
  // A closer without its opener changes nothing.
  if (ListDepth_ == 0) return;
  EndBlockStyle();
  if (const TListRecord& closed = Lists_[static_cast<std::size_t>(ListDepth_)]; closed.RestoresAttr)
    CurrentAttr = closed.OuterAttr;
  --ListDepth_;
  const TListRecord& outer = Lists_[static_cast<std::size_t>(ListDepth_)];
  ListIndent_ = outer.LeftIndent;
  if (InCell()) {
    EndBlock();
    return;
  }
  // An empty last item keeps its marker: the text after the list starts a paragraph of its own.
  if ((ParagraphHasText() || CurPar == ItemPar_) && !BreakPending_) {
    NewParagraph();
    BlockEndPar_ = CurPar;
    BreakPending_ = true;
  }
  ItemPar_ = nullptr;
  // What follows the list is more text of the item around it, under that item's text, until the
  // next item.
  if (ListDepth_ == 0 || outer.Kind != 0) CurPar->LeftIndent = static_cast<std::int16_t>(outer.LeftIndent);
  if (!ParagraphHasText()) {
    CurPar->RightIndent = ClampIndent(outer.RightIndent);
    CurPar->Align = outer.Align;
  }
  CurPar->FirstIndent = 0;
  CurPar->NumberStyle = 0;
  CurPar->NumberLevel = 0;
}

void TWPHTMLReader::Rule() {
  if (InHead_) return;
  const TAttr saved = CurrentAttr;
  TParagraph before;
  CopyParagraphProperties(before, *CurPar, pcIndents | pcSpacing | pcAlign);
  // A rule at the start of the text takes the empty paragraph rather than leave it above itself.
  SuppressNextPar_ = !ParagraphHasText();
  NewParagraph();
  const char* size = GetAttribute("SIZE");
  const int thickness = size == nullptr ? 1 : std::max(1, AttributeNumber(size, 255));
  CurrentAttr.Size = static_cast<std::uint8_t>(thickness);
  StoreChar(kRuleChar, CurrentAttr);
  CurrentAttr = saved;
  CurPar->SpaceBefore = kRuleSpaceBefore;
  CurPar->SpaceAfter = 0;
  CurPar->LineSpacing = 0;
  CurPar->FirstIndent = kRuleIndent;
  CurPar->LeftIndent = kRuleIndent;
  CurPar->Align = paralRight;
  CurPar->Border.Flag = thickness == 1 ? kThinRule : kThickRule;
  NewParagraph();
  CopyParagraphProperties(*CurPar, before, pcIndents | pcSpacing | pcAlign);
  CurPar->Border = TParBorder{};
  BreakPending_ = true;
}

void TWPHTMLReader::StyleBit(WrtStyle bit) {
  if (Scanner_.Closing())
    CurrentAttr.Style &= ~bit;
  else
    CurrentAttr.Style |= bit;
}

void TWPHTMLReader::CharacterTag(const THtmlTagEntry& tag) {
  FlushSpaces();
  const bool closing = Scanner_.Closing();
  switch (tag.SubCode) {
    case hscBold:
      StyleBit(afsBold);
      break;
    case hscUnderline:
      StyleBit(afsUnderline);
      break;
    case hscStrike:
      StyleBit(afsStrikeOut);
      break;
    case hscItalic:
      StyleBit(afsItalic);
      break;
    case hscSub:
      StyleBit(afsSub);
      break;
    case hscSuper:
      StyleBit(afsSuper);
      break;
    case hscPre:
      if (closing) {
        const bool last = PreDepth_ == 1;
        EndPreformatted();
        if (last) EndBlock();
      } else {
        // A block of its own: it does not go on in the text before it, and a line end right behind
        // its tag, as in browsers, is no line of it.
        if (InCell() ? !AtCellLineStart() : ParagraphHasText()) NewParagraph();
        StartPreformatted();
        SkipLineEndAfterTag();
      }
      break;
    case hscFont:
    case hscSpan:
      if (closing) {
        PopAttr();
      } else {
        PushAttr();
        if (tag.SubCode == hscFont) FontAttributes(CurrentAttr);
        ApplyCharacterStyle(StyleOfTag(), CurrentAttr);
      }
      break;
    case hscSmall:
      if (!closing && BaseSizeIndex_ > 1)
        CurrentAttr.Size = static_cast<std::uint8_t>(PointsOfHtmlSize(BaseSizeIndex_ - 1));
      else if (closing)
        CurrentAttr.Size = static_cast<std::uint8_t>(PointsOfHtmlSize(BaseSizeIndex_));
      break;
    default:
      break;
  }
}

void TWPHTMLReader::StartPreformatted() {
  PushAttr();
  ++PreDepth_;
  Preformatted_ = true;
  CurPar->Flags |= parPreformatted;
  CurrentAttr.Font = static_cast<std::uint8_t>(Header->AddFontName("Courier New"));
  CurrentAttr.Style = 0;
  CurrentAttr.Size = kPreSize;
}

void TWPHTMLReader::SkipLineEndAfterTag() {
  int c = ReadByte();
  if (c == '\r') c = ReadByte();
  if (c >= 0 && c != '\n') UnreadByte();
}

void TWPHTMLReader::EndPreformatted() {
  // A stray closer must not end preformatted text that was never started.
  if (PreDepth_ == 0) return;
  Preformatted_ = --PreDepth_ > 0;
  PopAttr();
}

bool TWPHTMLReader::IsPreformattedBlock(std::string_view name) {
  return name == "listing" || name == "xmp" || name == "plaintext";
}

// Unlike <pre>, these blocks stand apart from the text before and after them.
void TWPHTMLReader::PreformattedBlock(bool closing) {
  if (closing) {
    EndPreformatted();
    NewParagraph();
    BlockEndPar_ = CurPar;
    return;
  }
  if (ParagraphHasText()) NewParagraph();
  StartPreformatted();
  if (Scanner_.Name() == "listing") return;
  std::string endTag;
  for (const char c : ReadRawContent(Scanner_.Name(), endTag)) PreformattedByte(c);
  PreformattedBlock(true);
}
