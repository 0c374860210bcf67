#include "richtext/editor/combo_box_style.h"

#include <array>

#include "richtext/editor/component_text.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/tool_list_numbers.h"
#include "richtext/model/wp_defs.h"

namespace {

namespace C = ToolSelection;

constexpr int kFirstFontSize = 8;
constexpr int kLastFontSize = 72;
constexpr int kColorItems = 16;
constexpr std::array kHtmlFontSizes = {8, 10, 12, 14, 18, 24, 36};

struct TAlignmentText {
  int Id;
  std::string_view English;  // when the program has no text for the id
};
// In the order of the alignment values an editor takes: left, centre, right, justified.
constexpr std::array<TAlignmentText, 4> kAlignmentTexts = {{
    {56560, "Left"},
    {56562, "Centered"},
    {56561, "Right"},
    {56563, "Justified"},
}};

std::string SizeItem(int size) {
  return " " + std::to_string(size);
}

}  // namespace

TComboStyleTraits ComboStyleTraits(TWPComboBoxStyle style) {
  using I = TComboItems;
  using D = TComboDrawing;
  switch (style) {
    case cbsStandard:
      return {I::None, D::List, 0, 0};
    case cbsPrinterFonts:
      return {I::PrinterFonts, D::Font, C::FontName, C::FontName};
    case cbsScreenFonts:
      return {I::ScreenFonts, D::Font, C::FontName, C::FontName};
    case cbsAnyFonts:
      return {I::None, D::List, C::FontName, C::FontName};
    case cbsTrueTypeFonts:
      return {I::TrueTypeFonts, D::Font, C::FontName, C::FontName};
    case cbsFontSize:
    case cbsHtmlFontSize:
      return {I::Fixed, D::Size, C::FontSize, C::FontSize};
    case cbsFontSizeManual:
      return {I::None, D::Size, C::FontSize, C::FontSize};
    case cbsColor:
      return {I::Fixed, D::Color, C::FontColor, C::FontColor};
    case cbsBKColor:
      return {I::Fixed, D::Color, C::BackgroundColor, C::BackgroundColor};
    case cbsParColor:
      return {I::Fixed, D::Color, C::ParColor, C::ParColor};
    case cbsParAlignment:
      return {I::Fixed, D::List, C::ParAlignment, C::ParAlignment};
  }
  return {I::None, D::List, 0, 0};
}

std::vector<std::string> FixedComboItems(TWPComboBoxStyle style) {
  std::vector<std::string> items;
  switch (style) {
    case cbsFontSize:
      for (int size = kFirstFontSize; size <= kLastFontSize; ++size) items.push_back(SizeItem(size));
      break;
    case cbsHtmlFontSize:
      for (const int size : kHtmlFontSizes) items.push_back(SizeItem(size));
      break;
    case cbsColor:
    case cbsBKColor:
    case cbsParColor:
      for (int index = 0; index < kColorItems; ++index) items.push_back(std::to_string(index));
      break;
    case cbsParAlignment:
      for (const TAlignmentText& text : kAlignmentTexts)
        items.push_back(ComponentText(text.Id, text.English));
      break;
    default:
      break;
  }
  return items;
}

int ComboChoiceNumber(TWPComboBoxStyle style, std::string_view text, int itemIndex) {
  if (style == cbsParAlignment) return itemIndex;
  return ListItemNumber(text).value_or(0);
}
