#include <algorithm>

#include "base/platform_services.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr int kDefaultTabInch = 360;  // twips
constexpr int kDefaultTabCm = 254;
constexpr int kPriorTabSlack = 10;  // twips a prior tab stays left of the position
constexpr std::uint8_t kTabCenter = 2;

bool InSet(TTabSet tabs, int index) {
  return ((tabs >> index) & 1u) != 0;
}

bool EndsDecimalPart(char c, char decimal) {
  return c == decimal || c == ')' || c == ']' || c == '}' || c == '>';
}

}  // namespace

int TWPRTFTextIo::DefaultTabTwips() const {
  const int tab = Header.GetDefaultTabstop();
  if (tab > 0) return tab;
  return Header.UsedUnit == UnitCm ? kDefaultTabCm : kDefaultTabInch;
}

int TWPRTFTextIo::DefaultTabDevice() const {
  return std::max(1, TwipsToX(DefaultTabTwips()));
}

int TWPRTFTextIo::TabStop(TParagraph* par, TLine* line, int x, int charIndex, bool* rightKind) {
  if (line == nullptr || charIndex < 0 || charIndex >= line->Length)
    return TabStopBefore(par, line != nullptr && par != nullptr && line == par->FirstLine, false, x, {},
                         nullptr, rightKind);
  const std::string_view text(line->Text.get(), line->Length);
  const bool earlierTab =
      text.substr(0, static_cast<std::size_t>(charIndex)).find('\t') != std::string_view::npos;
  return TabStopBefore(par, par != nullptr && line == par->FirstLine, earlierTab, x,
                       text.substr(static_cast<std::size_t>(charIndex) + 1),
                       line->Attrs ? line->Attrs.get() + charIndex + 1 : nullptr, rightKind);
}

int TWPRTFTextIo::TabStopBefore(TParagraph* par, bool firstLine, bool earlierTab, int x,
                                std::string_view after, const TAttr* afterAttrs, bool* rightKind) {
  if (rightKind != nullptr) *rightKind = false;
  if (par != nullptr && firstLine && par->FirstIndent < 0) {
    const int hanging = IndentLeft(par, false);
    if (hanging > x && !earlierTab) return hanging;
  }
  const TTabSet tabs = par != nullptr ? par->Tabs : 0;
  for (std::uint8_t index : Header.TabOrder()) {
    const TTabEntry& tab = Header.Tab(index);
    if (tab.Position <= 0 || !InSet(tabs, index)) continue;
    const int stop = TwipsToX(tab.Position);
    if (stop <= x) continue;
    if (tab.Kind == kTabLeft) return stop;
    // The text after the tab up to the next tab (or the decimal character) ends at the stop.
    const char decimal = Header.DecimalTabChar != 0 ? Header.DecimalTabChar : SystemLocale().DecimalSeparator;
    int width = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
      const char c = after[i];
      if (c == '\t' || c == '\n') break;
      if (tab.Kind == kTabDecimal && EndsDecimalPart(c, decimal)) break;
      width += afterAttrs ? afterAttrs[i].Width : CurrentFontEntry().Widths[static_cast<unsigned char>(c)];
    }
    RightTabUsed = true;
    if (rightKind != nullptr) *rightKind = true;
    return std::max(x, tab.Kind == kTabCenter ? stop - width / 2 : stop - width);
  }
  const int step = DefaultTabDevice();
  return (x / step + 1) * step;
}

int TWPRTFTextIo::NextTabPosition(int x, TTabSet tabs) const {
  for (std::uint8_t index : Header.TabOrder()) {
    const TTabEntry& tab = Header.Tab(index);
    if (tab.Position > x && InSet(tabs, index)) return tab.Position;
  }
  const int step = DefaultTabTwips();
  const int next = (x / step + 1) * step;
  return next > Header.LayoutTextWidth() ? x : next;
}

int TWPRTFTextIo::PriorTabPosition(int x, TTabSet tabs) const {
  int prior = -1;
  int firstStop = -1;
  for (std::uint8_t index : Header.TabOrder()) {
    const TTabEntry& tab = Header.Tab(index);
    if (tab.Position <= 0 || !InSet(tabs, index)) continue;
    if (firstStop < 0) firstStop = tab.Position;
    if (tab.Position < x) prior = tab.Position;
  }
  if (prior >= 0) return prior;
  const int step = DefaultTabTwips();
  // With stops in the set the first of them is the first tab place: the default grid only goes on
  // after the stops, as the tab layout takes them.
  const int first = firstStop > 0 ? firstStop : step;
  if (first >= x) return -1;
  return std::max(0, (x - kPriorTabSlack) / step * step);
}
