// Style rules of the HTML reader: alignment and the look of characters as a page's <style> blocks
// and STYLE attributes give them.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "base/ansi_string.h"
#include "richtext/formats/html_reader.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kCssBoldWeight = 600;
constexpr int kCssMaxPoints = 255;
// The size keywords, from xx-small to xx-large, stand for the seven HTML sizes.
constexpr std::array<std::string_view, kHtmlSizeCount> kSizeKeywords = {
    "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"};

int CssNumber(std::string_view text, std::string_view& unit) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{}) return -1;
  std::size_t at = static_cast<std::size_t>(end - text.data());
  // The fraction of "10.5pt" counts for nothing.
  if (at < text.size() && text[at] == '.')
    while (++at < text.size() && text[at] >= '0' && text[at] <= '9') {
    }
  unit = text.substr(at);
  return value;
}

// The point size a font-size value names; 0 for a size relative to the text around it.
int CssPointSize(std::string_view value) {
  for (std::size_t i = 0; i < kSizeKeywords.size(); ++i)
    if (SameText(value, kSizeKeywords[i])) return PointsOfHtmlSize(static_cast<int>(i) + 1);
  std::string_view unit;
  const int number = CssNumber(value, unit);
  if (number <= 0) return 0;
  if (SameText(unit, "pt")) return std::min(number, kCssMaxPoints);
  if (SameText(unit, "px")) return std::clamp(number * 3 / 4, 1, kCssMaxPoints);
  return 0;
}

// "#f00" is "#ff0000".
std::string CssLongColor(std::string_view value) {
  if (value.size() != 4 || value.front() != '#') return std::string(value);
  return {'#', value[1], value[1], value[2], value[2], value[3], value[3]};
}

// The first family of a font-family list, without its quotes.
std::string CssFirstFamily(std::string_view value) {
  value = value.substr(0, value.find(','));
  while (!value.empty() && (value.front() == '"' || value.front() == '\'' || value.front() == ' '))
    value.remove_prefix(1);
  while (!value.empty() && (value.back() == '"' || value.back() == '\'' || value.back() == ' '))
    value.remove_suffix(1);
  return std::string(value);
}

bool CssHasWord(std::string_view value, std::string_view word) {
  std::string lower(value);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower.find(word) != std::string::npos;
}

void SetCssStyleBit(TAttr& attr, WrtStyle bit, bool on) {
  if (on)
    attr.Style |= bit;
  else
    attr.Style &= ~bit;
}

}  // namespace

std::vector<THtmlDeclaration> TWPHTMLReader::StyleOfTag() const {
  const char* inlineStyle = Scanner_.GetAttribute("STYLE");
  if (StyleSheet_.Empty() && inlineStyle == nullptr) return {};
  const char* classes = Scanner_.GetAttribute("CLASS");
  return StyleSheet_.Declarations(Scanner_.Name(), classes != nullptr ? classes : "",
                                  inlineStyle != nullptr ? inlineStyle : "");
}

bool TWPHTMLReader::StyledAlign(const std::vector<THtmlDeclaration>& style, TParAlign& align) {
  bool found = false;
  for (const THtmlDeclaration& d : style) {
    if (d.Property != "text-align") continue;
    if (SameText(d.Value, "left") || SameText(d.Value, "start")) {
      align = paralLeft;
    } else if (SameText(d.Value, "center")) {
      align = paralCenter;
    } else if (SameText(d.Value, "right") || SameText(d.Value, "end")) {
      align = paralRight;
    } else if (SameText(d.Value, "justify")) {
      align = paralBlock;
    } else {
      continue;
    }
    found = true;
  }
  return found;
}

bool TWPHTMLReader::ApplyCharacterStyle(const std::vector<THtmlDeclaration>& style, TAttr& attr) {
  const TAttr before = attr;
  for (const THtmlDeclaration& d : style) {
    const std::string_view value = d.Value;
    if (d.Property == "font-weight") {
      std::string_view unit;
      const int weight = CssNumber(value, unit);
      SetCssStyleBit(
          attr, afsBold,
          weight >= 0 ? weight >= kCssBoldWeight : SameText(value, "bold") || SameText(value, "bolder"));
    } else if (d.Property == "font-style") {
      SetCssStyleBit(attr, afsItalic, SameText(value, "italic") || SameText(value, "oblique"));
    } else if (d.Property == "text-decoration" || d.Property == "text-decoration-line") {
      SetCssStyleBit(attr, afsUnderline, CssHasWord(value, "underline"));
      SetCssStyleBit(attr, afsStrikeOut, CssHasWord(value, "line-through"));
    } else if (d.Property == "vertical-align") {
      SetCssStyleBit(attr, afsSuper, SameText(value, "super"));
      SetCssStyleBit(attr, afsSub, SameText(value, "sub"));
    } else if (d.Property == "color") {
      int last = 0;
      if (ColorValue(CssLongColor(value))) SetTextColor(attr, ColorIndex(CssLongColor(value), last));
    } else if (d.Property == "background-color") {
      int last = 0;
      if (ColorValue(CssLongColor(value))) SetBackgroundColor(attr, ColorIndex(CssLongColor(value), last));
    } else if (d.Property == "font-family") {
      if (const std::string family = CssFirstFamily(value); !family.empty())
        attr.Font = static_cast<std::uint8_t>(Header->AddFontName(family));
    } else if (d.Property == "font-size") {
      if (const int points = CssPointSize(value); points > 0) attr.Size = static_cast<std::uint8_t>(points);
    }
  }
  return !(attr == before);
}

void TWPHTMLReader::BlockStyle(const THtmlTagEntry& tag) {
  const std::vector<THtmlDeclaration> style = StyleOfTag();
  if (style.empty()) return;
  // As the ALIGN attribute: a paragraph of a cell aligns the cell's.
  if (TParAlign align = CurPar->Align; StyledAlign(style, align)) CurPar->Align = align;
  // A heading puts back the look from before it at its end itself.
  if (tag.SubCode == hscHeading) {
    ApplyCharacterStyle(style, CurrentAttr);
    return;
  }
  const TAttr before = CurrentAttr;
  if (ApplyCharacterStyle(style, CurrentAttr) && !BlockAttrSaved_) {
    BlockAttrSaved_ = true;
    BlockAttr_ = before;
  }
}

void TWPHTMLReader::EndBlockStyle() {
  if (!BlockAttrSaved_) return;
  BlockAttrSaved_ = false;
  CurrentAttr = BlockAttr_;
}
