#include "richtext/formats/bullet_glyphs.h"

#include <algorithm>
#include <array>

namespace {

// Sorted. The private-use ones are the symbol fonts' own codes moved to U+F000 and above.
constexpr std::array<char32_t, 24> kBulletGlyphs = {
    0x2023, 0x2043, 0x2219, 0x25A0, 0x25A1, 0x25AA, 0x25AB, 0x25C6, 0x25CB, 0x25CF, 0x25E6, 0x2713,
    0x2714, 0x2756, 0x27A2, 0xF06C, 0xF06E, 0xF06F, 0xF071, 0xF075, 0xF076, 0xF0A7, 0xF0B7, 0xF0D8,
};

}  // namespace

bool IsBulletGlyph(char32_t codePoint) {
  return std::binary_search(kBulletGlyphs.begin(), kBulletGlyphs.end(), codePoint);
}
