#pragma once

// List markers drawn as bullets that no Windows code page holds: the private-use characters Word
// and LibreOffice give a Symbol or Wingdings bullet (a Symbol bullet is U+F0B7), and the Unicode
// shapes other programs use for the bullets of nested lists. Each is the same kind of mark as the
// code page's own bullet, U+2022, which readers put in its place.
bool IsBulletGlyph(char32_t codePoint);
