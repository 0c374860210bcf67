#pragma once

#include <string>

#include "common/win/caption_fit.h"
#include "win/control_placement.h"
#include "win/form.h"
#include "win/list_view.h"
#include "win/win_control.h"

// The spelling forms are built in code: each control gets its name, parent and place
// (PlaceControl of the class library), and its caption later, from the text table, once the form's
// controller is bound.

// A control with a caption: until the controller supplies the text, the caption names the control.
template <class TControlClass>
TControlClass* PlaceCaptioned(TComponent* Owner, TWinControl* Parent, const char* Name, int Left, int Top,
                              int Width, int Height) {
  auto* control = PlaceControl<TControlClass>(Owner, Parent, Name, Left, Top, Width, Height);
  control->SetCaption(Name);
  return control;
}

// Sets a report list's column to the width its longest text needs, at least `Least`: a text wider
// than the list's room makes the list scroll sideways instead of cutting the text short.
void FitColumnToItems(TListColumn& Column, int Least);

// A dialog border with only the system menu box, the given client area and the class library's
// default font.
void SetUpSpellForm(TCustomForm& Form, const char* Name, int ClientWidth, int ClientHeight);
