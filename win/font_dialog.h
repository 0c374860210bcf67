#pragma once

#include "base/font.h"
#include "win/common_dialog.h"

enum TFontDialogDevice { fdScreen, fdPrinter, fdBoth };

enum TFontDialogOption : unsigned {
  fdEffects = 0x1,    // underline, strike-out and colour
  fdNoFaceSel = 0x2,  // the face box starts empty (a selection of several faces)
  fdNoSizeSel = 0x4,  // the size box starts empty
  fdLimitSize = 0x8,  // only MinFontSize to MaxFontSize
};

// The font dialog: starts with Font and answers the chosen font there. With fdPrinter or fdBoth it
// lists the printer's fonts too, through PrinterContext or else the printer object's information
// context; without a printer it lists the screen's.
class TFontDialog : public TCommonDialog {
 public:
  using TCommonDialog::TCommonDialog;

  TFont Font;
  TFontDialogDevice Device = fdScreen;
  unsigned Options = fdEffects;
  int MinFontSize = 0;
  int MaxFontSize = 0;
  HDC PrinterContext = nullptr;

  bool RunSystemDialog() override;
};
