#pragma once

#include "win/form.h"
#include "win/win_control.h"

// A push button. A click sets the form's ModalResult to the button's (when not mrNone) before
// OnClick runs; Enter clicks the Default button, Escape the Cancel button, unless another button
// has the focus (Enter then clicks that one).
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);

  bool Default() const { return Default_; }
  void SetDefault(bool value);
  bool Cancel = false;
  TModalResult ModalResult = mrNone;

  void Click() override;
  bool DialogKey(unsigned short key, bool focused) override;
  bool DialogChar(char key) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CommandNotify(WORD code) override;

 private:
  bool Default_ = false;
};

// A check box; setting Checked from the program fires OnClick as a user's click does.
class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);

  bool Checked() const { return Checked_; }
  void SetChecked(bool value);

  bool DialogChar(char key) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void CommandNotify(WORD code) override;

 private:
  bool Checked_ = false;
};
