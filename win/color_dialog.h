#pragma once

#include <array>

#include "base/color.h"
#include "win/common_dialog.h"

// The colour dialog: starts at Color and answers the chosen one there; CustomColors keep the
// user's sixteen own colours between runs.
class TColorDialog : public TCommonDialog {
 public:
  using TCommonDialog::TCommonDialog;

  TColor Color = clBlack;
  std::array<COLORREF, 16> CustomColors{};
  bool FullOpen = false;

  bool RunSystemDialog() override;
};
