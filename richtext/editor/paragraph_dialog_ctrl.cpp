#include "richtext/editor/paragraph_dialog_ctrl.h"

#include <algorithm>
#include <array>

#include "richtext/editor/set_mode_control.h"
#include "richtext/editor/unit_value_text.h"
#include "richtext/model/paragraph.h"

namespace {

constexpr TFieldRange kAlignmentRange{paralLeft, paralBlock};
constexpr TFieldRange kSpacingKindRange{lsNone, lsExactly};

// What the fields can show of a paragraph's values: a value a field cannot hold (a negative right
// indent or spacing read from a file) shows as the nearest one it can.
TParagraphFields ShowableFields(TParagraphFields fields) {
  const auto clamp = [&fields](int& value, TParagraphField field) {
    const TFieldRange range = ParagraphFieldRange(field, fields.SpacingKind);
    value = std::clamp(value, range.Min, range.Max);
  };
  clamp(fields.FirstIndent, pfFirstIndent);
  clamp(fields.LeftIndent, pfLeftIndent);
  clamp(fields.RightIndent, pfRightIndent);
  clamp(fields.SpaceBefore, pfSpaceBefore);
  clamp(fields.SpaceAfter, pfSpaceAfter);
  clamp(fields.SpacingBetween, pfSpacing);
  return fields;
}

}  // namespace

void TParagraphDialogCtrl::Load(const TParagraph& par) {
  Shown_ = ShowableFields(ParagraphFieldsOf(par));
}

TParagraphFields ParagraphFieldsOf(const TParagraph& par) {
  TParagraphFields fields;
  fields.Alignment = par.Align;
  fields.FirstIndent = par.FirstIndent;
  fields.LeftIndent = par.LeftIndent;
  fields.RightIndent = par.RightIndent;
  fields.SpaceBefore = par.SpaceBefore;
  fields.SpaceAfter = par.SpaceAfter;
  const int spacing = par.LineSpacing;
  if ((par.Flags & parSpacingMultiple) != 0) {
    fields.SpacingKind = lsMultiple;
    fields.SpacingBetween = spacing;
  } else if (spacing < 0) {
    fields.SpacingKind = lsExactly;
    fields.SpacingBetween = -spacing;
  } else if (spacing == 0) {
    fields.SpacingKind = lsMultiple;
    fields.SpacingBetween = kTwipsPerLine;
  } else {
    fields.SpacingKind = lsAtLeast;
    fields.SpacingBetween = spacing;
  }
  return fields;
}

TFieldRange ParagraphFieldRange(TParagraphField field, int spacingKind) {
  switch (field) {
    case pfAlignment:
      return kAlignmentRange;
    case pfFirstIndent:
      return kFirstIndentRange;
    case pfLeftIndent:
    case pfRightIndent:
      return kIndentRange;
    case pfSpaceBefore:
    case pfSpaceAfter:
      return kSpacingRange;
    case pfSpacing:
      return spacingKind == lsMultiple ? kMultipleRange : kSpacingRange;
  }
  return {};
}

std::optional<TParagraphField> TParagraphDialogCtrl::FirstInvalid(const TParagraphFields& fields) {
  const std::array<std::pair<TParagraphField, int>, 7> values = {{{pfAlignment, fields.Alignment},
                                                                  {pfFirstIndent, fields.FirstIndent},
                                                                  {pfLeftIndent, fields.LeftIndent},
                                                                  {pfRightIndent, fields.RightIndent},
                                                                  {pfSpaceBefore, fields.SpaceBefore},
                                                                  {pfSpaceAfter, fields.SpaceAfter},
                                                                  {pfSpacing, fields.SpacingBetween}}};
  if (!kSpacingKindRange.Holds(fields.SpacingKind)) return pfSpacing;
  for (const auto& [field, value] : values)
    if (!ParagraphFieldRange(field, fields.SpacingKind).Holds(value)) return field;
  return std::nullopt;
}

std::optional<TParagraphField> TParagraphDialogCtrl::Apply(TWPSetModeControl& facade,
                                                           const TParagraphFields& fields) {
  if (std::optional<TParagraphField> invalid = FirstInvalid(fields)) return invalid;
  facade.BeginUpdate();
  if (fields.Alignment != Shown_.Alignment) facade.SetAlignment(static_cast<TParAlign>(fields.Alignment));
  if (fields.FirstIndent != Shown_.FirstIndent) facade.SetIndentFirst(fields.FirstIndent);
  if (fields.LeftIndent != Shown_.LeftIndent) facade.SetIndentLeft(fields.LeftIndent);
  if (fields.RightIndent != Shown_.RightIndent) facade.SetIndentRight(fields.RightIndent);
  if (fields.SpaceBefore != Shown_.SpaceBefore) facade.SetSpaceBefore(fields.SpaceBefore);
  if (fields.SpaceAfter != Shown_.SpaceAfter) facade.SetSpaceAfter(fields.SpaceAfter);
  // Without a chosen kind the line spacing stays; a kind or value changed sets both together.
  const bool spacingChanged =
      fields.SpacingKind != Shown_.SpacingKind || fields.SpacingBetween != Shown_.SpacingBetween;
  if (fields.SpacingKind != lsNone && spacingChanged) {
    facade.SetSpaceBetween(fields.SpacingKind == lsExactly ? -fields.SpacingBetween : fields.SpacingBetween);
    facade.SetMultSpaceBetween(fields.SpacingKind == lsMultiple);
  }
  facade.EndUpdate();
  Shown_ = fields;
  return std::nullopt;
}
