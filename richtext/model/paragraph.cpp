#include "richtext/model/paragraph.h"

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
