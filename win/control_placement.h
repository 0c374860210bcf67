#pragma once

#include "base/component.h"
#include "win/win_control.h"

// Forms built in code place each control the same way: its parent, then its bounds (in pixels at
// 96 per inch; the form scales them with its font).

template <class TControlClass>
TControlClass* Place(TWinControl* Parent, TControlClass* Control, int Left, int Top, int Width, int Height) {
  Control->SetParent(Parent);
  Control->SetBounds(Left, Top, Width, Height);
  return Control;
}

// A new control owned by Owner, named and placed.
template <class TControlClass>
TControlClass* PlaceControl(TComponent* Owner, TWinControl* Parent, const char* Name, int Left, int Top,
                            int Width, int Height) {
  auto* control = new TControlClass(Owner);
  control->SetName(Name);
  return Place(Parent, control, Left, Top, Width, Height);
}
