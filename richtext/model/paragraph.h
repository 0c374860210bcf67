#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "richtext/model/attr.h"
#include "richtext/model/text_header.h"
#include "richtext/model/wp_types.h"

// The records of a document's text: a doubly linked chain of paragraphs, each with a doubly linked
// chain of lines. Lines are storage units; a paragraph's text is the concatenation of its lines.

// A line holds at most this many characters; longer text continues in further lines of the same
// paragraph, so a 16-bit length and capacity never overflow.
constexpr int kMaxLineLength = 32000;
// Room for the longest line plus the slack that joining and inserting add.
constexpr int kMaxLineCapacity = kMaxLineLength + 64;

// Room a new paragraph's first line gets when nothing says otherwise.
constexpr int kNewParagraphRoom = 40;

// Line flags.
constexpr std::uint8_t lfCharInserted = 0x1;
constexpr std::uint8_t lfPageStart = 0x2;
constexpr std::uint8_t lfStoredBreak = 0x20;  // the line ends where the file said it did

struct TLine {
  TLine* Next = nullptr;
  TLine* Prev = nullptr;
  // Zero-terminated text in the Windows code page; Capacity slots.
  std::unique_ptr<char[]> Text;
  // One attribute per character slot; absent in the plain-text memory format.
  std::unique_ptr<TAttr[]> Attrs;
  std::int32_t Width = 0;    // layout layer
  std::uint16_t Length = 0;  // characters, the terminator not counted; always below Capacity
  std::int16_t Height = 0;   // device units, layout layer
  std::int16_t Base = 0;
  std::uint16_t Capacity = 0;
  std::uint16_t Number = 0;  // layout layer
  std::uint8_t Flags = 0;
  // Layout layer, device units: the line's top from the start of the text (page gaps included), the
  // page-gap room above it at a page start and the filler below it at a page end, its 0-based page.
  std::int32_t Y = 0;
  std::int32_t SpaceAbove = 0;
  std::int32_t SpaceBelow = 0;
  std::int32_t PageNumber = 0;
  // A justified line's blanks from StretchStart on advance StretchAdvance each instead of their own
  // width; the first StretchRemainder of them one unit more.
  std::int32_t StretchAdvance = 0;
  std::uint16_t StretchStart = 0;
  std::uint16_t StretchRemainder = 0;
  // Thousandths of a device unit that fractional line spacing carries to the next line.
  std::uint16_t FractionCarry = 0;
};
using PTLine = TLine*;

// A line record's buffers held outside any line: a reader hands the buffers of a record it trimmed,
// zero again, to its next record of the same room instead of allocating and zeroing new ones.
struct TLineSlots {
  std::unique_ptr<char[]> Text;
  std::unique_ptr<TAttr[]> Attrs;
  int Capacity = 0;
};

// Paragraph flags.
enum TParFlag : std::uint32_t {
  parPageBreak = 0x1,
  parProtected = 0x2,
  parNeedsReformat = 0x4,
  parSpacingMultiple = 0x8,
  parCellMarked = 0x20,
  parKeep = 0x40,
  parNoWordWrap = 0x100,
  parCellHasPrev = 0x200,
  parCellHasNext = 0x400,
  parInTable = 0x800,
  parOutline = 0x1000,
  parNoParLines = 0x2000,
  parPreformatted = 0x4000,  // read from preformatted HTML: spaces and line breaks are kept
  // A new list starts here: the count of the paragraph's level begins again at 1 instead of going
  // on from an earlier list at that level. New paragraphs made after it do not take it over.
  parNumberRestart = 0x8000,
  parMergeStart = 0x10000,
  parMergeEnd = 0x20000,
  parHidden = 0x40000,
  // The paragraph reads from the right. The page still lays it out from the left; files keep it.
  parRightToLeft = 0x80000,
  parContainsFields = 0x100000,  // set by the paint layer: text fields stand in the paragraph
  parNoCharAttrChange = 0x400000,
};

// A paragraph's shading percentage when fully shaded.
constexpr int kShadingFull = 100;

// Border flag word values.
constexpr std::uint16_t kBorderSet = 1;    // the paragraph has borders
constexpr std::uint16_t kBorderClose = 2;  // the paragraph closes a bordered group
constexpr std::uint16_t kBorderTop = 0x4;
constexpr std::uint16_t kBorderBottom = 0x8;
constexpr std::uint16_t kBorderLeft = 0x10;
constexpr std::uint16_t kBorderRight = 0x20;
constexpr std::uint16_t kBorderAllSides = 0x40;
constexpr std::uint16_t kBorderSides =
    kBorderTop | kBorderBottom | kBorderLeft | kBorderRight | kBorderAllSides;
// Line kinds and extras beside the sides.
constexpr std::uint16_t kBorderDouble = 0x80;  // the sides are drawn twice
constexpr std::uint16_t kBorderDotted = 0x100;
constexpr std::uint16_t kBorderThin = 0x200;  // a hairline, one unit wide
constexpr std::uint16_t kBorderBar = 0x400;
constexpr std::uint16_t kBorderTabLines = 0x4000;  // vertical lines at the tab stops

// The border record's bytes: the width in twips, four side colours (colour-table indexes), then
// the spacing to the text in units of 20 twips.
constexpr int kBorderWidthByte = 0;
constexpr int kBorderColorByte = 1;
constexpr int kBorderColorBytes = 4;
constexpr int kBorderSpaceByte = 5;
constexpr int kBorderSpaceUnit = 20;

// The sides of a border record, in the order of its colour bytes.
enum TBorderSide { bsLeft, bsTop, bsRight, bsBottom };
inline constexpr int kBorderSideCount = 4;

constexpr std::uint8_t BorderSideBit(TBorderSide side) {
  return static_cast<std::uint8_t>(1u << side);
}
inline constexpr std::uint8_t kEveryBorderSide = 0x0F;

// A side's own width and spacing, for a side drawn otherwise than the record's width and spacing
// say (files often give each side its own).
struct TBorderSideMetrics {
  std::uint8_t Width = 0;  // twips
  std::uint8_t Space = 0;  // units of kBorderSpaceUnit

  friend bool operator==(const TBorderSideMetrics&, const TBorderSideMetrics&) = default;
};

struct TParBorder {
  std::uint16_t Flag = 0;
  std::uint8_t Data[6] = {};  // line style, width, side colours, distance: read by layout and writers
  // BorderSideBit(side): that side takes Sides[side] instead of the record's width and spacing.
  std::uint8_t OwnSides = 0;
  TBorderSideMetrics Sides[kBorderSideCount] = {};

  friend bool operator==(const TParBorder&, const TParBorder&) = default;
};
// The flag word and the six data bytes keep the layout the editing layer's records are made of.
static_assert(offsetof(TParBorder, Data) == 2 && offsetof(TParBorder, OwnSides) == 8);

// A side's width and spacing in twips, its own where it has them.
int BorderSideWidth(const TParBorder& border, TBorderSide side);
int BorderSideSpace(const TParBorder& border, TBorderSide side);
// Gives one side its own width and spacing (twips, each kept within its byte, the spacing in whole
// units), which it keeps whatever the record's become; the other sides keep theirs.
void SetBorderSideMetrics(TParBorder& border, TBorderSide side, int width, int space);
// Gives the record and the sides of `sides` (BorderSideBit) the width and spacing; the other sides
// keep what they showed. Only sides that then differ from the record keep values of their own, so a
// border of one width compares equal however it was made.
void SetBorderMetrics(TParBorder& border, int width, int space, std::uint8_t sides = kEveryBorderSide);
// Colour-table index of one side: a byte per side in the extended colour mode, else two sides to a
// byte (left and right, then top and bottom, the first in the low half).
std::uint8_t BorderSideColor(const TParBorder& border, TBorderSide side, bool extendedColors);
// Gives one side the colour-table index, the other sides keep theirs; the layout with two sides to a
// byte keeps the index's low half.
void SetBorderSideColor(TParBorder& border, TBorderSide side, std::uint8_t index, bool extendedColors);

// An object a paragraph owns (table cell data, band text, ...); the paragraph frees its chain.
class TParObject {
 public:
  virtual ~TParObject() = default;
  TParObject* Next = nullptr;
};

// A paragraph record owns its lines and objects through raw links, so it is never copied: its
// properties are copied with CopyParagraphProperties.
struct TParagraph {
  TParagraph() = default;
  TParagraph(const TParagraph&) = delete;
  TParagraph& operator=(const TParagraph&) = delete;

  std::int16_t FirstIndent = 0;  // twips
  std::int16_t LeftIndent = 0;
  std::int16_t RightIndent = 0;
  std::int16_t SpaceBefore = 0;
  std::int16_t SpaceAfter = 0;
  std::int16_t LineSpacing = 0;
  std::uint8_t NumberStyle = 0;  // key into the numbering styles, 0 = none
  std::uint8_t NumberLevel = 0;
  std::uint8_t Shading = 0;  // percent, up to kShadingFull
  std::uint8_t ShadingColor = 0;
  TParAlign Align = paralLeft;
  std::uint32_t Style = 0;  // key into the style sheet
  std::uint32_t ParId = 0;
  TTabSet Tabs = 0;  // entries of the header's tab pool
  TParBorder Border;
  std::uint32_t Flags = 0;
  TLine* FirstLine = nullptr;
  TParagraph* Next = nullptr;
  TParagraph* Prev = nullptr;
  std::uint16_t NumberCounter = 0;
  // The number a list counts from where its count begins at this paragraph: its first item, or an
  // item that starts the list again. Copied with the numbering style.
  std::uint16_t NumberStart = 1;
  TParObject* ParObjects = nullptr;
  TAttr EndAttr;  // the paragraph end
  // Index in its chain. Read it through TWPRTFText::ParagraphNumber, which brings stale numbers up
  // to date; the field alone may lag behind structural changes.
  std::int32_t Number = 0;
  std::uint64_t NumberStamp = 0;  // when Number was set, for TParagraphNumbering
};
using PTParagraph = TParagraph*;

// The largest number a list can be told to start at; its items count on from it.
constexpr std::uint16_t kMaxNumberStart = 32767;

// Which properties CopyParagraphProperties copies. Links, lines, objects and the paragraph number
// are never copied: they belong to the record's place in its chain.
enum TParCopyMask : std::uint32_t {
  pcIndents = 0x1,  // first, left and right indent
  pcSpacing = 0x2,  // space before and after, line spacing
  pcTabs = 0x4,
  pcShading = 0x8,  // shading and its colour
  pcAlign = 0x10,
  pcNumberStyle = 0x20,
  pcNumberLevel = 0x40,
  pcNumberCounter = 0x80,
  pcStyle = 0x100,
  pcParId = 0x200,
  pcFlags = 0x400,
  pcBorder = 0x800,
  pcEndAttr = 0x1000,
  pcAll = 0x1FFF,
};
// Inline: readers copy a paragraph's properties at every group of a file, and with a constant mask
// the copy is a few moves.
inline void CopyParagraphProperties(TParagraph& to, const TParagraph& from, std::uint32_t mask) {
  if (mask & pcIndents) {
    to.FirstIndent = from.FirstIndent;
    to.LeftIndent = from.LeftIndent;
    to.RightIndent = from.RightIndent;
  }
  if (mask & pcSpacing) {
    to.SpaceBefore = from.SpaceBefore;
    to.SpaceAfter = from.SpaceAfter;
    to.LineSpacing = from.LineSpacing;
  }
  if (mask & pcTabs) to.Tabs = from.Tabs;
  if (mask & pcShading) {
    to.Shading = from.Shading;
    to.ShadingColor = from.ShadingColor;
  }
  if (mask & pcAlign) to.Align = from.Align;
  if (mask & pcNumberStyle) {
    to.NumberStyle = from.NumberStyle;
    to.NumberStart = from.NumberStart;
  }
  if (mask & pcNumberLevel) to.NumberLevel = from.NumberLevel;
  if (mask & pcNumberCounter) to.NumberCounter = from.NumberCounter;
  if (mask & pcStyle) to.Style = from.Style;
  if (mask & pcParId) to.ParId = from.ParId;
  if (mask & pcFlags) to.Flags = from.Flags;
  if (mask & pcBorder) to.Border = from.Border;
  if (mask & pcEndAttr) to.EndAttr = from.EndAttr;
}

// Deletes a line chain with its buffers.
void FreeLineChain(TLine* first);
// Frees the objects a paragraph owns.
void FreeParObjectChain(TParagraph* par);

// A paragraph's properties held outside any chain, as a character reader hands them on: it frees
// the objects (a cell's data) it was given.
struct TParagraphRecord : TParagraph {
  TParagraphRecord() = default;
  ~TParagraphRecord() { FreeParObjectChain(this); }
  TParagraphRecord(const TParagraphRecord&) = delete;
  TParagraphRecord& operator=(const TParagraphRecord&) = delete;
};

// The last line of a paragraph; null for null.
TLine* LastLine(const TParagraph* par);
// Sum of the line lengths; 0 for null.
int ParagraphLength(const TParagraph* par);
// True when every line is empty.
bool ParagraphIsEmpty(const TParagraph* par);
// True when `line` is one of the paragraph's lines.
bool LineInParagraph(const TParagraph* par, const TLine* line);
// True for a line that begins a page: the layout marked it, or it is the first line of a paragraph
// after `first` with a page break (counted once even when both say so).
bool StartsPage(const TParagraph* par, const TLine* line, const TParagraph* first);
