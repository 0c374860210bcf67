#pragma once

#include "win/win_control.h"

enum TBorderStyle { bsNoBorder, bsSingleBorder };

// A single-line text field over the system edit control. OnChange follows every change of the
// text, the program's included.
class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* owner);

  bool ReadOnly() const { return ReadOnly_; }
  void SetReadOnly(bool value);
  int MaxLength() const { return MaxLength_; }
  void SetMaxLength(int value);
  TBorderStyle BorderStyle() const { return BorderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  bool HideSelection() const { return HideSelection_; }
  void SetHideSelection(bool value);

  int SelStart();
  void SetSelStart(int value);
  int SelLength();
  void SetSelLength(int value);
  std::string SelText();
  void SetSelText(const std::string& value);
  void SelectAll();
  void Clear() { SetText(""); }
  bool Modified();
  void SetModified(bool value);

  TNotifyEvent OnChange;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void CommandNotify(WORD code) override;
  virtual void Change();
  // Ctrl+A selects the whole text, which the system's single-line edit leaves undone.
  bool DoKeyDown(unsigned short& key, TShiftState shift) override;
  bool DoKeyPress(char& key) override;

 private:
  bool ReadOnly_ = false;
  int MaxLength_ = 0;
  TBorderStyle BorderStyle_ = bsSingleBorder;
  bool HideSelection_ = true;
};

class TEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
};
