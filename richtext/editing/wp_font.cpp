#include "richtext/editing/wp_font.h"

#include <array>
#include <utility>

#include "base/font.h"
#include "richtext/editing/wprtf_text_input.h"

namespace {

// The four styles a font and the text share.
constexpr std::array<std::pair<TFontStyle, WrtStyle>, 4> kSharedStyles = {{
    {fsBold, afsBold},
    {fsItalic, afsItalic},
    {fsUnderline, afsUnderline},
    {fsStrikeOut, afsStrikeOut},
}};

// The colour-table index of a colour, found or added; false when the table has no room.
bool ColorIndex(TWPRTFTextInput& layer, TColor color, int& index) {
  return layer.Header.FindOrAddColor(color, layer.ExtendedColorMode, index);
}

}  // namespace

void TWPFont::SetDefaults() {
  Name_ = kDefaultName;
  Size_ = kDefaultSize;
  Color_ = clNone;
  BKColor_ = clNone;
  Style_ = 0;
}

void TWPFont::SetColor(TColor value) {
  Color_ = value;
  if (Layer == nullptr || value == clNone) return;
  int index = 0;
  if (!ColorIndex(*Layer, value, index) && !ColorIndex(*Layer, clBlack, index)) return;
  TAttr attr = Layer->CurrentAttr;
  attr.Color =
      static_cast<std::uint8_t>(Layer->ExtendedColorMode ? index : (attr.Color & 0xF0) | (index & 0x0F));
  Layer->SetCurrentAttr(attr, TWPRTFTextInput::acColor);
}

void TWPFont::SetBKColor(TColor value) {
  BKColor_ = value;
  int index = 0;
  if (Layer == nullptr || value == clNone || !ColorIndex(*Layer, value, index)) return;
  TAttr attr = Layer->CurrentAttr;
  if (Layer->ExtendedColorMode)
    attr.BGColor = static_cast<std::uint8_t>(index);
  else
    attr.Color = static_cast<std::uint8_t>((attr.Color & 0x0F) | (index & 0x0F) << 4);
  Layer->SetCurrentAttr(attr, TWPRTFTextInput::acBackground);
}

void TWPFont::SetName(const std::string& value) {
  Name_ = value;
  if (Layer == nullptr || value.empty()) return;
  TAttr attr = Layer->CurrentAttr;
  attr.Font = static_cast<std::uint8_t>(Layer->Header.AddFontName(value));
  Layer->SetCurrentAttr(attr, TWPRTFTextInput::acFont);
}

void TWPFont::SetSize(int value) {
  Size_ = value;
  if (Layer == nullptr || value <= 0) return;
  TAttr attr = Layer->CurrentAttr;
  attr.Size = static_cast<std::uint8_t>(std::min(value, 255));
  Layer->SetCurrentAttr(attr, TWPRTFTextInput::acSize);
}

void TWPFont::SetStyle(WrtStyle value) {
  Style_ = value;
  if (Layer == nullptr) return;
  TAttr attr = Layer->CurrentAttr;
  attr.Style = value;
  Layer->SetCurrentAttr(attr, TWPRTFTextInput::acReplaceStyles);
}

TColor TWPFont::Color() const {
  if (Layer != nullptr) {
    const std::uint8_t color = Layer->CurrentAttr.Color;
    Color_ = Layer->GetTableColor(Layer->ExtendedColorMode ? color : color & 0x0F);
  }
  return Color_;
}

TColor TWPFont::BKColor() const {
  if (Layer != nullptr) {
    const TAttr& attr = Layer->CurrentAttr;
    BKColor_ = !UseBKColor                ? clNone
               : Layer->ExtendedColorMode ? Layer->GetTableColor(attr.BGColor)
                                          : Layer->GetTableColor(attr.Color >> 4);
  }
  return BKColor_;
}

const std::string& TWPFont::Name() const {
  if (Layer != nullptr) Name_ = Layer->Header.Font(Layer->CurrentAttr.Font % kFontSlots).Name;
  return Name_;
}

int TWPFont::Size() const {
  if (Layer != nullptr) Size_ = Layer->CurrentAttr.Size;
  return Size_;
}

WrtStyle TWPFont::Style() const {
  if (Layer != nullptr) Style_ = Layer->CurrentAttr.Style;
  return Style_;
}

void TWPFont::Assign(const TPersistent& source) {
  if (const auto* font = dynamic_cast<const TWPFont*>(&source)) {
    font->AssignTo(*this);
    return;
  }
  TPersistent::Assign(source);
}

void TWPFont::AssignTo(TPersistent& dest) const {
  auto* font = dynamic_cast<TWPFont*>(&dest);
  if (font == nullptr) {
    TPersistent::AssignTo(dest);
    return;
  }
  font->SetStyle(Style());
  font->SetSize(Size());
  font->SetName(Name());
  font->SetColor(Color());
  font->SetBKColor(BKColor());
}

void TWPFont::AssignFont(const TFont& font) {
  SetBKColor(clNone);
  SetColor(font.Color());
  SetName(font.Name());
  SetSize(font.Size());
  WrtStyle style = 0;
  for (const auto& [fontStyle, textStyle] : kSharedStyles)
    if (font.Style() & fontStyle) style |= textStyle;
  SetStyle(style);
}

void TWPFont::AssignToFont(TFont& font) const {
  font.SetName(Name());
  font.SetColor(Color());
  font.SetSize(Size());
  TFontStyles style = 0;
  for (const auto& [fontStyle, textStyle] : kSharedStyles)
    if (Style() & textStyle) style |= fontStyle;
  font.SetStyle(style);
}
