#pragma once

#include "win/win_control.h"

// One of several choices of the same parent: checking it unchecks its siblings. Setting Checked from
// the program clicks as the user's choice does, as a check box's does.
class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* owner);

  bool Checked() const { return Checked_; }
  void SetChecked(bool value);

  bool DialogChar(char key) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void CommandNotify(WORD code) override;

 private:
  void ShowCheck();

  bool Checked_ = false;
};
