// The general paragraph-attribute change: a record of values and a mask of those that apply.
#include <algorithm>

#include "richtext/editing/paragraph_targets.h"
#include "richtext/editing/wprtf_text_input.h"

namespace {

constexpr TWPUndoKind kParAttrReported = 4;
constexpr std::uint8_t kFullShading = 100;
constexpr std::uint32_t kRenumberingChanges =
    pacNumberStyle | pacNumberLevel | pacOutlineDeeper | pacOutlineHigher;
// Border flags of the four sides of the border record, in its order.
constexpr std::array<std::uint16_t, 4> kSideFlags = {kBorderLeft, kBorderRight, kBorderTop, kBorderBottom};
// The sides of the border record's entries, in its order.
constexpr std::array<TBorderSide, 4> kSideOfEntry = {bsLeft, bsRight, bsTop, bsBottom};

void CopyFlag(TParagraph& par, const TParagraph& record, std::uint32_t flag) {
  par.Flags = (par.Flags & ~flag) | (record.Flags & flag);
}

void ChangeBorderColors(TParagraph& par, const TBorderRecord& borders, bool extendedColorMode) {
  for (std::size_t i = 0; i < borders.size(); ++i)
    if (borders[i].Given & TBorderEntry::kColorGiven)
      SetBorderSideColor(par.Border, kSideOfEntry[i], static_cast<std::uint8_t>(borders[i].Color),
                         extendedColorMode);
}

void ChangeBorderSides(TParagraph& par, const TBorderRecord& borders) {
  for (std::size_t i = 0; i < borders.size(); ++i) {
    if (!(borders[i].Given & TBorderEntry::kSideGiven)) continue;
    if (borders[i].Side)
      par.Border.Flag |= kSideFlags[i];
    else
      par.Border.Flag &= static_cast<std::uint16_t>(~kSideFlags[i]);
  }
}

}  // namespace

void TWPRTFTextInput::ChangeOutlineLevel(TParagraph& par, bool deeper) {
  if (par.NumberLevel > 0) {
    if (deeper && par.NumberLevel < kOutlineLevels) ++par.NumberLevel;
    if (!deeper) --par.NumberLevel;
    par.NumberStyle = 0;
  } else if (par.NumberStyle > 1) {
    par.NumberLevel = deeper ? 1 : 0;
    par.NumberStyle = 0;
  }
  const int oldLeft = par.LeftIndent;
  if (deeper) {
    const int next = NextTabPosition(oldLeft, par.Tabs);
    if (next == oldLeft) {
      const int level = std::clamp<int>(par.NumberLevel, 1, kOutlineLevels) - 1;
      ChangeIndents(par, -OutlineIndents[0], OutlineIndents[static_cast<std::size_t>(level)] + oldLeft,
                    kKeepValue);
    } else {
      ChangeIndents(par, IsNumbered(par) ? oldLeft - next : kKeepValue, next, kKeepValue);
    }
    return;
  }
  const int left = std::max(0, PriorTabPosition(oldLeft, par.Tabs));
  int first = par.FirstIndent;
  if (IsNumbered(par)) first = std::max(0, PriorTabPosition(left, par.Tabs)) - left;
  // Neither the indent nor the first line may start left of the margin.
  first = std::max(first, -left);
  ChangeIndents(par, first, left, kKeepValue);
}

bool TWPRTFTextInput::ApplyParAttr(TParagraph& par, const TParagraph& record, const TBorderRecord& borders,
                                   std::uint32_t mask) {
  bool renumber = false;
  if (mask & (pacLeftIndent | pacRightIndent | pacFirstIndent)) {
    ChangeIndents(par, mask & pacFirstIndent ? record.FirstIndent : kKeepValue,
                  mask & pacLeftIndent ? record.LeftIndent : kKeepValue,
                  mask & pacRightIndent ? record.RightIndent : kKeepValue);
    renumber = IsNumbered(par);
  }
  if (mask & pacParId) par.ParId = record.ParId;
  if (mask & pacHiddenOn) par.Flags |= parHidden;
  if (mask & pacHiddenOff) par.Flags &= ~static_cast<std::uint32_t>(parHidden);
  if (mask & pacNoWordWrap) CopyFlag(par, record, parNoWordWrap);
  if (mask & pacShadingColor) {
    par.ShadingColor = record.ShadingColor;
    if (par.Shading == 0) par.Shading = kFullShading;
  }
  if (mask & pacShading) par.Shading = record.Shading;
  if (mask & pacSpaceBefore) par.SpaceBefore = record.SpaceBefore;
  if (mask & pacLineSpacing) par.LineSpacing = record.LineSpacing;
  if (mask & pacKeep) CopyFlag(par, record, parKeep);
  if (mask & pacProtected) CopyFlag(par, record, parProtected);
  if (mask & pacSpacingMultiple) CopyFlag(par, record, parSpacingMultiple);
  if (mask & pacNumberStyle) {
    par.NumberStyle = record.NumberStyle;
    par.NumberLevel = 0;
  }
  if (mask & (pacOutlineDeeper | pacOutlineHigher)) {
    ChangeOutlineLevel(par, (mask & pacOutlineDeeper) != 0);
  } else if (mask & pacNumberLevel) {
    par.NumberLevel = record.NumberLevel;
    par.NumberStyle = 0;
  }
  if (mask & pacOutlineOn) par.Flags |= parOutline;
  if (mask & pacOutlineOff) par.Flags &= ~static_cast<std::uint32_t>(parOutline);
  if (mask & pacSpaceAfter) par.SpaceAfter = record.SpaceAfter;
  if (mask & pacAlignment) par.Align = record.Align;
  if (mask & pacBorderFlags) par.Border.Flag = record.Border.Flag;
  if (mask & pacBorderWidth) {
    // Every side takes the width and keeps its own spacing.
    const TParBorder before = par.Border;
    const int width = record.Border.Data[kBorderWidthByte];
    SetBorderMetrics(par.Border, width, before.Data[kBorderSpaceByte] * kBorderSpaceUnit, kEveryBorderSide);
    for (const TBorderSide side : {bsLeft, bsTop, bsRight, bsBottom})
      if (BorderSideSpace(par.Border, side) != BorderSideSpace(before, side))
        SetBorderSideMetrics(par.Border, side, width, BorderSideSpace(before, side));
  }
  if (mask & pacBorderColors) ChangeBorderColors(par, borders, ExtendedColorMode);
  if (mask & pacBorderSides) ChangeBorderSides(par, borders);
  UpdateHasBorders(par);
  par.Flags |= parNeedsReformat;
  return renumber;
}

bool TWPRTFTextInput::SetParAttr(const TParagraph& record, const TBorderRecord& borders, std::uint32_t mask) {
  if (ReadOnly) return false;
  const TParagraphTargets targets = ParagraphTargets(*this);
  bool renumber = (mask & kRenumberingChanges) != 0;
  for (TParagraph* par : targets.Paragraphs) {
    SaveUndo(par, ukProperties, kParAttrReported);
    renumber = ApplyParAttr(*par, record, borders, mask) || renumber;
  }
  if (targets.Kind != TParagraphTargetKind::MarkedCells && renumber) UpdateNumbering();
  return true;
}
