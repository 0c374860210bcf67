#pragma once

#include <initializer_list>
#include <span>

#include "win/button.h"
#include "win/combo_box.h"
#include "win/form.h"
#include "win/label.h"
#include "win/win_control.h"

// Texts in other languages run longer than the English ones the engines' forms are laid out for.
// After its captions are set a form makes room for them with these.

// The width a row or column of buttons needs so every caption fits with the platform's border and
// focus rectangle around it; never less than Designed.
int ButtonWidthFor(std::initializer_list<const TControl*> Buttons, int Designed);

// The width a drop-down list needs so each of its items shows whole in its field beside the drop-down
// button; never less than its present width, which sets the room the button and borders take.
int ComboWidthFor(TComboBox& Combo);

// The width check boxes need so every visible one's caption fits beside its box; never less than
// Designed.
int CheckBoxWidthFor(std::span<TCheckBox* const> Boxes, int Designed);

// The right edge of the widest of the labels' texts (labels size themselves to their texts).
int RightmostEdge(std::initializer_list<const TControl*> Controls);

// How much wider the form must be for its caption to show beside the title bar's icon and close
// button (0 when it does).
int TitleOverflow(TCustomForm& Form);

// Moves Controls right by Distance.
void ShiftRight(std::initializer_list<TControl*> Controls, int Distance);

// Moves Controls down so they start Gap pixels below Above when Above has grown into them; answers
// how far they moved (0 when there was room).
int PushBelow(const TControl& Above, std::initializer_list<TControl*> Controls, int Gap);

// A label whose text wraps within Width, growing downwards as far as its text needs.
TLabel* PlaceWrapped(TComponent* Owner, TWinControl* Parent, const char* Name, int Left, int Top, int Width);
