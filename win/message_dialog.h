#pragma once

#include <array>
#include <string>

#include "win/form.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtnBits : unsigned {
  mbYes = 1,
  mbNo = 2,
  mbOK = 4,
  mbCancel = 8,
  mbAbort = 16,
  mbRetry = 32,
  mbIgnore = 64,
};
using TMsgDlgButtons = unsigned;

// The words of message dialogs and input boxes: button captions in the order of TMsgDlgBtnBits and
// the captions of the dialog kinds. A program's translation replaces them (each is a text a
// translator can set), so dialogs speak the program's language rather than the system's.
struct TMsgDlgTexts {
  std::array<std::string, 7> Buttons{"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore"};
  std::array<std::string, 4> Captions{"Warning", "Error", "Information", "Confirm"};
};
TMsgDlgTexts& MsgDlgTexts();

// Shows `message` in a modal dialog with the kind's icon and caption (the application's title for
// mtCustom) and the chosen buttons in their fixed order; answers the modal result of the button
// pressed (mrYes, mrOk ...), or mrCancel when the dialog was closed otherwise. The first button is
// the default; Cancel, else No, else the only button answers Escape.
TModalResult MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext = 0);
