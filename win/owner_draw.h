#pragma once

#include <functional>
#include <string>

#include "win/win_control.h"

class TCanvas;

// The state of an item drawn by the program.
enum TOwnerDrawStateBits : unsigned {
  odSelected = 1,
  odDisabled = 2,
  odFocused = 4,
  // The item shows in a combo box's field rather than in its list.
  odComboBoxEdit = 8,
};
using TOwnerDrawState = unsigned;

// Draws item `index` in `rect` on the control's Canvas.
using TDrawItemEvent =
    std::function<void(TWinControl* control, int index, TRect rect, TOwnerDrawState state)>;
// Asks the height of item `index` of a list whose items differ in height.
using TMeasureItemEvent = std::function<void(TWinControl* control, int index, int& height)>;

// How list and combo boxes draw an item the program draws: the canvas gets the list's colours
// (the selection's for a selected item) and font, then the program's OnDrawItem draws, or without
// one the item's text; a focused item gets the focus frame last. `canvas` points at the item's
// canvas for the time of the drawing.
void DrawOwnerItem(TWinControl& control, const DRAWITEMSTRUCT& item, const std::string& text,
                   const TDrawItemEvent& onDraw, TCanvas*& canvas);
