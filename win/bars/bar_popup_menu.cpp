#include "win/bars/bar_popup_menu.h"

#include "win/bars/bar_manager.h"

void TBarPopupMenu::Popup(int x, int y) {
  Manager_.Popup(ItemLinks, x, y);
}
