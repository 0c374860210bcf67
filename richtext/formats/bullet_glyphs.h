#pragma once

#include <cstdint>

// List markers drawn as bullets that no Windows code page holds: the private-use characters Word
// and LibreOffice give a Symbol or Wingdings bullet (a Symbol bullet is U+F0B7), and the Unicode
// shapes other programs use for the bullets of nested lists. Each is the same kind of mark as the
// code page's own bullet, U+2022, which readers put in its place.
bool IsBulletGlyph(char32_t codePoint);

// The character of Wingdings, the font bullets are drawn in, that has the look of a bullet shape
// (U+25AA "▪" is Wingdings' 0xA7); 0 for the round bullet, the editor's own, and for shapes
// Wingdings has no character of.
std::uint8_t WingdingsBulletOf(char32_t codePoint);
