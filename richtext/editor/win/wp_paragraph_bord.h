#pragma once

#include <array>

#include "richtext/editor/border_dialog_ctrl.h"
#include "win/button.h"
#include "win/form.h"
#include "win/group_box.h"
#include "win/paint_box.h"

class TWPComboBox;
class TWPCustomRichText;
class TWPResLabel;
class TWPToolButton;
class TWPValueEdit;

// The borders and shading dialog's form: a button per side, all four sides and a box, a colour per
// side (or one for all) from the colour selector, line width and distance, double and dotted lines,
// and the paragraph's background colour with its shading, with a preview of the box. The fields are
// read once, when the form is made; Update applies and keeps the form open, OK applies and closes
// (see TBorderDialogCtrl for what is applied).
class TWPParagraphBord : public TForm {
 public:
  TWPParagraphBord(TComponent* owner, TWPCustomRichText& editor, bool autoUpdate);

  TBorderFields Fields();
  bool ApplyFields();

  TGroupBox* BorderGroup;
  TWPToolButton* btnTop;
  TWPToolButton* btnLeft;
  TWPToolButton* btnRight;
  TWPToolButton* btnBottom;
  TWPToolButton* cbxAll;
  TWPToolButton* drBox;
  TWPToolButton* btnTColor;
  TWPToolButton* btnLColor;
  TWPToolButton* btnRColor;
  TWPToolButton* btnBColor;
  TWPToolButton* WPToolButton1;
  TGroupBox* StyleGroup;
  TWPValueEdit* vePenWidth;
  TWPValueEdit* veSpace;
  TCheckBox* Ndouble;
  TCheckBox* Dotted;
  TWPComboBox* cbxShading;
  TWPValueEdit* cpxShadingValue;
  TPaintBox* PaintBox1;
  TButton* btnOk;
  TButton* btnCancel;
  TButton* btnUpdate;
  TWPResLabel* Label1;
  TWPResLabel* Label2;
  TWPResLabel* WPResLabel1;

 private:
  void SetCaptions();
  void Show(const TBorderFields& fields);
  int ShadingColor();
  void SideClicked();
  void ChooseColor(TWPToolButton& button, bool forAll);
  void PaintColor(TWPToolButton& button);
  void DottedClicked();
  void PaintPreview();
  std::array<TWPToolButton*, 4> Sides() const { return {btnTop, btnLeft, btnRight, btnBottom}; }
  void LayOut();

  TWPCustomRichText& Editor_;
  TBorderDialogCtrl Ctrl_;
};
