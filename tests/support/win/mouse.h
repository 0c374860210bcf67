#pragma once

#include "win/list_box.h"
#include "win/list_view.h"
#include "win/win_control.h"

// Real mouse clicks on the controls of a window: the messages a user's click causes, posted to the
// window under the mouse and handled before the call returns.
namespace mouse {

// The middle of a control; a control drawn by its parent is clicked through the parent's window.
void Click(TControl& control);
void ClickAt(TControl& control, int x, int y);
void DoubleClickAt(TControl& control, int x, int y);
void ClickRow(TListView& list, int index);
void ClickItem(TListBox& list, int index);
void DoubleClickItem(TListBox& list, int index);

}  // namespace mouse
