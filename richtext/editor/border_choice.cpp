#include "richtext/editor/border_choice.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

constexpr int kLargestSmallIndex = 15;
constexpr int kLargestIndex = 255;

}  // namespace

TBorderChoice ReadBorderChoice(const TParBorder& border, bool extendedColors) {
  TBorderChoice choice;
  if (!(border.Flag & kBorderSet)) return choice;
  const std::uint16_t flags = border.Flag;
  choice.Top = (flags & kBorderTop) != 0;
  choice.Left = (flags & kBorderLeft) != 0;
  choice.Right = (flags & kBorderRight) != 0;
  choice.Bottom = (flags & kBorderBottom) != 0;
  choice.Box = (flags & kBorderAllSides) != 0;
  choice.Double = (flags & kBorderDouble) != 0;
  choice.Dotted = (flags & kBorderDotted) != 0;
  // One width and one distance stand for the sides: those of the first side drawn.
  TBorderSide shown = bsTop;
  for (const auto& [on, side] : {std::pair{choice.Top, bsTop}, std::pair{choice.Left, bsLeft},
                                 std::pair{choice.Bottom, bsBottom}, std::pair{choice.Right, bsRight}})
    if (on) {
      shown = side;
      break;
    }
  choice.Width = BorderSideWidth(border, shown);
  choice.Distance = BorderSideSpace(border, shown);
  for (std::size_t i = 0; const TBorderSide side : {bsLeft, bsRight, bsTop, bsBottom})
    choice.Colors[i++] = BorderSideColor(border, side, extendedColors);
  return choice;
}

std::uint8_t SidesTakingWidth(const TBorderChoice& shown, const TBorderChoice& chosen) {
  if (chosen.Box && !shown.Box) return kEveryBorderSide;
  std::uint8_t switched = 0;
  for (const auto& [was, is, side] :
       {std::tuple{shown.Top, chosen.Top, bsTop}, std::tuple{shown.Left, chosen.Left, bsLeft},
        std::tuple{shown.Bottom, chosen.Bottom, bsBottom}, std::tuple{shown.Right, chosen.Right, bsRight}})
    if (is && !was) switched |= BorderSideBit(side);
  if (switched != 0) return switched;
  return chosen.Width != shown.Width || chosen.Distance != shown.Distance ? kEveryBorderSide : 0;
}

std::uint16_t BorderFlagsOf(const TBorderChoice& choice) {
  std::uint16_t flags = 0;
  const auto add = [&flags](bool on, std::uint16_t bit) {
    if (on) flags |= bit;
  };
  add(choice.Top, kBorderTop);
  add(choice.Left, kBorderLeft);
  add(choice.Bottom, kBorderBottom);
  add(choice.Right, kBorderRight);
  add(choice.Double, kBorderDouble);
  add(choice.Dotted, kBorderDotted);
  add(choice.Box, kBorderAllSides);
  return flags;
}

TBorderChoice Storable(TBorderChoice choice, bool extendedColors) {
  choice.Width = std::clamp(choice.Width, 0, choice.Dotted ? kMaxDottedWidth : kMaxBorderWidth);
  choice.Distance = std::clamp(choice.Distance, 0, kMaxBorderDistance) / kBorderSpaceUnit * kBorderSpaceUnit;
  const int largest = extendedColors ? kLargestIndex : kLargestSmallIndex;
  for (int& color : choice.Colors) color = std::clamp(color, 0, largest);
  return choice;
}
