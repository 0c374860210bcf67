#include "richtext/editor/border_dialog_ctrl.h"

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/set_mode_control.h"

namespace {

constexpr int kSmallPaletteMax = 15;
constexpr int kPaletteMax = 255;

}  // namespace

void TBorderDialogCtrl::Load(const TParagraph& par, bool extendedColors, int shadingColor, int shading) {
  Extended_ = extendedColors;
  Shown_.Borders = ReadBorderChoice(par.Border, extendedColors);
  Shown_.ShadingColor = shadingColor;
  Shown_.Shading = shading != 0 ? shading : kShadingRange.Max;
}

std::optional<TBorderField> TBorderDialogCtrl::FirstInvalid(const TBorderFields& fields,
                                                            bool extendedColors) {
  const TBorderChoice& borders = fields.Borders;
  const TFieldRange colors{0, extendedColors ? kPaletteMax : kSmallPaletteMax};
  if (!TFieldRange{0, borders.Dotted ? kMaxDottedWidth : kMaxBorderWidth}.Holds(borders.Width))
    return bfWidth;
  if (!TFieldRange{0, kMaxBorderDistance}.Holds(borders.Distance)) return bfDistance;
  if (!colors.Holds(fields.ShadingColor)) return bfShadingColor;
  if (!kShadingRange.Holds(fields.Shading)) return bfShading;
  for (int color : borders.Colors)
    if (!colors.Holds(color)) return bfSideColor;
  return std::nullopt;
}

std::optional<TBorderField> TBorderDialogCtrl::Apply(TWPSetModeControl& facade, TWPRTFTextInput& doc,
                                                     TChangeProtocol& protocol, const TBorderFields& fields) {
  if (std::optional<TBorderField> invalid = FirstInvalid(fields, Extended_)) return invalid;
  facade.BeginUpdate();
  if (fields.ShadingColor != Shown_.ShadingColor) facade.SetParColor(fields.ShadingColor);
  if (fields.Shading != Shown_.Shading) facade.SetParShading(fields.Shading);
  facade.EndUpdate();
  if (fields.Borders != Shown_.Borders && protocol.Changing()) {
    const TBorderChoice borders = Storable(fields.Borders, Extended_);
    const std::uint16_t flags = BorderFlagsOf(borders);
    doc.SetParBorders(flags != 0 ? static_cast<std::uint16_t>(flags | kBorderSet) : 0, borders.Width,
                      borders.Colors, borders.Distance, SidesTakingWidth(Shown_.Borders, borders));
    protocol.Change();
  }
  Shown_ = fields;
  return std::nullopt;
}
