#include "apps/editor/add_menu_item.h"

#include <utility>

#include "win/popup_menu.h"

TMenuItem* AddItem(TMenuItem* parent, const std::string& caption, std::function<void()> action) {
  return InsertItem(parent, parent->Count(), caption, std::move(action));
}

TMenuItem* InsertItem(TMenuItem* parent, int index, const std::string& caption,
                      std::function<void()> action) {
  auto* item = new TMenuItem(parent);
  item->Caption = caption;
  if (action) item->OnClick = [action = std::move(action)](TObject*) { action(); };
  parent->Insert(index, item);
  return item;
}
