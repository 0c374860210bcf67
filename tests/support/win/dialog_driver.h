#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/win/windows_api.h"

// Drives the system's dialog boxes the way a user does: a test arms a driver before the call that
// shows a modal dialog; from inside the dialog's own message loop the driver finds the box on
// screen, and the test fills its fields and presses its buttons.
namespace wintest {

class TDialogDriver {
 public:
  // `action` runs once, with the first visible dialog box of this thread.
  explicit TDialogDriver(std::function<void(HWND dialog)> action);
  ~TDialogDriver();
  TDialogDriver(const TDialogDriver&) = delete;
  TDialogDriver& operator=(const TDialogDriver&) = delete;

  bool Ran() const { return Ran_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);

  std::function<void(HWND)> Action_;
  UINT_PTR Timer_ = 0;
  bool Ran_ = false;
};

// The first visible dialog box of this thread, or null.
HWND FindThreadDialog();
// Sets the text of a control of the dialog (an edit, or the edit of a combo box) as typing would.
void SetControlText(HWND dialog, int id, const std::string& text);
std::string ControlText(HWND dialog, int id);
// Presses a button of the dialog (a push button or a check box) with a click.
void PressButton(HWND dialog, int id);
// A window's text as it shows, in UTF-16.
std::wstring WideWindowText(HWND window);
// The title of a box and the texts of its children, as they show.
std::vector<std::wstring> ShownTexts(HWND box);

}  // namespace wintest
