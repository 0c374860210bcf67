#pragma once

#include <array>
#include <cstdint>

#include "richtext/model/paragraph.h"

// What the border dialog shows of a paragraph's border record and what it hands back: the sides,
// the box, double and dotted lines, the line width, the distance to the text and a colour per
// side. The record keeps width and distance in one byte each (the distance in points) and its
// colours in one of two layouts: a byte per side, or with a small colour table two sides to a
// byte (left and right, then top and bottom, the first in the low half).
struct TBorderChoice {
  bool Top = false;
  bool Left = false;
  bool Right = false;
  bool Bottom = false;
  bool Box = false;
  bool Double = false;
  bool Dotted = false;
  int Width = 0;     // twips
  int Distance = 0;  // twips, whole points
  // Colour-table indexes in the order the editing layer takes them: left, right, top, bottom.
  std::array<int, 4> Colors{};

  friend bool operator==(const TBorderChoice&, const TBorderChoice&) = default;
};

// The largest width and distance the record holds, and the widest dotted line.
inline constexpr int kMaxBorderWidth = 255;
inline constexpr int kMaxBorderDistance = 255 * kBorderSpaceUnit;
inline constexpr int kMaxDottedWidth = kBorderSpaceUnit;

// A record without its has-borders flag reads as no border at all.
TBorderChoice ReadBorderChoice(const TParBorder& border, bool extendedColors);

// The sides (BorderSideBit) that take the choice's width and distance when `chosen` replaces
// `shown`: the sides switched on (all four with a box switched on), or, with no side switched on, all
// of them once the width or the distance changed; otherwise none, and every side keeps its own.
std::uint8_t SidesTakingWidth(const TBorderChoice& shown, const TBorderChoice& chosen);

// The flag word for the choice's sides and lines (without the has-borders flag); 0 means the
// paragraph gets no border.
std::uint16_t BorderFlagsOf(const TBorderChoice& choice);

// The choice as the record can hold it: width and distance within their byte, a dotted line at most
// one point wide, colours within the layout's range (0 to 15 with the small table).
TBorderChoice Storable(TBorderChoice choice, bool extendedColors);
