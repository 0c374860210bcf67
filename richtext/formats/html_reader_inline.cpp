// Fonts, colours, links, anchors and character entities of the HTML reader.
#include <algorithm>
#include <array>

#include "base/ansi_string.h"
#include "base/color.h"
#include "richtext/formats/html_reader.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr std::size_t kMaxEntityLength = 20;
constexpr std::uint8_t kTextColorBits = 0x0F;

// The bytes an entity's name or number is made of.
bool IsEntityByte(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

struct TNamedColor {
  std::string_view Name;
  std::uint8_t Red, Green, Blue;
};

constexpr std::array<TNamedColor, 16> kColorNames = {{
    {"black", 0, 0, 0},
    {"maroon", 128, 0, 0},
    {"green", 0, 128, 0},
    {"olive", 128, 128, 0},
    {"navy", 0, 0, 128},
    {"purple", 128, 0, 128},
    {"teal", 0, 128, 128},
    {"silver", 192, 192, 192},
    {"gray", 128, 128, 128},
    {"red", 255, 0, 0},
    {"lime", 0, 255, 0},
    {"yellow", 255, 255, 0},
    {"blue", 0, 0, 255},
    {"fuchsia", 255, 0, 255},
    {"aqua", 0, 255, 255},
    // White is kept one step off pure white, which the colour table reserves for the paper.
    {"white", 254, 254, 254},
}};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

int HexPair(std::string_view digits, std::size_t at) {
  const int high = at < digits.size() ? HexValue(digits[at]) : 0;
  const int low = at + 1 < digits.size() ? HexValue(digits[at + 1]) : 0;
  return high * 16 + low;
}

// A link target or anchor name without what surrounds it in sloppy pages: leading blanks, quotes and
// "=", and a trailing quote.
std::string TrimLinkValue(std::string_view value) {
  while (!value.empty() &&
         (static_cast<std::uint8_t>(value.front()) <= ' ' || value.front() == '"' || value.front() == '='))
    value.remove_prefix(1);
  if (!value.empty() && value.back() == '"') value.remove_suffix(1);
  return std::string(value);
}

}  // namespace

std::optional<TColor> TWPHTMLReader::ColorValue(std::string_view value) {
  if (value.starts_with('#')) return RGBColor(HexPair(value, 1), HexPair(value, 3), HexPair(value, 5));
  for (const TNamedColor& named : kColorNames)
    if (SameText(value, named.Name)) return RGBColor(named.Red, named.Green, named.Blue);
  return std::nullopt;
}

int TWPHTMLReader::ColorIndex(std::string_view value, int& last) {
  last = ColorValue(value).value_or(last);
  int index = 0;
  if (!Header->FindOrAddColor(last, RtfText->ExtendedColorMode, index) && index < 0) index = 0;
  return std::max(index, 0);
}

void TWPHTMLReader::FontAttributes(TAttr& attr) {
  int last = clBlack;
  // A FACE without a name names no font: a font without a name is a free place of the font table.
  if (const char* face = GetAttribute("FACE"); face != nullptr && *face != 0) {
    const std::string_view name(face);
    attr.Font =
        static_cast<std::uint8_t>(Header->AddFontName(SameText(name, "courier") ? "Courier New" : name));
  }
  if (const char* color = GetAttribute("COLOR")) SetTextColor(attr, ColorIndex(color, last));
  if (const char* background = GetAttribute("BGCOLOR"))
    SetBackgroundColor(attr, ColorIndex(background, last));
  if (const char* size = GetAttribute("SIZE")) {
    const std::string_view value(size);
    const std::string_view trimmed = TrimLeft(value);
    int htmlSize = 0;
    if (trimmed.starts_with('+'))
      htmlSize = BaseSizeIndex_ + AttributeNumber(trimmed.substr(1), kHtmlSizeCount);
    else if (trimmed.starts_with('-'))
      htmlSize = BaseSizeIndex_ - AttributeNumber(trimmed.substr(1), kHtmlSizeCount);
    else
      htmlSize = AttributeNumber(value, kHtmlSizeCount);
    if (trimmed.empty()) htmlSize = 1;
    attr.Size = static_cast<std::uint8_t>(PointsOfHtmlSize(htmlSize));
  }
}

void TWPHTMLReader::SetTextColor(TAttr& attr, int index) const {
  if (RtfText->ExtendedColorMode)
    attr.Color = static_cast<std::uint8_t>(index);
  else
    attr.Color = static_cast<std::uint8_t>((attr.Color & ~kTextColorBits) | (index & kTextColorBits));
}

void TWPHTMLReader::SetBackgroundColor(TAttr& attr, int index) const {
  if (RtfText->ExtendedColorMode)
    attr.BGColor = static_cast<std::uint8_t>(index);
  else
    attr.Color = static_cast<std::uint8_t>((attr.Color & kTextColorBits) | (index & kTextColorBits) << 4);
}

void TWPHTMLReader::LinkTag(bool closing) {
  // A blank before the anchor belongs to the text around it.
  FlushSpaces();
  if (closing) {
    if (CurrentAttr.Style & afsHyperLink) {
      CurrentAttr.Style &= ~afsHyperLink;
      if (!InHead_ && Collector_ == nullptr && !LinkTarget_.empty()) {
        TAttr hidden = CurrentAttr;
        hidden.Style |= afsHidden;
        for (char c : LinkTarget_) StoreChar(static_cast<std::uint8_t>(c), hidden);
      }
    }
    if (CurrentAttr.Style & afsBookmark) {
      CurrentAttr.Style &= ~afsBookmark;
      CurrentAttr.Tag = 0;
    }
    LinkOpen_ = false;
    LinkTarget_.clear();
    return;
  }
  LinkOpen_ = true;
  LinkTarget_.clear();
  if (const char* href = GetAttribute("HREF")) {
    LinkTarget_ = TrimLinkValue(href);
    CurrentAttr.Style |= afsHyperLink;
  }
  if (const char* name = GetAttribute("NAME")) {
    const std::string bookmark = TrimLinkValue(name);
    TStringList& names = RtfText->BookmarkNames;
    int index = names.IndexOf(bookmark);
    if (index < 0) index = names.Add(bookmark);
    CurrentAttr.Style |= afsBookmark;
    CurrentAttr.Tag = static_cast<std::uint16_t>(std::min(index, 0xFFFF));
  }
}

void TWPHTMLReader::ReadEntity() {
  std::string body;
  int c = ReadByte();
  for (; IsEntityByte(c) && body.size() < kMaxEntityLength; c = ReadByte()) body += static_cast<char>(c);
  const bool closed = c == ';';
  if (c >= 0 && !closed) UnreadByte();
  AtLineStart_ = false;
  if (const std::int64_t decoded = body.empty() ? -1 : HtmlEntityCodePoint(body); decoded >= 0) {
    if (decoded >= ' ' || decoded == '\t') AddTextCodePoint(static_cast<char32_t>(decoded));
    return;
  }
  // The field's code ends with the ";" even where the page left it out, so that writing it back cannot
  // join it to the letters after it.
  if (HTMLCommentMode == shcField && !body.empty() && !body.starts_with('#')) {
    PlaceTagField("&" + body + ";", "&" + body + ";", false, false);
    return;
  }
  // An "&" that starts no entity the reader knows is text, as a browser shows it ("AT&T", "R&D;").
  AddChar('&');
  for (char letter : body) AddChar(static_cast<std::uint8_t>(letter));
  if (closed) AddChar(';');
}
