#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/code_page_tables.h"
#include "base/persistent.h"
#include "richtext/model/twips.h"
#include "richtext/model/wp_types.h"

// A set of tab-pool entries: bit i stands for entry i (16-bit word i / 16, bit i % 16 in the stored
// four-word form).
using TTabSet = std::uint64_t;

constexpr int kFontSlots = 100;
constexpr int kUsableFontSlots = 99;  // slot 99 is never handed out
constexpr int kColorEntries = 256;
constexpr int kStandardColors = 16;  // the palette of the 16-colour mode, whose indexes are nibbles
constexpr int kTabPoolSize = 64;
constexpr int kMinHeaderMargin = 254;  // header and footer never sit closer than this to the edge

// Tab kinds: 0 left, 1 right, 2 centre, 3 decimal; 4 matches any kind when searching and stands for
// the default kind when adding.
constexpr std::uint8_t kTabLeft = 0;
constexpr std::uint8_t kTabDecimal = 3;
constexpr std::uint8_t kTabAnyKind = 4;

struct TFontEntry {
  std::string Name;
  std::int32_t PitchAndFamily = 0;  // as in the Windows font description
  std::int32_t Charset = -1;        // -1 = default
};

struct TColorEntry {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  bool Used = false;
};
// A document's colour table as tool bars show it.
using TWPColorTable = std::array<TColorEntry, kColorEntries>;

struct TTabEntry {
  std::int32_t Position = 0;  // twips, 0 = free
  std::int32_t DevPosition = 0;
  std::uint8_t Kind = 0;
};

// The encoding of a plain text file: the active code page's bytes (or UTF-8 after a mark where
// they hold other scripts, as the plain writer decides), UTF-8 with or without its mark, UTF-16
// after its mark, or the character set a web page declared (a Windows single- or double-byte page,
// or an ISO or KOI8 set); and what ends its lines, as the first line end of the file was.
struct TTextEncoding {
  enum class TKind : std::uint8_t { ActivePage, Utf8, Utf8Marked, Utf16LE, Utf16BE, DeclaredPage };
  enum class TLineEnd : std::uint8_t { CrLf, Lf, Cr };
  TKind Kind = TKind::ActivePage;
  int CodePage = 0;                        // the declared Windows page's number
  const THighHalf* DeclaredSet = nullptr;  // the declared set that is no Windows page
  TLineEnd LineEnd = TLineEnd::CrLf;
};

// The page settings of a document in twips with their device-unit copies, the defaults of new pages,
// the font table, the colour table, the pool of 64 tab stops that paragraphs point into, the store
// and load options and the document information.
class TTextHeader : public TPersistent {
 public:
  TTextHeader();

  // Page of a new or cleared document, the colour table and the tab order back to their start
  // state, and the font table too unless header and footer texts that use it are kept.
  void Reset(bool keepFonts = false);
  // Options, fonts, the tab pool and the page (see AssignPage) of another header.
  void Assign(const TPersistent& source) override;
  // Colours, page geometry, margins, default tab and the default page values of another header.
  void AssignPage(const TTextHeader& source);

  // Slot of a font name (case ignored), added to the first empty slot when new. The search stops at
  // the first empty slot. A full table answers slot 0, a font that exists, rather than a slot past
  // the table.
  int AddFontName(std::string_view name);
  // Slot of a font name in a character set (-1 for none): the first slot of that name whose set
  // stands for the same code page, else a new slot. A symbol font's name gives its one slot. -1 when
  // a new slot does not fit, or for no name: the text needs the set, and no other slot has it.
  int AddFont(std::string_view name, std::int32_t charset);
  const TFontEntry& Font(int slot) const { return Fonts_.at(static_cast<std::size_t>(slot)); }
  TFontEntry& Font(int slot) { return Fonts_.at(static_cast<std::size_t>(slot)); }
  // Names and character sets of every slot cleared.
  void ClearFonts();

  // The colour-table entry for a colour: the nearest used entry when it is close enough, else a new
  // entry. False when a new colour does not fit; `index` then stays on the nearest entry. Without
  // `add` the nearest used entry is the answer whatever its distance (a reader told to ignore the
  // file's colour table maps its colours onto the document's own). With `exact` only an equal
  // colour is near enough while a free entry is left: a file's colours come back as they were.
  bool FindOrAddColor(TColor color, bool mode256, int& index, bool add = true, bool exact = false);
  const TColorEntry& ColorEntry(int index) const { return Colors_.at(static_cast<std::size_t>(index)); }
  TColorEntry& ColorEntry(int index) { return Colors_.at(static_cast<std::size_t>(index)); }
  const TWPColorTable& ColorTable() const { return Colors_; }

  // Page as the paper lies in portrait; writing the size makes the paper custom.
  int GetPageWidth() const { return Landscape_ ? LayoutHeight_ : LayoutWidth_; }
  int GetPageHeight() const { return Landscape_ ? LayoutWidth_ : LayoutHeight_; }
  void SetPageWidth(int value);
  void SetPageHeight(int value);
  int GetLeftMargin() const { return LeftMargin_; }
  int GetRightMargin() const { return RightMargin_; }
  int GetTopMargin() const { return TopMargin_; }
  int GetBottomMargin() const { return BottomMargin_; }
  void SetLeftMargin(int value);
  void SetRightMargin(int value);
  void SetTopMargin(int value);
  void SetBottomMargin(int value);
  int GetMarginHeader() const { return MarginHeader_; }
  int GetMarginFooter() const { return MarginFooter_; }
  void SetMarginHeader(int value) { MarginHeader_ = value; }
  void SetMarginFooter(int value) { MarginFooter_ = value; }
  bool GetLandscape() const { return Landscape_; }
  void SetLandscape(bool value);
  int GetDefaultTabstop() const { return DefaultTabstop_; }
  void SetDefaultTabstop(int value);
  // The layout page: width and height as the paper lies (exchanged in landscape).
  int LayoutWidth() const { return LayoutWidth_; }
  int LayoutHeight() const { return LayoutHeight_; }
  // The room between the left and right margins as the paper lies: what a table row, a fitted
  // object or a web page's width is measured against.
  int LayoutTextWidth() const;

  // Page sizes by paper-table index; indexes past the table mean custom paper.
  TWPPageSettings PageSize() const { return PageSize_; }
  TWPPageSettings DefaultPageSize() const { return DefaultPageSize_; }
  void SetPageSize(int index);
  void SetDefaultPageSize(int index);

  void BeginUpdate() { UpdateLock_ = true; }
  void EndUpdate();
  // Recomputes the device values and tells the owner, unless an update is running.
  void Changed();
  // The page, its margins and the text's room between them in device pixels.
  void RecalcDeviceValues();
  // The tab stops' positions in device pixels.
  void RecalcTabDeviceValues();

  // Tab pool.
  int RoundTabPosition(int position) const;
  // Index of a used entry with this position and kind (kind 4: any); when there is none and rounding
  // is allowed, `position` becomes its rounded value and is searched again. -1 when none.
  int FindTab(int& position, std::uint8_t kind) const;
  int FindTabInSet(int position, std::uint8_t kind, TTabSet set) const;
  // Index of the tab stop, added when new; -1 when the position is not positive or the pool stays
  // full after the owner collected unused entries. ResultTabs holds the entry's bit, or nothing.
  int AddTabStop(int position, std::uint8_t kind);
  void SortTabs();
  void ClearTabs();
  // Every entry in use, left in ResultTabs; the low 32 bits are returned.
  std::uint32_t GetUsedTabs();
  const TTabEntry& Tab(int index) const { return Tabs_.at(static_cast<std::size_t>(index)); }
  TTabEntry& Tab(int index) { return Tabs_.at(static_cast<std::size_t>(index)); }
  // Entry indexes ordered by position, free entries last.
  const std::array<std::uint8_t, kTabPoolSize>& TabOrder() const { return TabOrder_; }

  // Published properties without logic.
  TStoreOptions StoreOptions = 0;
  THTMLStoreOptions HTMLStoreOptions = 0;
  TLoadOptions LoadOptions = 0;
  // How the plain text file the document was read from was encoded, so that saving it as plain
  // text again writes it the same way.
  TTextEncoding TextEncoding;
  std::string Title;
  std::string Subject;
  std::string Comment;
  // Kept for the programs that fill the document from a database: the code they run first and the
  // databases they use.
  std::string InitCode;
  std::string Databases;
  TWPUnit UsedUnit = UnitCm;
  bool RoundTabs = true;
  int RoundTabsDivForInch = 90;
  int RoundTabsDivForCm = 144;
  char DecimalTabChar = 0;
  bool PrintHeaderFooterInPageMargins = true;
  int DefaultPageWidth = 12240;
  int DefaultPageHeight = 15840;
  int DefaultTopMargin = 1440;
  int DefaultBottomMargin = 1440;
  int DefaultLeftMargin = 1880;
  int DefaultRightMargin = 1880;
  int DefaultMarginHeader = 720;
  int DefaultMarginFooter = 720;
  bool DefaultLandscape = false;

  // Inner state read by the document and the layout.
  std::function<void(int)> OnChange;  // called with 1
  std::function<void()> OnPoolFull;   // frees entries no paragraph uses
  int XPixelsPerInch = 0;             // layout device resolution, set by the paint layer
  int YPixelsPerInch = 0;
  int PageGap = 282;
  bool RichText = false;
  TTabSet ResultTabs = 0;
  std::uint8_t DefaultTabKind = 0;
  bool NoTabRounding = false;  // a reader sets it before adding tab stops it has already rounded

  // Device values, recomputed from the twips.
  int DevPageWidth = 0;
  int DevPageHeight = 0;
  int DevLeftMargin = 0;
  int DevRightMargin = 0;
  int DevTopMargin = 0;
  int DevBottomMargin = 0;
  int DevMarginHeader = 0;
  int DevMarginFooter = 0;
  int DevTextWidth = 0;
  int DevTextHeight = 0;
  int DevDefaultTabstop = 0;

 private:
  int FirstFreeTab() const;
  void ToggleOrientation();
  void ResetColors();
  void ResetTabOrder();
  int DefaultTabstopForUnit() const { return UsedUnit == UnitCm ? 254 : 360; }

  bool UpdateLock_ = false;
  TWPColorTable Colors_{};
  std::array<TFontEntry, kFontSlots> Fonts_{};
  std::array<TTabEntry, kTabPoolSize> Tabs_{};
  std::array<std::uint8_t, kTabPoolSize> TabOrder_{};
  int LayoutWidth_ = 0;
  int LayoutHeight_ = 0;
  int LeftMargin_ = 0;
  int RightMargin_ = 0;
  int TopMargin_ = 0;
  int BottomMargin_ = 0;
  int DefaultTabstop_ = 0;
  int MarginHeader_ = 0;
  int MarginFooter_ = 0;
  bool Landscape_ = false;
  TWPPageSettings DefaultPageSize_ = wp_Custom;
  TWPPageSettings PageSize_ = wp_Custom;
};
