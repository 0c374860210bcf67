#include "richtext/model/paragraph.h"

#include <algorithm>
#include <utility>

std::uint8_t BorderSideColor(const TParBorder& border, TBorderSide side, bool extendedColors) {
  if (extendedColors) return border.Data[kBorderColorByte + side];
  const std::uint8_t pair = border.Data[kBorderColorByte + (side == bsTop || side == bsBottom ? 1 : 0)];
  return side == bsRight || side == bsBottom ? pair >> 4 : pair & 0x0F;
}

void SetBorderSideColor(TParBorder& border, TBorderSide side, std::uint8_t index, bool extendedColors) {
  if (extendedColors) {
    border.Data[kBorderColorByte + side] = index;
    return;
  }
  std::uint8_t& pair = border.Data[kBorderColorByte + (side == bsTop || side == bsBottom ? 1 : 0)];
  const bool highHalf = side == bsRight || side == bsBottom;
  pair = highHalf ? static_cast<std::uint8_t>((pair & 0x0F) | (index & 0x0F) << 4)
                  : static_cast<std::uint8_t>((pair & 0xF0) | (index & 0x0F));
}

namespace {

std::uint8_t WidthByte(int twips) {
  return static_cast<std::uint8_t>(std::clamp(twips, 0, 255));
}

std::uint8_t SpaceByte(int twips) {
  return static_cast<std::uint8_t>(std::clamp(twips / kBorderSpaceUnit, 0, 255));
}

TBorderSideMetrics RecordMetrics(const TParBorder& border) {
  return {border.Data[kBorderWidthByte], border.Data[kBorderSpaceByte]};
}

TBorderSideMetrics SideMetrics(const TParBorder& border, TBorderSide side) {
  return (border.OwnSides & BorderSideBit(side)) ? border.Sides[side] : RecordMetrics(border);
}

}  // namespace

int BorderSideWidth(const TParBorder& border, TBorderSide side) {
  return SideMetrics(border, side).Width;
}

int BorderSideSpace(const TParBorder& border, TBorderSide side) {
  return SideMetrics(border, side).Space * kBorderSpaceUnit;
}

void SetBorderSideMetrics(TParBorder& border, TBorderSide side, int width, int space) {
  border.OwnSides |= BorderSideBit(side);
  border.Sides[side] = {WidthByte(width), SpaceByte(space)};
}

void SetBorderMetrics(TParBorder& border, int width, int space, std::uint8_t sides) {
  const TParBorder before = border;
  border.Data[kBorderWidthByte] = WidthByte(width);
  border.Data[kBorderSpaceByte] = SpaceByte(space);
  const TBorderSideMetrics record = RecordMetrics(border);
  border.OwnSides = 0;
  for (const TBorderSide side : {bsLeft, bsTop, bsRight, bsBottom}) {
    const TBorderSideMetrics kept = SideMetrics(before, side);
    border.Sides[side] = {};
    if (!(sides & BorderSideBit(side)) && kept != record) {
      border.OwnSides |= BorderSideBit(side);
      border.Sides[side] = kept;
    }
  }
}

TLine* LastLine(const TParagraph* par) {
  if (par == nullptr) return nullptr;
  TLine* line = par->FirstLine;
  while (line != nullptr && line->Next != nullptr) line = line->Next;
  return line;
}

int ParagraphLength(const TParagraph* par) {
  int length = 0;
  if (par != nullptr)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) length += line->Length;
  return length;
}

bool LineInParagraph(const TParagraph* par, const TLine* line) {
  if (par != nullptr)
    for (const TLine* l = par->FirstLine; l != nullptr; l = l->Next)
      if (l == line) return true;
  return false;
}

bool StartsPage(const TParagraph* par, const TLine* line, const TParagraph* first) {
  if (line->Flags & lfPageStart) return true;
  return line == par->FirstLine && par != first && (par->Flags & parPageBreak) != 0;
}

bool ParagraphIsEmpty(const TParagraph* par) {
  if (par != nullptr)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      if (line->Length > 0) return false;
  return true;
}

void FreeLineChain(TLine* first) {
  while (first != nullptr) delete std::exchange(first, first->Next);
}

void FreeParObjectChain(TParagraph* par) {
  while (par->ParObjects != nullptr) delete std::exchange(par->ParObjects, par->ParObjects->Next);
}
