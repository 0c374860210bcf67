#pragma once

#include <array>

#include "richtext/editor/page_dialog_ctrl.h"
#include "win/button.h"
#include "win/combo_box.h"
#include "win/form.h"
#include "win/group_box.h"
#include "win/paint_box.h"
#include "win/radio_group.h"

class TWPCustomRichText;
class TWPResLabel;
class TWPValueEdit;

// The page layout dialog's form: the paper from the page table or as a custom width and height, the
// orientation and the four margins, with a drawing of the page. The fields are read once, when the
// form is made, with the margins raised to the printer's unprintable edges; the margins are checked
// against the page as it lies after a paper or orientation change and on OK, which hands the
// document only what changed (see TPageDialogCtrl).
class TWPPageProp : public TForm {
 public:
  // Without a preview the form has no page drawing.
  TWPPageProp(TComponent* owner, TWPCustomRichText& editor, bool preview);

  TPageFields Fields();

  TPaintBox* PagePreview;
  TGroupBox* PaperGroup;
  TComboBox* cbxPaperSize;
  TWPValueEdit* PW;
  TWPValueEdit* PH;
  TRadioGroup* rgOrientation;
  TGroupBox* MarginGroup;
  TWPValueEdit* MT;
  TWPValueEdit* MB;
  TWPValueEdit* ML;
  TWPValueEdit* MR;
  TButton* btnOK;
  TButton* btnCancel;
  TButton* btnPrinter;
  // Width, Height, Top, Bottom, Left, Right.
  std::array<TWPResLabel*, 6> Labels{};

 private:
  void SetCaptions();
  void Show(const TPageFields& fields);
  void PaperChosen();
  // The paper list follows the size, and the size fields are editable only for a custom paper.
  void SizeChanged();
  void ReadPrinterEdges();
  void OkClick();
  void UnitChanged(TWPValueEdit& sender);
  void PaintPage();
  std::array<TWPValueEdit*, 6> ValueEdits() const;
  void LayOut(bool preview);

  TWPCustomRichText& Editor_;
  TPageDialogCtrl Ctrl_;
  bool Suspended_ = false;
};
