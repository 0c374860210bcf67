#include "richtext/editing/paragraph_changes.h"

#include <algorithm>
#include <limits>

#include "richtext/model/paragraph.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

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
                   int spacing, bool extendedColorMode, std::uint8_t sides) {
  par.Border.Flag = flags;
  if (sides != 0) SetBorderMetrics(par.Border, width, spacing, sides);
  // The colours come left, right, top, bottom.
  constexpr std::array<TBorderSide, 4> kSides = {bsLeft, bsRight, bsTop, bsBottom};
  for (std::size_t i = 0; i < kSides.size(); ++i)
    SetBorderSideColor(par.Border, kSides[i], static_cast<std::uint8_t>(colors[i]), extendedColorMode);
}

void UpdateHasBorders(TParagraph& par) {
  if (par.Border.Flag & kBorderSides)
    par.Border.Flag |= kBorderSet;
  else
    par.Border.Flag &= static_cast<std::uint16_t>(~kBorderSet);
}
