#pragma once

#include <string_view>
#include <vector>

#include "base/win/windows_api.h"

// <usp10.h> after the platform's own declarations.
#include <usp10.h>

// The glyphs the platform's text layout (Uniscribe) makes of a text in the font selected into a
// context, the text read as a paragraph that reads from the right: letters shaped and joined, each
// run placed where it reads.
struct TShapedText {
  std::vector<WORD> Glyphs;  // in the order they stand, from the left
  std::vector<int> Advances;
  std::vector<GOFFSET> Offsets;
  std::vector<int> Cluster;  // per glyph: the first character (stored order) of the cluster it draws
};

// False where the layout fails on the text (the caller then draws it by its characters).
bool ShapeRightToLeft(HDC dc, std::wstring_view text, TShapedText& shaped);
