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
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The platform draws a disabled button's caption in black and white into a bitmap only as wide as
  // the caption measures, where its letters can run wider than they measure and lose the caption's
  // end; a disabled push button is drawn here instead, its caption in the colours and font an
  // enabled one measures with.
  bool DrawsDisabledFace() const;
  void PaintDisabledFace(HDC dc);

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
