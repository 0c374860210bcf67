#include "richtext/formats/bullet_glyphs.h"

#include <algorithm>
#include <array>

namespace {

// Sorted. The private-use ones are the symbol fonts' own codes moved to U+F000 and above.
constexpr std::array<char32_t, 24> kBulletGlyphs = {
    0x2023, 0x2043, 0x2219, 0x25A0, 0x25A1, 0x25AA, 0x25AB, 0x25C6, 0x25CB, 0x25CF, 0x25E6, 0x2713,
    0x2714, 0x2756, 0x27A2, 0xF06C, 0xF06E, 0xF06F, 0xF071, 0xF075, 0xF076, 0xF0A7, 0xF0B7, 0xF0D8,
};

struct TWingdingsShape {
  char32_t CodePoint;
  std::uint8_t Character;
};
// Sorted by code point.
constexpr std::array<TWingdingsShape, 11> kWingdingsShapes = {{
    {0x25A0, 0x6E},  // black square
    {0x25A1, 0x6F},  // white square
    {0x25AA, 0xA7},  // small black square
    {0x25C6, 0x75},  // black diamond
    {0x25CB, 0xA1},  // white circle
    {0x25E6, 0xA1},  // white bullet
    {0x2713, 0xFC},  // check mark
    {0x2714, 0xFC},  // heavy check mark
    {0x2751, 0x71},  // shadowed white square
    {0x2756, 0x76},  // black diamond minus white X
    {0x27A2, 0xD8},  // arrowhead
}};

}  // namespace

bool IsBulletGlyph(char32_t codePoint) {
  return std::binary_search(kBulletGlyphs.begin(), kBulletGlyphs.end(), codePoint);
}

std::uint8_t WingdingsBulletOf(char32_t codePoint) {
  const auto found =
      std::lower_bound(kWingdingsShapes.begin(), kWingdingsShapes.end(), codePoint,
                       [](const TWingdingsShape& shape, char32_t c) { return shape.CodePoint < c; });
  return found != kWingdingsShapes.end() && found->CodePoint == codePoint ? found->Character : 0;
}
