#pragma once

#include <cstdint>

#include "common/control_parser.h"

// Where the engines' dialogs go: kept on the monitor that holds them, and beside the word being
// checked or looked up. Pure arithmetic; common/win/form_placement.h applies it to windows.

using TScreenPoint = TPoint;

struct TFormSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// (Left, Top) moved so a form of this size stays inside Monitor. A form larger than the monitor
// ends with its right or bottom edge on the monitor's edge.
TScreenPoint ClampToMonitor(const TScreenRect& Monitor, TFormSize Size, std::int32_t Left, std::int32_t Top);

// The top-left corner for a form beside the screen rectangle R (the word), starting from the form's
// own position From. AlignLeft puts its left at R.Left, pulled left so its right edge stays on the
// monitor; Below puts its top at R.Bottom, or its bottom at R.Top when there is no room below.
TScreenPoint PlaceNearRect(const TScreenRect& Monitor, TFormSize Size, TScreenPoint From,
                           const TScreenRect& R, bool AlignLeft, bool Below);
