#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/component.h"
#include "base/win/windows_api.h"
#include "win/utility_window.h"

// Options of the find and replace dialogs; the values are the platform's.
enum TFindOption : unsigned {
  frDown = FR_DOWN,
  frWholeWord = FR_WHOLEWORD,
  frMatchCase = FR_MATCHCASE,
  frFindNext = FR_FINDNEXT,
  frReplace = FR_REPLACE,
  frReplaceAll = FR_REPLACEALL,
  frDisableUpDown = FR_NOUPDOWN,
  frDisableMatchCase = FR_NOMATCHCASE,
  frDisableWholeWord = FR_NOWHOLEWORD,
  frHideUpDown = FR_HIDEUPDOWN,
  frHideMatchCase = FR_HIDEMATCHCASE,
  frHideWholeWord = FR_HIDEWHOLEWORD,
};

// The modeless find dialog. Execute shows it and returns at once; each press of "Find Next" sets
// FindText and Options from the dialog and fires OnFind; closing it fires OnClose. Its keys work in
// every message loop of ours.
class TFindDialog : public TComponent {
 public:
  static constexpr std::size_t MaxTextLength = 255;

  explicit TFindDialog(TComponent* owner = nullptr);
  ~TFindDialog() override;

  std::string FindText;
  unsigned Options = frDown;
  std::function<void(TObject* sender)> OnFind;
  std::function<void(TObject* sender)> OnClose;

  // Shows the dialog above `owner` (the active window when none is given), which it stays above as
  // long as it shows; when it is showing already it comes to the front with the keyboard in its
  // text field. False when it cannot be made.
  bool Execute(HWND owner = nullptr);
  void CloseDialog();
  HWND Handle() const { return Dialog_; }

 protected:
  virtual HWND ShowSystemDialog(FINDREPLACEA& data);
  virtual void Notify(unsigned flags);

  std::array<char, MaxTextLength + 1> FindBuffer_{};
  std::array<char, MaxTextLength + 1> ReplaceBuffer_{};

 private:
  bool HandleMessage(UINT message, LPARAM lParam);
  void StayAbove(HWND owner);
  void BringToFront();

  FINDREPLACEA Data_{};
  HWND Dialog_ = nullptr;
  TUtilityWindow Owner_;
};

// The modeless replace dialog: also ReplaceText, and OnReplace for "Replace" and "Replace All"
// (Options then holds frReplace or frReplaceAll).
class TReplaceDialog : public TFindDialog {
 public:
  using TFindDialog::TFindDialog;

  std::string ReplaceText;
  std::function<void(TObject* sender)> OnReplace;

 protected:
  HWND ShowSystemDialog(FINDREPLACEA& data) override;
  void Notify(unsigned flags) override;
};
