#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "base/code_page.h"
#include "richtext/formats/rtf_control_words.h"
#include "richtext/formats/rtf_par_flags.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wprtf_text.h"
#include "richtext/model/wprtf_text_io.h"

using namespace rtf;

namespace {

constexpr int kRightTabSnap = 57;   // a right tab this close to the text's right edge sits on it
constexpr int kRightTabInset = 24;  // ... less this many twips
constexpr int kMaxLevel = 15;       // numbering levels live in four bits
constexpr int kOutlineLevelCount = 9;
constexpr std::size_t kNumberTextMax = 29;
constexpr int kTabRightKind = 1;

std::int16_t Clamp16(int value) {
  return static_cast<std::int16_t>(std::clamp(value, int{std::numeric_limits<std::int16_t>::min()},
                                              int{std::numeric_limits<std::int16_t>::max()}));
}

std::uint8_t ClampByte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

void SetStyleBit(TAttr& attr, WrtStyle bit, bool on) {
  if (on)
    attr.Style |= bit;
  else
    attr.Style &= ~bit;
}

void SetFlag(TParagraph& par, std::uint32_t flag, bool on) {
  if (on)
    par.Flags |= flag;
  else
    par.Flags &= ~flag;
}

TWPNumberStyle NumberStyleOf(int value) {
  static constexpr TWPNumberStyle kStyles[] = {wp_1, wp_bullet, wp_1, wp_lg_a, wp_a, wp_lg_i, wp_i};
  return value >= 1 && value <= 6 ? kStyles[value] : wp_1;
}

}  // namespace

int TWPRtfReader::DoProperty(std::string_view word, int action, int value) {
  if (Destination_ == dsSkip || action == pNone || action == pIgnored) return 0;
  if (Destination_ == dsListTable || Destination_ == dsListOverrides || Destination_ == dsLevelText) {
    ListTableWord(action, value);
    return 0;
  }
  try {
    if (Destination_ == dsFontTable && (action == pFont || action == pCharset)) {
      (action == pFont ? FontEntry_ : FontCharset_) = value;
      return 0;
    }
    switch (action) {
      case pAnsiCodePage:
        // A code page the suite does not know keeps the bytes as they are.
        Decoder_.SetCodePage(value);
        return 0;
      case pEastAsianLanguage:
        ScriptFonts_.SetEastAsianPage(TScriptFonts::EastAsianPageOfLanguage(value));
        return 0;
      case pRed:
        Red_ = ClampByte(value);
        return 0;
      case pGreen:
        Green_ = ClampByte(value);
        return 0;
      case pBlue:
        Blue_ = ClampByte(value);
        return 0;
      case pTableLeft:
        TableDefLeft_ = value;
        return 0;
      case pTableRight:
        TableDefRight_ = value;
        return 0;
      case pFootnoteNumber:
        if (Footnote_ != nullptr) Footnote_->Number = value;
        return 0;
      default:
        break;
    }
    if (DoStyleProperty(action, value) || DoCharacterProperty(action, value)) return 0;
    // Paragraph and table words inside a field instruction, a bookmark name or a footnote would
    // change the paragraph around it.
    if (Destination_ == dsFieldInstruction || Destination_ == dsBookmarkName || Destination_ == dsFootnote)
      return 0;
    if (Destination_ == dsBody) UnmarkedEnd_.ParagraphWord(CurLine, LinePos, Depth());
    if (action == pShading || action == pShadingBack || action == pShadingFore || action == pShadingPercent ||
        action == pShadingChosen) {
      // The cell words (\clcbpat, ...) shade the cell being defined, and so do our own words, which
      // follow them there; the others, in a cell's text too, its paragraph.
      const bool ours = action == pShadingPercent || action == pShadingChosen;
      DoShadingProperty(action, value, InTable_ && (ours || word.starts_with("cl")));
      return 0;
    }
    if (DoListProperty(action, value) || DoParagraphProperty(action, value) ||
        DoPageProperty(action, value) || DoBorderProperty(action, value) || DoTableProperty(action, value))
      return 0;
    if (!DoNumberingProperty(action, value)) DoPictureProperty(action, value);
  } catch (...) {
    Result = kReadPartly;
    throw;
  }
  return 0;
}

std::uint8_t TWPRtfReader::MappedColor(int value) const {
  return ClampByte(ColorMap[static_cast<std::size_t>(value)]);
}

bool TWPRtfReader::DoCharacterProperty(int action, int value) {
  TAttr& attr = CurrentAttr;
  const bool on = value != 0;
  // Colour numbers name entries of the file's colour table, which has at most 255.
  const bool colorIndex = value >= 0 && value < static_cast<int>(kColorMapSize);
  switch (action) {
    case pPlain:
      attr = {};
      attr.Font = ClampByte(FontMap_[static_cast<std::size_t>(DefaultFontEntry_)]);
      attr.Size = kFormatDefaultPoints;
      ScriptFonts_.SetEastAsianPage(0);
      if (BookmarkActive_ && Destination_ != dsBookmarkName) MarkBookmark(attr);
      NoText_ = false;
      break;
    case pFont:
      if (value >= 0 && value < kFontMapSize - 1)
        attr.Font = ClampByte(FontMap_[static_cast<std::size_t>(value)]);
      break;
    case pDefaultFont:
      if (value >= 0 && value < kFontMapSize - 1) {
        DefaultFontEntry_ = value;
        attr.Font = ClampByte(FontMap_[static_cast<std::size_t>(value)]);
      }
      break;
    case pFontSize:
      if ((Header->LoadOptions & loIgnoreFontSize) == 0) {
        attr.Size = ClampByte(value / 2);
        if (attr.Size == 0) attr.Size = ClampByte(DefaultFontSize);
      }
      break;
    case pColor:
      if (!colorIndex) break;
      if (RtfText->ExtendedColorMode)
        attr.Color = MappedColor(value);
      else
        attr.Color = static_cast<std::uint8_t>((attr.Color & 0xF0) | (MappedColor(value) & 0x0F));
      break;
    case pBackColor:
      if (!colorIndex) break;
      if (RtfText->ExtendedColorMode)
        attr.BGColor = MappedColor(value);
      else
        attr.Color = static_cast<std::uint8_t>((attr.Color & 0x0F) | (MappedColor(value) & 0x0F) << 4);
      break;
    case pBold:
      SetStyleBit(attr, afsBold, on);
      break;
    case pItalic:
      SetStyleBit(attr, afsItalic, on);
      break;
    case pUnderline:
      SetStyleBit(attr, afsUnderline, on);
      break;
    case pHyperlink:
      SetStyleBit(attr, afsHyperLink, on);
      break;
    case pStrike:
      SetStyleBit(attr, afsStrikeOut, on);
      break;
    case pHidden:
      SetStyleBit(attr, afsHidden, on);
      break;
    case pProtected:
      SetStyleBit(attr, afsProtected, on);
      break;
    case pSub:
      SetStyleBit(attr, afsSub, on);
      break;
    case pSuper:
      if (Destination_ == dsBody) SetStyleBit(attr, afsSuper, on);
      break;
    case pNoSuperSub:
      attr.Style &= ~(afsSuper | afsSub);
      break;
    case pRaise:
    case pLower:
      // The letters stand off the line by the given height, which the model draws as superscript
      // or subscript; a height of 0 puts them back on it. Raised as \super is.
      if (action == pRaise && Destination_ != dsBody) break;
      attr.Style &= ~(afsSuper | afsSub);
      if (on) attr.Style |= action == pRaise ? afsSuper : afsSub;
      break;
    case pInsertPoint:
      if (value <= 0) {
        attr.Style &= ~afsIsInsertpoint;
        attr.Tag = 0;
      } else {
        attr.Style = (attr.Style | afsIsInsertpoint) & ~afsAutomatic;
        attr.Tag = static_cast<std::uint16_t>(std::min(value, 0xFFFF));
      }
      break;
    case pAutomatic:
      if (on)
        attr.Style = (attr.Style | afsAutomatic) & ~afsIsInsertpoint;
      else
        attr.Style &= ~afsAutomatic;
      break;
    case pRtfCode:
      SetStyleBit(attr, afsIsRTFCode, on);
      RtfCodeRun_ = on;
      RtfCodeMatched_ = 0;
      break;
    case pNoText:
      NoText_ = true;
      break;
    case pSpecialChar: {
      static constexpr int kChars[] = {34, 34, 34, 39, 39, 150, 32, kNoBreakHyphen};
      if (value >= 1 && value <= 7) PutChar(kChars[value]);
      break;
    }
    default:
      return false;
  }
  return true;
}

bool TWPRtfReader::DoParagraphProperty(int action, int value) {
  TParagraph& par = *CurPar;
  TParagraph& tmpl = ParTemplate;
  auto both = [&](auto member, auto v) {
    par.*member = v;
    tmpl.*member = v;
  };
  switch (action) {
    case pLeftIndent:
      both(&TParagraph::LeftIndent, Clamp16(std::max(0, value)));
      break;
    case pRightIndent:
      both(&TParagraph::RightIndent, Clamp16(value));
      break;
    case pFirstIndent:
      both(&TParagraph::FirstIndent, Clamp16(value));
      break;
    case pSpaceBefore:
      both(&TParagraph::SpaceBefore, Clamp16(value));
      break;
    case pSpaceAfter:
      both(&TParagraph::SpaceAfter, Clamp16(value));
      break;
    case pLineSpacing:
      both(&TParagraph::LineSpacing, Clamp16(value));
      SetFlag(par, parSpacingMultiple, false);
      SetFlag(tmpl, parSpacingMultiple, false);
      break;
    case pSlMult:
      SetFlag(par, parSpacingMultiple, value != 0);
      SetFlag(tmpl, parSpacingMultiple, value != 0);
      break;
    case pAlign: {
      static constexpr TParAlign kAlign[] = {paralLeft, paralRight, paralCenter, paralBlock};
      both(&TParagraph::Align, kAlign[std::clamp(value, 0, 3)]);
      break;
    }
    case pPard:
      if (KeepFirst_ != nullptr && KeepDepth_ == static_cast<int>(Groups_.size())) CloseKeepChain();
      tmpl.Border = {};
      tmpl.Align = paralLeft;
      tmpl.Tabs = 0;
      tmpl.FirstIndent = tmpl.LeftIndent = tmpl.RightIndent = 0;
      tmpl.SpaceBefore = tmpl.SpaceAfter = tmpl.LineSpacing = 0;
      tmpl.Shading = tmpl.ShadingColor = 0;
      tmpl.NumberStyle = tmpl.NumberLevel = 0;
      tmpl.NumberStart = 1;
      SetFlag(tmpl, parRightToLeft | parSpacingMultiple, false);
      SetFlag(par, parRightToLeft | parSpacingMultiple, false);
      ParList_ = ParListLevel_ = 0;
      par.Border = tmpl.Border;
      par.FirstIndent = par.LeftIndent = par.RightIndent = 0;
      par.SpaceBefore = par.SpaceAfter = par.LineSpacing = 0;
      par.Shading = par.ShadingColor = 0;
      par.NumberStyle = par.NumberLevel = 0;
      par.NumberStart = 1;
      BorderBetween_ = false;
      InTable_ = false;
      break;
    case pPar:
      if (InTable_)
        PutChar(kLineBreakChar);
      else
        EndParagraph(false);
      break;
    case pPage:
      PageBreak();
      break;
    case pPageBreakBefore:
      // The paragraph's own; other producers give it again on every paragraph that starts a page.
      SetFlag(par, parPageBreak, value != 0);
      break;
    case pKeep:
      if (!InTable_) par.Flags |= parKeep;
      break;
    case pKeepNext:
      if (KeepFirst_ != nullptr && KeepDepth_ == static_cast<int>(Groups_.size())) CloseKeepChain();
      par.Flags |= kParKeepNext;
      KeepFirst_ = CurPar;
      KeepDepth_ = static_cast<int>(Groups_.size());
      break;
    case pToc:
      SetFlag(par, parOutline, true);
      SetFlag(tmpl, parOutline, true);
      break;
    case pParHide:
      SetFlag(par, parHidden, true);
      SetFlag(tmpl, parHidden, true);
      break;
    case pParNoWrap:
      SetFlag(par, parNoWordWrap, true);
      SetFlag(tmpl, parNoWordWrap, true);
      break;
    case pRightToLeft:
      SetFlag(par, parRightToLeft, value != 0);
      SetFlag(tmpl, parRightToLeft, value != 0);
      break;
    case pParFlag: {
      static constexpr std::uint32_t kFlags[] = {0, parNoParLines, parProtected, parMergeStart, parMergeEnd};
      if (value >= 1 && value <= 4) par.Flags |= kFlags[value];
      break;
    }
    case pParId:
      both(&TParagraph::ParId, static_cast<std::uint32_t>(value));
      break;
    case pNumberStyleNr:
      both(&TParagraph::NumberStyle, ClampByte(value));
      break;
    case pFormatted:
      RtfText->FormattedLines = value != 0 && (Header->LoadOptions & soIgnoreWordwrapInformation) == 0 &&
                                !RtfText->RefuseStoredLineBreaks;
      InitialLineRoom = RtfText->FormattedLines ? kFirstLineRoom : kLineRoom;
      FollowLineRoom = RtfText->FormattedLines ? kFirstLineRoom : kContinuedLineRoom;
      break;
    case pStoredLineBreak:
      if (RtfText->FormattedLines) StoredLineBreak(value);
      break;
    case pSpecialHF:
      SpecialHF_ = true;
      break;
    case pTab:
      AddTab(value);
      break;
    case pTabKind:
      TabKind_ = std::clamp(value, 0, 3);
      break;
    default:
      return false;
  }
  return true;
}

void TWPRtfReader::StoredLineBreak(int value) {
  CurLine->Width =
      value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(value);
  RtfText->ResizeLine(CurLine, CurLine->Length + 2);
  CurLine->Flags |= lfStoredBreak;
  if (value >= 1) ContinueInNewLine(InitialLineRoom);
}

void TWPRtfReader::CloseKeepChain() {
  for (TParagraph* par = KeepFirst_; par != nullptr && par != CurPar; par = par->Next)
    if ((par->Flags & parPageBreak) == 0) par->Flags |= kParKeepNext;
  CurPar->Flags &= ~kParKeepNext;
  KeepFirst_ = nullptr;
  KeepDepth_ = -1;
}

void TWPRtfReader::AddTab(int position) {
  if (!TabReset_) {
    ParTemplate.Tabs = 0;
    CurPar->Tabs = 0;
    TabReset_ = true;
  }
  if (TabKind_ == kTabRightKind) {
    // In 64 bits: page sizes, margins and tab places from a file may each reach the 32-bit limits.
    const std::int64_t textWidth = std::int64_t{Page_.LaidOutWidth()} - Page_.Left - Page_.Right;
    if (std::abs(position - textWidth) <= kRightTabSnap)
      position = static_cast<int>(std::clamp<std::int64_t>(
          textWidth - kRightTabInset, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  // The position is the file's own; the header must not round it onto its grid.
  Header->NoTabRounding = true;
  if (Header->AddTabStop(position, static_cast<std::uint8_t>(TabKind_)) >= 0)
    ParTemplate.Tabs |= Header->ResultTabs;
  CurPar->Tabs = ParTemplate.Tabs;
  TabKind_ = 0;
}

bool TWPRtfReader::DoPageProperty(int action, int value) {
  const bool margins = (Header->LoadOptions & loIgnorePageMargins) == 0;
  switch (action) {
    case pPaperWidth:
      Page_.Width = std::max(0, value);
      break;
    case pPaperHeight:
      Page_.Height = std::max(0, value);
      break;
    case pMarginLeft:
      if (margins) Page_.Left = std::max(0, value);
      break;
    case pMarginRight:
      if (margins) Page_.Right = std::max(0, value);
      break;
    case pMarginTop:
      if (margins) Page_.Top = std::max(0, value);
      break;
    case pMarginBottom:
      if (margins) Page_.Bottom = std::max(0, value);
      break;
    case pMarginHeader:
      Page_.MarginHeader = std::max(0, value);
      break;
    case pMarginFooter:
      Page_.MarginFooter = std::max(0, value);
      break;
    case pDefTab:
      if ((Header->LoadOptions & loIgnoreDefaultTabstop) == 0 && value > 0) Page_.DefaultTab = value;
      break;
    case pFacing:
      Page_.Facing = true;
      break;
    case pLandscape:
      Page_.Landscape = true;
      break;
    case pPrintHeadFoot:
      if (Header->LoadOptions & loPrintHeaderFooterParameter)
        if (auto* io = dynamic_cast<TWPRTFTextIo*>(RtfText))
          io->PrintHeaderFooter =
              static_cast<TWPPrintHeaderFooter>(std::clamp(value, 0, int{wprOnlyOnFirstPage}));
      break;
    default:
      return false;
  }
  return true;
}

namespace {

// The side a border word's family value names: 1 top, 2 left, 3 bottom, 4 right (0, a box, counts
// as the top where one side is needed).
constexpr TBorderSide kSideOfWord[] = {bsTop, bsTop, bsLeft, bsBottom, bsRight};

}  // namespace

TParBorder& TWPRtfReader::WorkBorder() {
  if (!InTable_) return CurPar->Border;
  CellBordersTouched_ = true;
  // Cell words past the last cell a row can have land in a record nobody reads.
  return CellCount_ < kMaxCells ? Cells_[static_cast<std::size_t>(CellCount_)].Border : SpareCell_.Border;
}

bool TWPRtfReader::DoBorderProperty(int action, int value) {
  switch (action) {
    case pBorder:
    case pBorderBetween:
    case pBorderWidth:
    case pBorderSpace:
    case pBorderColor:
      break;
    default:
      return false;
  }
  if (NoBorders) return true;
  if (action == pBorderBetween) {
    BorderBetween_ = true;
    return true;
  }
  TParBorder& border = WorkBorder();
  if (!InTable_ && NewBorder_) {
    border.Flag = 0;
    SetBorderMetrics(border, border.Data[kBorderWidthByte], border.Data[kBorderSpaceByte] * kBorderSpaceUnit);
    NewBorder_ = false;
  }
  switch (action) {
    case pBorder: {
      static constexpr std::uint16_t kSides[] = {0, 0x5, 0x11, 0x9, 0x21, 0x81, 0x101, 0, 0, 0x4001, 0x4200};
      if (value == 0)
        border.Flag |= BorderBetween_ ? 0x41 : 0x3D;
      else if (value == 11)
        border.Flag = 0;
      else if (value > 0 && value <= 10)
        border.Flag |= kSides[value];
      // Width and spacing after a side word are that side's; after a box, every side's.
      if (value >= 0 && value <= 4) BorderSide_ = value;
      border.Flag |= kBorderSet;
      if (InTable_) border.Flag |= kBorderCell;
      break;
    }
    case pBorderWidth:
    case pBorderSpace:
      SetBorderWordMetrics(border, action, value);
      break;
    case pBorderColor:
      if (value >= 0 && value < static_cast<int>(kColorMapSize)) SetBorderColor(border, MappedColor(value));
      break;
    default:
      break;
  }
  if (!InTable_) ParTemplate.Border = border;
  return true;
}

// A width or spacing after a side word is that side's own; it is also the record's, which the sides
// without words of their own take (files often give them once, after the last side). After a box
// it is every side's.
void TWPRtfReader::SetBorderWordMetrics(TParBorder& border, int action, int value) {
  const TBorderSide side = kSideOfWord[std::clamp(BorderSide_, 0, 4)];
  const bool width = action == pBorderWidth;
  if (BorderSide_ < 1 || BorderSide_ > 4) {
    SetBorderMetrics(border, width ? value : border.Data[kBorderWidthByte],
                     width ? border.Data[kBorderSpaceByte] * kBorderSpaceUnit : value);
    return;
  }
  SetBorderSideMetrics(border, side, width ? value : BorderSideWidth(border, side),
                       width ? BorderSideSpace(border, side) : value);
  if (width)
    border.Data[kBorderWidthByte] = ClampByte(value);
  else
    border.Data[kBorderSpaceByte] = ClampByte(value / kBorderSpaceUnit);
}

// A colour after a side word is that side's; after a box, or with no side named, every side's, as
// other programs draw a box of one colour.
void TWPRtfReader::SetBorderColor(TParBorder& border, std::uint8_t color) {
  const bool extended = RtfText->ExtendedColorMode;
  if (BorderSide_ < 1 || BorderSide_ > 4) {
    for (const TBorderSide side : {bsLeft, bsTop, bsRight, bsBottom})
      SetBorderSideColor(border, side, color, extended);
    return;
  }
  SetBorderSideColor(border, kSideOfWord[BorderSide_], color, extended);
}

void TWPRtfReader::DoShadingProperty(int action, int value, bool cell) {
  TCellDef& def = CellCount_ < kMaxCells ? Cells_[static_cast<std::size_t>(CellCount_)] : SpareCell_;
  std::uint8_t& color = cell ? def.ShadingColor : CurPar->ShadingColor;
  std::uint8_t& shading = cell ? def.Shading : CurPar->Shading;
  if (action == pShading) {
    shading = static_cast<std::uint8_t>(std::clamp(kShadingFull - value / 100, 0, kShadingFull));
  } else if (action == pShadingPercent) {
    // Our own words after the colour shown: what the user chose, which other readers skip.
    shading = static_cast<std::uint8_t>(std::clamp(value, 0, kShadingFull));
  } else if (action == pShadingChosen) {
    if (value < 0 || value >= static_cast<int>(kColorMapSize)) return;
    const std::uint8_t mapped = MappedColor(value);
    color = RtfText->ExtendedColorMode ? mapped
                                       : static_cast<std::uint8_t>((color & 0x0F) | (mapped & 0x0F) << 4);
  } else {
    if (value < 0 || value >= static_cast<int>(kColorMapSize)) return;
    const std::uint8_t mapped = MappedColor(value);
    const bool back = action == pShadingBack;
    if (RtfText->ExtendedColorMode) {
      if (DefaultColors_[color]) color = mapped;
    } else if (back) {
      color = static_cast<std::uint8_t>((cell ? 0 : color & 0x0F) | (mapped & 0x0F) << 4);
    } else {
      color = static_cast<std::uint8_t>((cell ? 0 : color & 0xF0) | (mapped & 0x0F));
    }
    if (!cell && shading == 0) shading = kShadingFull;
  }
  if (cell) return;
  // The paragraphs after it take the colour too, whichever word came last: a colour given before
  // \shading is still the paragraph's.
  ParTemplate.Shading = CurPar->Shading;
  ParTemplate.ShadingColor = CurPar->ShadingColor;
}

bool TWPRtfReader::DoNumberingProperty(int action, int value) {
  switch (action) {
    case pNumLevel:
      NumberLevel_ = std::clamp(value, 0, kMaxLevel);
      break;
    case pNumStyle:
      Number_.Style = NumberStyleOf(value);
      break;
    case pNumIndent:
      Number_.Indent = Clamp16(value);
      break;
    case pNumFont:
      if (value >= 0 && value < kFontMapSize - 1)
        Number_.Font = ClampByte(FontMap_[static_cast<std::size_t>(value)]);
      break;
    case pNumRestart:
      NumberRestart_ = true;
      break;
    case pNumDepth:
      Number_.Depth = ClampByte(value);
      break;
    case pNumStart:
      NumberStart_ = static_cast<std::uint16_t>(std::clamp<int>(value, 0, kMaxNumberStart));
      break;
    case pNumLevels:
      Number_.Levels = static_cast<std::uint8_t>(std::clamp(value, 0, kMaxLevelsShown));
      break;
    case pNumJoint:
      Number_.Joint = static_cast<char>(ClampByte(value));
      break;
    default:
      return false;
  }
  return true;
}

void TWPRtfReader::NumberTextChar(int c) {
  const bool before = Destination_ == dsNumberTextBefore;
  std::string text = before ? Number_.Before() : Number_.After();
  if (text.size() >= kNumberTextMax) return;
  text += static_cast<char>(c);
  if (before)
    Number_.SetBefore(text);
  else
    Number_.SetAfter(text);
}

void TWPRtfReader::EndNumberingGroup() {
  NumberGroup_ = false;
  const bool level = NumberLevel_ >= 1 && NumberLevel_ <= kOutlineLevelCount;
  if (OutlineGroup_) {
    if (level && (Header->LoadOptions & loIgnoreOutlineStyles) == 0)
      RtfText->OutlineLevels[static_cast<std::size_t>(NumberLevel_ - 1)] = Number_;
  } else if (level) {
    ParTemplate.NumberStyle = 0;
    ParTemplate.NumberLevel = static_cast<std::uint8_t>(NumberLevel_);
  } else {
    ParTemplate.NumberStyle = FindOrAddNumberStyle(RtfText->NumberStyles, Number_);
    ParTemplate.NumberLevel = 0;
  }
  CurPar->NumberStyle = ParTemplate.NumberStyle;
  CurPar->NumberLevel = ParTemplate.NumberLevel;
  if (OutlineGroup_) return;
  ParTemplate.NumberStart = CurPar->NumberStart = NumberStart_;
  if (NumberRestart_) CurPar->Flags |= parNumberRestart;
}
