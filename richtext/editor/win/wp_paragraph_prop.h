#pragma once

#include <array>
#include <utility>

#include "richtext/editor/paragraph_dialog_ctrl.h"
#include "win/button.h"
#include "win/combo_box.h"
#include "win/form.h"

class TWPCustomRichText;
class TWPRichText;
class TWPResLabel;
class TWPValueEdit;

// The paragraph format dialog's form: alignment, the three indents, space before and after and the
// line spacing of the caret's paragraph, applied to the selected paragraphs (see
// TParagraphDialogCtrl for what is applied). The fields are read once, when the form is made;
// Update applies and keeps the form open, OK applies and closes, Cancel and Escape close.
class TWPParagraphProp : public TForm {
 public:
  // With autoUpdate the form has no Update button.
  TWPParagraphProp(TComponent* owner, TWPCustomRichText& editor, bool autoUpdate);

  // Checks every field (a text that is no valid value beeps and shows the last valid one) and
  // applies what the user changed; false, with the refused field focused, when one was invalid.
  bool ApplyFields();
  // The values the fields show now, in twips (the line spacing in 240ths of a line as a multiple).
  TParagraphFields Fields();

  TComboBox* cbxAlignment;
  TWPValueEdit* LeftIndent;
  TWPValueEdit* FirstIndent;
  TWPValueEdit* RightIndent;
  TWPValueEdit* SpacingBefore;
  TWPValueEdit* SpacingAfter;
  TComboBox* SpacingType;
  TWPValueEdit* SpacingBetween;
  TButton* ButOK;
  TButton* ButCancel;
  TButton* ButUpdate;
  // The preview: the paragraphs from the caret's on, the first shown with the fields' values.
  TWPRichText* WPRichText1 = nullptr;
  // Alignment, Indentation, Left, First Line, Right, Spacing, Before, Linespacing, Value, After.
  std::array<TWPResLabel*, 10> L{};

 private:
  void SetCaptions();
  void LoadFields();
  void FillPreview();
  void UpdateExample();
  void SpacingTypeClick();
  void UnitChanged(TWPValueEdit& sender);
  TWPValueEdit* EditOf(TParagraphField field);
  std::array<TWPValueEdit*, 6> ValueEdits() const;
  // Places the controls in two columns wide enough for the language's captions.
  void LayOut();

  TWPCustomRichText& Editor_;
  TParagraphDialogCtrl Ctrl_;
  // The preview's paragraphs (indexes) that stand for paragraphs the dialog changes; -1 for none.
  std::pair<int, int> PreviewTargets_{-1, -1};
};
