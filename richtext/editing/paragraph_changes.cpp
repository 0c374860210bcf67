#include "richtext/editing/paragraph_changes.h"

#include <algorithm>
#include <limits>

#include "richtext/model/paragraph.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr int kByteMax = 255;

std::int16_t ToField(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(value, std::numeric_limits<std::int16_t>::min(),
                                                         std::numeric_limits<std::int16_t>::max()));
}

void StoreIndent(std::int16_t& field, int value) {
  if (value != kKeepValue && value < kKeepIndentFrom) field = ToField(value);
}

void AddSpacing(std::int16_t& field, int delta) {
  if (delta != kKeepValue) field = ToField(std::max(0LL, static_cast<long long>(field) + delta));
}

void AddLineSpacing(std::int16_t& field, int delta) {
  if (delta == kKeepValue) return;
  const long long sum = static_cast<long long>(field) + delta;
  field = ToField(field < 0 ? std::min(0LL, sum) : std::max(0LL, sum));
}

std::uint8_t ToByte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, kByteMax));
}
std::uint8_t Nibbles(int low, int high) {
  return static_cast<std::uint8_t>((low & 0x0F) | (high & 0x0F) << 4);
}

}  // namespace

void ChangeIndents(TParagraph& par, int first, int left, int right) {
  StoreIndent(par.FirstIndent, first);
  StoreIndent(par.LeftIndent, left);
  StoreIndent(par.RightIndent, right);
}

void ChangeSpacing(TParagraph& par, bool relative, int before, int lineSpacing, int after, bool multiple) {
  if (relative) {
    AddSpacing(par.SpaceBefore, before);
    AddLineSpacing(par.LineSpacing, lineSpacing);
    AddSpacing(par.SpaceAfter, after);
    return;
  }
  if (before != kKeepValue) par.SpaceBefore = ToField(before);
  if (after != kKeepValue) par.SpaceAfter = ToField(after);
  if (lineSpacing != kKeepValue) {
    par.LineSpacing = ToField(lineSpacing);
    if (multiple)
      par.Flags |= parSpacingMultiple;
    else
      par.Flags &= ~static_cast<std::uint32_t>(parSpacingMultiple);
  }
}

void ChangeBorders(TParagraph& par, std::uint16_t flags, int width, const std::array<int, 4>& colors,
                   int spacing, bool extendedColorMode) {
  par.Border.Flag = flags;
  par.Border.Data[kBorderWidthByte] = ToByte(width);
  par.Border.Data[kBorderSpaceByte] = ToByte(spacing / kBorderSpaceUnit);
  std::uint8_t* const color = par.Border.Data + kBorderColorByte;
  if (extendedColorMode) {
    color[0] = static_cast<std::uint8_t>(colors[0]);
    color[1] = static_cast<std::uint8_t>(colors[2]);
    color[2] = static_cast<std::uint8_t>(colors[1]);
    color[3] = static_cast<std::uint8_t>(colors[3]);
  } else {
    color[0] = Nibbles(colors[0], colors[1]);
    color[1] = Nibbles(colors[2], colors[3]);
  }
}

void UpdateHasBorders(TParagraph& par) {
  if (par.Border.Flag & kBorderSides)
    par.Border.Flag |= kBorderSet;
  else
    par.Border.Flag &= static_cast<std::uint16_t>(~kBorderSet);
}
