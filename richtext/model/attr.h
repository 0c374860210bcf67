#pragma once

#include <cstddef>
#include <cstdint>

#include "richtext/model/wp_types.h"

// The attribute of one character slot. Its layout is handed to outside callers by the spell-check
// library, so it is pinned: 16 bytes, no gaps.
struct TAttr {
  std::uint8_t Font = 0;     // index into the header's font table
  std::uint8_t Size = 0;     // points, 0 = not set
  std::uint8_t Color = 0;    // colour-table index of the text
  std::uint8_t BGColor = 0;  // colour-table index of the background
  WrtStyle Style = 0;
  std::int16_t Width = 0;  // cached by the layout layer
  std::int16_t Height = 0;
  std::int16_t Base = 0;
  std::uint16_t Tag = 0;  // object id, name key or bookmark index, by the style bits

  friend bool operator==(const TAttr&, const TAttr&) = default;
};

static_assert(sizeof(TAttr) == 16);
static_assert(offsetof(TAttr, Font) == 0);
static_assert(offsetof(TAttr, Size) == 1);
static_assert(offsetof(TAttr, Color) == 2);
static_assert(offsetof(TAttr, BGColor) == 3);
static_assert(offsetof(TAttr, Style) == 4);
static_assert(offsetof(TAttr, Width) == 8);
static_assert(offsetof(TAttr, Height) == 10);
static_assert(offsetof(TAttr, Base) == 12);
static_assert(offsetof(TAttr, Tag) == 14);

// Moves `count` attribute records between (or within) buffers; overlapping ranges are allowed.
// Nothing happens for a missing buffer or a count that is not positive.
void MoveCharAttrs(TAttr* dest, int destIndex, const TAttr* source, int count, int sourceIndex);
