#pragma once

#include "base/win/windows_api.h"

// Paints a windowed in-place control (edit, combo box, check box, memo) into a rectangle of another
// device context, as an object shows its control where the text does not host it: the control is
// moved out of sight and shown, paints itself into a bitmap filled with the text's background, and
// the bitmap is stretched into the rectangle. The control's place and visibility are put back
// afterwards, also when painting fails. A combo box gets its caption drawn in 10-point Arial, as
// it does not print its edit text itself. False when the control is no window or no bitmap could be
// made.
bool PaintControlInto(HWND control, HDC target, const RECT& rectangle, COLORREF background);
