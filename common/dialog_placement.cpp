#include "common/dialog_placement.h"

#include <algorithm>

TScreenPoint ClampToMonitor(const TScreenRect& Monitor, TFormSize Size, std::int32_t Left, std::int32_t Top) {
  Left = std::max(Left, Monitor.Left);
  Top = std::max(Top, Monitor.Top);
  if (Monitor.Right < Left + Size.Width) Left = Monitor.Right - Size.Width;
  if (Monitor.Bottom < Top + Size.Height) Top = Monitor.Bottom - Size.Height;
  return {Left, Top};
}

TScreenPoint PlaceNearRect(const TScreenRect& Monitor, TFormSize Size, TScreenPoint From,
                           const TScreenRect& R, bool AlignLeft, bool Below) {
  TScreenPoint at = From;
  if (AlignLeft) {
    at.X = R.Left;
    if (Monitor.Right < R.Left + Size.Width) at.X = Monitor.Right - Size.Width;
  }
  if (Below) {
    at.Y = R.Bottom;
    if (Monitor.Bottom < R.Bottom + Size.Height) at.Y = R.Top - Size.Height;
  }
  return ClampToMonitor(Monitor, Size, at.X, at.Y);
}
