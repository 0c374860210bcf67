#include "richtext/model/text_header.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "base/ansi_string.h"
#include "base/code_page.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/page_def.h"
#include "richtext/model/wp_defs.h"

namespace {

constexpr int kPageSizeModulo = 128;
// A colour within this squared RGB distance of a used entry takes that entry.
constexpr int kColorCloseEnough = 256;
// Free tab entries sort behind every position.
constexpr std::int32_t kFreeTabSortKey = (1 << 24) - 1;

struct TRgb {
  std::uint8_t Red, Green, Blue;
};

// Windows colours are 0x00BBGGRR.
TRgb ToRgb(TColor color) {
  return {static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
          static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

// Black, red, dark green, blue, yellow, fuchsia, purple, maroon, lime, aqua, teal, navy, white,
// silver, gray, black.
constexpr std::array<TColor, kStandardColors> kStandardColorValues = {
    0x000000, 0x0000FF, 0x008000, 0xFF0000, 0x00FFFF, 0xFF00FF, 0x800080, 0x000080,
    0x00FF00, 0xFFFF00, 0x808000, 0x800000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000};

bool IsSymbolFont(std::string_view name) {
  return SameText(name, "wingdings") || SameText(name, "webdings") || SameText(name, "symbol");
}

int SquaredDistance(const TColorEntry& entry, TRgb rgb) {
  int r = entry.Red - rgb.Red;
  int g = entry.Green - rgb.Green;
  int b = entry.Blue - rgb.Blue;
  return r * r + g * g + b * b;
}

}  // namespace

// A new header's font slots are empty already.
TTextHeader::TTextHeader() {
  Reset(true);
}

void TTextHeader::ResetTabOrder() {
  for (int i = 0; i < kTabPoolSize; ++i) TabOrder_[i] = static_cast<std::uint8_t>(i);
}

void TTextHeader::ResetColors() {
  Colors_.fill(TColorEntry{});
  for (int i = 0; i < kStandardColors; ++i) {
    TRgb rgb = ToRgb(kStandardColorValues[i]);
    Colors_[i] = {rgb.Red, rgb.Green, rgb.Blue, true};
  }
}

int TTextHeader::LayoutTextWidth() const {
  // Sizes and margins from a file may each reach the 32-bit limits.
  const std::int64_t width = std::int64_t{LayoutWidth_} - LeftMargin_ - RightMargin_;
  return static_cast<int>(
      std::clamp<std::int64_t>(width, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void TTextHeader::Reset(bool keepFonts) {
  if (!keepFonts)
    for (int i = 1; i < kUsableFontSlots; ++i) Fonts_[i] = TFontEntry{};
  ResetTabOrder();
  DefaultPageWidth = std::max(DefaultPageWidth, DefaultLeftMargin + DefaultRightMargin + 100);
  DefaultPageHeight = std::max(DefaultPageHeight, DefaultTopMargin + DefaultBottomMargin + 100);
  LayoutWidth_ = DefaultPageWidth;
  LayoutHeight_ = DefaultPageHeight;
  LeftMargin_ = DefaultLeftMargin;
  RightMargin_ = DefaultRightMargin;
  TopMargin_ = DefaultTopMargin;
  BottomMargin_ = DefaultBottomMargin;
  MarginHeader_ = DefaultMarginHeader;
  MarginFooter_ = DefaultMarginFooter;
  PageSize_ = DefaultPageSize_;
  Landscape_ = false;
  if (DefaultLandscape) ToggleOrientation();
  RecalcDeviceValues();
  ResetColors();
  if (DefaultTabstop_ == 0) DefaultTabstop_ = DefaultTabstopForUnit();
  DefaultTabKind = kTabLeft;
}

void TTextHeader::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TTextHeader*>(&source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  StoreOptions = other->StoreOptions;
  HTMLStoreOptions = other->HTMLStoreOptions;
  LoadOptions = other->LoadOptions;
  Reset();
  for (int i = 0; i < kUsableFontSlots; ++i)
    if (!other->Fonts_[i].Name.empty()) Fonts_[i] = other->Fonts_[i];
  Tabs_ = other->Tabs_;
  TabOrder_ = other->TabOrder_;
  AssignPage(*other);
}

void TTextHeader::AssignPage(const TTextHeader& source) {
  Colors_ = source.Colors_;
  LayoutWidth_ = source.LayoutWidth_;
  LayoutHeight_ = source.LayoutHeight_;
  LeftMargin_ = source.LeftMargin_;
  RightMargin_ = source.RightMargin_;
  TopMargin_ = source.TopMargin_;
  BottomMargin_ = source.BottomMargin_;
  DefaultTabstop_ = source.DefaultTabstop_;
  MarginHeader_ = source.MarginHeader_;
  MarginFooter_ = source.MarginFooter_;
  Landscape_ = source.Landscape_;
  DefaultPageWidth = source.DefaultPageWidth;
  DefaultPageHeight = source.DefaultPageHeight;
  DefaultTopMargin = source.DefaultTopMargin;
  DefaultBottomMargin = source.DefaultBottomMargin;
  DefaultLeftMargin = source.DefaultLeftMargin;
  DefaultRightMargin = source.DefaultRightMargin;
  DefaultMarginHeader = source.DefaultMarginHeader;
  DefaultMarginFooter = source.DefaultMarginFooter;
  PrintHeaderFooterInPageMargins = source.PrintHeaderFooterInPageMargins;
  DevDefaultTabstop = WPMulDiv(DefaultTabstop_, XPixelsPerInch, kTwipsPerInch);
  Changed();
}

int TTextHeader::AddFontName(std::string_view name) {
  for (int i = 0; i < kUsableFontSlots; ++i) {
    TFontEntry& entry = Fonts_[i];
    if (entry.Name.empty()) {
      entry.Name = std::string(name);
      entry.PitchAndFamily = 0;
      entry.Charset = IsSymbolFont(name) ? kSymbolCharset : -1;
      return i;
    }
    if (AnsiSameText(entry.Name, name)) return i;
  }
  return 0;
}

int TTextHeader::AddFont(std::string_view name, std::int32_t charset) {
  if (name.empty()) return -1;
  if (IsSymbolFont(name)) return AddFontName(name);
  const int page = CodePageOfCharset(charset);
  for (int i = 0; i < kUsableFontSlots; ++i) {
    TFontEntry& entry = Fonts_[i];
    if (entry.Name.empty()) {
      entry.Name = std::string(name);
      entry.PitchAndFamily = 0;
      entry.Charset = charset;
      return i;
    }
    const bool samePage = entry.Charset == charset || (page != 0 && CodePageOfCharset(entry.Charset) == page);
    if (samePage && AnsiSameText(entry.Name, name)) return i;
  }
  return -1;
}

void TTextHeader::ClearFonts() {
  Fonts_.fill(TFontEntry{});
}

bool TTextHeader::FindOrAddColor(TColor color, bool mode256, int& index, bool add, bool exact) {
  index = -1;
  if (color == 0 || color == AutomaticColor) {
    index = 0;
    return true;
  }
  const int candidates = mode256 ? kColorEntries : kStandardColors;
  const TRgb rgb = ToRgb(color);
  int best = std::numeric_limits<int>::max();
  int unused = 0;
  // Entry 0 is the automatic colour, which as a background means none at all: a colour near black
  // is matched with the black of the standard colours instead, so a black highlight stays one.
  for (int i = 1; i < candidates; ++i) {
    bool used = Colors_[i].Used || (mode256 && i < kStandardColors);
    if (!used) {
      ++unused;
      continue;
    }
    int distance = SquaredDistance(Colors_[i], rgb);
    if (distance < best) {
      best = distance;
      index = i;
      if (distance == 0) break;
    }
  }
  if (index >= 0 && (!add || unused == 0 || best <= (exact ? 0 : kColorCloseEnough))) {
    Colors_[index].Used = true;
    return true;
  }
  if (!add) return false;
  for (int i = mode256 ? kStandardColors + 1 : 1; i < candidates; ++i) {
    if (Colors_[i].Used) continue;
    Colors_[i] = {rgb.Red, rgb.Green, rgb.Blue, true};
    index = i;
    return true;
  }
  return false;
}

void TTextHeader::SetPageWidth(int value) {
  (Landscape_ ? LayoutHeight_ : LayoutWidth_) = value;
  PageSize_ = wp_Custom;
  Changed();
}

void TTextHeader::SetPageHeight(int value) {
  (Landscape_ ? LayoutWidth_ : LayoutHeight_) = value;
  PageSize_ = wp_Custom;
  Changed();
}

void TTextHeader::SetLeftMargin(int value) {
  LeftMargin_ = value;
  Changed();
}

void TTextHeader::SetRightMargin(int value) {
  RightMargin_ = value;
  Changed();
}

void TTextHeader::SetTopMargin(int value) {
  TopMargin_ = value;
  Changed();
}

void TTextHeader::SetBottomMargin(int value) {
  BottomMargin_ = value;
  Changed();
}

void TTextHeader::ToggleOrientation() {
  std::swap(LayoutWidth_, LayoutHeight_);
  Landscape_ = !Landscape_;
  RecalcDeviceValues();
}

void TTextHeader::SetLandscape(bool value) {
  if (value == Landscape_) return;
  ToggleOrientation();
  Changed();
}

void TTextHeader::SetDefaultTabstop(int value) {
  DefaultTabstop_ = value;
  DevDefaultTabstop = WPMulDiv(value, XPixelsPerInch, kTwipsPerInch);
  Changed();
}

void TTextHeader::SetPageSize(int index) {
  TWPPageSettings size = PageSizeIndex(index % kPageSizeModulo);
  if (size != wp_Custom) {
    SetPageWidth(PageDefWidthTwips(WPPageDefs[size]));
    SetPageHeight(PageDefHeightTwips(WPPageDefs[size]));
  }
  PageSize_ = size;
}

void TTextHeader::SetDefaultPageSize(int index) {
  TWPPageSettings size = PageSizeIndex(index % kPageSizeModulo);
  if (size != wp_Custom) {
    DefaultPageWidth = PageDefWidthTwips(WPPageDefs[size]);
    DefaultPageHeight = PageDefHeightTwips(WPPageDefs[size]);
  }
  DefaultPageSize_ = size;
}

void TTextHeader::EndUpdate() {
  UpdateLock_ = false;
  Changed();
}

void TTextHeader::Changed() {
  if (UpdateLock_) return;
  RecalcDeviceValues();
  if (OnChange) OnChange(1);
}

void TTextHeader::RecalcDeviceValues() {
  int x = XPixelsPerInch;
  int y = YPixelsPerInch;
  if (Landscape_) std::swap(x, y);
  DevPageWidth = WPMulDiv(LayoutWidth_, x, kTwipsPerInch);
  DevPageHeight = WPMulDiv(LayoutHeight_, y, kTwipsPerInch);
  DevLeftMargin = WPMulDiv(LeftMargin_, x, kTwipsPerInch);
  DevRightMargin = WPMulDiv(RightMargin_, x, kTwipsPerInch);
  DevTopMargin = WPMulDiv(TopMargin_, y, kTwipsPerInch);
  DevBottomMargin = WPMulDiv(BottomMargin_, y, kTwipsPerInch);
  MarginHeader_ = std::max(MarginHeader_, kMinHeaderMargin);
  MarginFooter_ = std::max(MarginFooter_, kMinHeaderMargin);
  DevMarginHeader = WPMulDiv(MarginHeader_, y, kTwipsPerInch);
  DevMarginFooter = WPMulDiv(MarginFooter_, y, kTwipsPerInch);
  // The text fills the pixels between the margins' pixels: converted on its own, its twips could
  // round a pixel apart from them, and only some recalculations would see the difference.
  DevTextWidth = DevPageWidth - DevLeftMargin - DevRightMargin;
  DevTextHeight = DevPageHeight - DevTopMargin - DevBottomMargin;
}

void TTextHeader::RecalcTabDeviceValues() {
  const int x = XPixelsPerInch;
  DevDefaultTabstop = WPMulDiv(DefaultTabstop_, x, kTwipsPerInch);
  for (TTabEntry& tab : Tabs_)
    tab.DevPosition = tab.Position > 0 ? WPMulDiv(tab.Position, x, kTwipsPerInch) : 0;
}

int TTextHeader::RoundTabPosition(int position) const {
  if (!RoundTabs || XPixelsPerInch <= 0) return position;
  const int step = UsedUnit == UnitCm ? RoundTabsDivForCm : RoundTabsDivForInch;
  if (step <= 0) return position;
  const int textWidth = LayoutWidth_ - LeftMargin_ - RightMargin_;
  int t = (position > 4 && position < step) ? step + 1 : position + step / 2;
  int rounded = t - t % step;
  if (std::abs(rounded - textWidth) <= step) rounded = textWidth;
  // A tab at 0 would read as a free pool entry; the smallest tab is one grid step.
  return rounded > 0 ? rounded : step;
}

int TTextHeader::FindTabInSet(int position, std::uint8_t kind, TTabSet set) const {
  // A free entry has position 0, so only positive positions can match.
  if (position <= 0) return -1;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < kTabPoolSize; ++i) {
      const TTabEntry& tab = Tabs_[i];
      if (tab.Position == position && (kind == kTabAnyKind || tab.Kind == kind) && (set >> i & 1u)) return i;
    }
    if (NoTabRounding) break;
    int rounded = RoundTabPosition(position);
    if (rounded == position) break;
    position = rounded;
  }
  return -1;
}

int TTextHeader::FindTab(int& position, std::uint8_t kind) const {
  int found = FindTabInSet(position, kind, ~TTabSet{0});
  if (found >= 0 || NoTabRounding) {
    if (found >= 0) position = Tabs_[found].Position;
    return found;
  }
  position = RoundTabPosition(position);
  return -1;
}

int TTextHeader::FirstFreeTab() const {
  for (int i = 0; i < kTabPoolSize; ++i)
    if (Tabs_[i].Position == 0) return i;
  return -1;
}

int TTextHeader::AddTabStop(int position, std::uint8_t kind) {
  ResultTabs = 0;
  int result = -1;
  if (position > 0) {
    result = FindTab(position, kind);
    if (result < 0) {
      int free = FirstFreeTab();
      if (free < 0 && OnPoolFull) {
        OnPoolFull();
        free = FirstFreeTab();
      }
      if (free >= 0) {
        Tabs_[free] = {position, WPMulDiv(position, XPixelsPerInch, kTwipsPerInch),
                       kind == kTabAnyKind ? DefaultTabKind : kind};
        SortTabs();
        result = free;
      }
    }
    if (result >= 0) ResultTabs = TTabSet{1} << result;
  }
  NoTabRounding = false;
  return result;
}

void TTextHeader::SortTabs() {
  ResetTabOrder();
  auto key = [this](std::uint8_t i) { return Tabs_[i].Position == 0 ? kFreeTabSortKey : Tabs_[i].Position; };
  const auto before = [&](std::uint8_t a, std::uint8_t b) { return key(a) < key(b); };
  // A pool in order already (one without tabs above all) is left as it is: a stable sort takes a
  // buffer of its own for every copy of a header.
  if (std::is_sorted(TabOrder_.begin(), TabOrder_.end(), before)) return;
  // Stable, like the bubble sort the order was always made with, so equal positions keep index order.
  std::stable_sort(TabOrder_.begin(), TabOrder_.end(), before);
}

void TTextHeader::ClearTabs() {
  Tabs_.fill(TTabEntry{});
  ResetTabOrder();
}

std::uint32_t TTextHeader::GetUsedTabs() {
  ResultTabs = 0;
  for (int i = 0; i < kTabPoolSize; ++i)
    if (Tabs_[i].Position != 0) ResultTabs |= TTabSet{1} << i;
  return static_cast<std::uint32_t>(ResultTabs);
}
