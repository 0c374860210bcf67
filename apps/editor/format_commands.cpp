#include "apps/editor/format_commands.h"

#include <algorithm>
#include <charconv>

namespace FormatCommands {
namespace {

// The facade's writes gather while one is held and apply together when it goes.
class TFacadeUpdate {
 public:
  explicit TFacadeUpdate(TWPSetModeControl& facade) : Facade_(facade) { Facade_.BeginUpdate(); }
  ~TFacadeUpdate() { Facade_.EndUpdate(); }
  TFacadeUpdate(const TFacadeUpdate&) = delete;
  TFacadeUpdate& operator=(const TFacadeUpdate&) = delete;

 private:
  TWPSetModeControl& Facade_;
};

void MarkModified(TFormatTarget& page) {
  if (!page.ReadOnly && page.SetModified) page.SetModified();
}

void MarkModifiedWithSelection(TFormatTarget& page) {
  if (page.HasSelection) MarkModified(page);
}

}  // namespace

void ToggleStyle(TFormatTarget& page, WrtStyle bit, bool down) {
  if (down) {
    page.Facade.IncludeStyle(bit);
  } else {
    page.Facade.ExcludeStyle(bit);
  }
  MarkModifiedWithSelection(page);
}

void SetAlignment(TFormatTarget& page, int alignment) {
  page.Facade.SetAlignment(static_cast<TParAlign>(std::clamp(alignment, 0, 3)));
  MarkModified(page);
}

void SetFontName(TFormatTarget& page, const std::string& name) {
  if (name.empty()) return;
  page.Facade.SetFontName(name);
  MarkModifiedWithSelection(page);
}

int FontSizeOf(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size())
    return FallbackFontSize;
  // A number too large to read is still a size above the largest.
  if (error == std::errc::result_out_of_range) return text.front() == '-' ? MinFontSize : MaxFontSize;
  return static_cast<int>(std::clamp<long>(value, MinFontSize, MaxFontSize));
}

std::string SetFontSize(TFormatTarget& page, const std::string& text) {
  if (text.empty()) return text;
  const int size = FontSizeOf(text);
  page.Facade.SetSize(size);
  MarkModifiedWithSelection(page);
  return std::to_string(size);
}

void StepFontSize(TFormatTarget& page, int step) {
  const int size = page.Facade.Size();
  if ((step > 0 && size >= MaxFontSize) || (step < 0 && size <= MinFontSize)) return;
  page.Facade.SetSize(std::clamp(size + step, MinFontSize, MaxFontSize));
  MarkModified(page);
}

void SetBullets(TFormatTarget& page, bool down) {
  page.Facade.SetOutlineStyle(down ? wp_bullet : wp_none);
  MarkModified(page);
}

void SetNumbering(TFormatTarget& page, bool down) {
  page.Facade.SetOutlineStyle(down ? wp_1 : wp_none);
  MarkModified(page);
}

void Indent(TFormatTarget& page) {
  page.Facade.SetIndentLeft(page.Facade.IndentLeft() + IndentStep);
  MarkModified(page);
}

void Undent(TFormatTarget& page) {
  const int left = page.Facade.IndentLeft();
  page.Facade.SetIndentLeft(left < IndentStep ? 0 : left - IndentStep);
  MarkModified(page);
}

void ApplyFormatStyle(TFormatTarget& page, int tag) {
  if (tag < 0 || tag > FormatStyleCount) return;
  TWPSetModeControl& facade = page.Facade;
  const TFacadeUpdate update(facade);
  if (tag == 1) {
    facade.IncludeStyle(afsBold);
  } else {
    facade.ExcludeStyle(afsBold);
  }
  const bool indented = tag >= 2;
  facade.SetIndentLeft(indented ? StyleIndentStep * (tag - 1) : 0);
  facade.SetIndentRight(indented ? StyleIndentStep * tag : 0);
  facade.SetIndentFirst(0);
}

void SetFontColor(TFormatTarget& page, TColor color) {
  page.Facade.SetColor(page.Facade.ColorToIndex(color, true));
  MarkModifiedWithSelection(page);
}

void SetHighlightColor(TFormatTarget& page, TColor color) {
  if (!page.HasSelection) return;
  page.Facade.SetBKColor(page.Facade.ColorToIndex(color == 0 ? HighlightBlack : color, true));
  MarkModified(page);
}

void RemoveHighlight(TFormatTarget& page) {
  if (!page.HasSelection) return;
  page.Facade.SetBKColor(0);
  MarkModified(page);
}

}  // namespace FormatCommands
