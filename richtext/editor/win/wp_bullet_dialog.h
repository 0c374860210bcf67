#pragma once

#include <array>

#include "richtext/editor/bullet_dialog_ctrl.h"
#include "win/button.h"
#include "win/form.h"
#include "win/panel.h"
#include "win/shape.h"

class TWPCustomRichText;
class TWPToolButton;

// The "Bullets" dialog's form: six picture buttons, one per numbering style, of which exactly one
// is down, framed by a coloured shape. The choice is read once, when the form is made; OK numbers
// the selected paragraphs in the chosen style unless the caret's paragraph has it already.
class TWPBulletDialog : public TForm {
 public:
  TWPBulletDialog(TComponent* owner, TWPCustomRichText& editor);

  // The button of a choice (kBulletChoices order) and the choice of the first button down.
  TWPToolButton* ButtonOf(int choice) const { return Buttons_[static_cast<std::size_t>(choice)]; }
  int ChosenStyle() const;

  TWPToolButton* btnBullet;
  TWPToolButton* btnDigit;
  TWPToolButton* btnLgLetter;
  TWPToolButton* btnLetter;
  TWPToolButton* btnLgRoman;
  TWPToolButton* btnRoman;
  TPanel* ButtonPanel;
  TShape* shpBorder;
  TButton* btnOk;
  TButton* btnCancel;

 private:
  // Frames the first button that is down.
  void PlaceFrame();
  void LayOut();

  TWPCustomRichText& Editor_;
  TBulletDialogCtrl Ctrl_;
  std::array<TWPToolButton*, 6> Buttons_{};
};
