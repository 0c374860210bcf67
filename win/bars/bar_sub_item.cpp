#include "win/bars/bar_sub_item.h"

#include "win/bars/bar_manager.h"
#include "win/bars/bar_menu.h"
#include "win/speed_button.h"
#include "win/win_control.h"

namespace {

constexpr int PopupButtonWidth = 60;
constexpr int PopupButtonHeight = 23;

// A bar button that opens `links` as a pop-up menu below itself.
TSpeedButton* MakePopupButton(TWinControl* parent, TBarManager& manager, const std::string& caption,
                              std::vector<TBarItem*> links) {
  auto* button = new TSpeedButton(parent);
  button->SetParent(parent);
  button->SetCaption(caption);
  button->Flat = true;
  button->SetBounds(0, 0, PopupButtonWidth, PopupButtonHeight);
  button->OnClick = [&manager, parent, button, links = std::move(links)](TObject*) {
    POINT below{button->Left(), button->Top() + button->Height()};
    ClientToScreen(parent->Handle(), &below);
    manager.Popup(links, below.x, below.y);
  };
  return button;
}

}  // namespace

void TBarSubItem::AddToMenu(TBarMenu& menu, HMENU parent) {
  menu.AddSubMenu(parent, Caption, Enabled, *this);
}

TControl* TBarSubItem::CreateControl(TWinControl* parent) {
  return MakePopupButton(parent, Manager(), Caption, ItemLinks);
}

void TBarToolbarsListItem::AddToMenu(TBarMenu& menu, HMENU parent) {
  for (TBar* bar : Manager().Bars()) {
    menu.AddCommand(parent, bar->Caption, Enabled, bar->Visible, [this, bar] {
      bar->Visible = !bar->Visible;
      Manager().DockBars();
      Click();
    });
  }
}

TControl* TBarToolbarsListItem::CreateControl(TWinControl*) {
  // The list belongs in menus; a bar leaves it out.
  return nullptr;
}

void TBarListItem::AddToMenu(TBarMenu& menu, HMENU parent) {
  if (OnGetData) OnGetData(this);
  for (int index = 0; index < Items.Count(); ++index) {
    menu.AddCommand(parent, Items.Get(index), Enabled, index == ItemIndex, [this, index] {
      ItemIndex = index;
      Click();
    });
  }
}

TControl* TBarListItem::CreateControl(TWinControl* parent) {
  return MakePopupButton(parent, Manager(), Caption, {this});
}
