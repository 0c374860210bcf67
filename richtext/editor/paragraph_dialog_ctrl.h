#pragma once

#include <optional>

#include "richtext/editor/dialog_field_range.h"

struct TParagraph;
class TWPSetModeControl;

// The paragraph dialog's fields as the user sees them: alignment, indents and spacing in twips, and
// the line spacing as a kind and a value (twips, or 240ths of a line for a multiple).
enum TLineSpacingKind { lsNone = -1, lsMultiple = 0, lsAtLeast = 1, lsExactly = 2 };

struct TParagraphFields {
  int Alignment = 0;
  int FirstIndent = 0;
  int LeftIndent = 0;
  int RightIndent = 0;
  int SpaceBefore = 0;
  int SpaceAfter = 0;
  int SpacingKind = lsMultiple;
  int SpacingBetween = 240;

  friend bool operator==(const TParagraphFields&, const TParagraphFields&) = default;
};

enum TParagraphField {
  pfAlignment,
  pfFirstIndent,
  pfLeftIndent,
  pfRightIndent,
  pfSpaceBefore,
  pfSpaceAfter,
  pfSpacing
};

// The fields a paragraph opens with: a line spacing of 0 (single) shows as a multiple of 1.0, a
// negative one as "exactly" its size, a positive one without the multiple flag as "at least".
TParagraphFields ParagraphFieldsOf(const TParagraph& par);

// The range of a field's value; the line spacing's depends on its kind.
TFieldRange ParagraphFieldRange(TParagraphField field, int spacingKind);

// The dialog between opening and closing: it remembers what it showed, and applying hands the
// document only the fields the user changed, so untouched fields keep every selected paragraph's
// own value. The values go through the attribute facade under one update, which asks the text's
// Changing once and announces a change only when something changed.
class TParagraphDialogCtrl {
 public:
  // The fields show the paragraph's values within their ranges; a value outside stays in the
  // paragraph until the user changes its field.
  void Load(const TParagraph& par);
  const TParagraphFields& Shown() const { return Shown_; }

  // The first field whose value lies outside its range, which refuses the whole apply; nothing when
  // every field holds.
  static std::optional<TParagraphField> FirstInvalid(const TParagraphFields& fields);

  // Applies the changed fields unless one is invalid (then it answers that field and applies
  // nothing). What was applied counts as shown, so applying again changes nothing more.
  std::optional<TParagraphField> Apply(TWPSetModeControl& facade, const TParagraphFields& fields);

 private:
  TParagraphFields Shown_;
};
