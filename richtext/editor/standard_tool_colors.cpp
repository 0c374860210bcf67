#include "richtext/editor/standard_tool_colors.h"

namespace {

constexpr std::array<std::uint32_t, 16> kStandardRgb = {
    0x000000, 0xFF0000, 0x008000, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x800080, 0x800000,
    0x00FF00, 0x00FFFF, 0x008080, 0x000080, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000};

TWPColorTable MakeStandardColors() {
  TWPColorTable table{};
  for (std::size_t i = 0; i < kStandardRgb.size(); ++i) {
    const std::uint32_t rgb = kStandardRgb[i];
    table[i] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                static_cast<std::uint8_t>(rgb & 0xFF), true};
  }
  return table;
}

}  // namespace

const TWPColorTable& StandardToolColors() {
  static const TWPColorTable table = MakeStandardColors();
  return table;
}
