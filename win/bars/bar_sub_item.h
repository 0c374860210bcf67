#pragma once

#include <vector>

#include "base/string_list.h"
#include "win/bars/bar_item.h"

// A sub-menu: its items open in a menu of their own. OnPopup runs each time it opens, before its
// entries are made, so a handler may change them.
class TBarSubItem : public TBarItem {
 public:
  explicit TBarSubItem(TBarManager& manager) : TBarItem(manager) {}

  std::vector<TBarItem*> ItemLinks;
  TNotifyEvent OnPopup;

  void AddToMenu(TBarMenu& menu, HMENU parent) override;
  // On a bar: a button that opens the items as a pop-up below it.
  TControl* CreateControl(TWinControl* parent) override;
  void ForgetControl() override {}
};

// The manager's bars as check entries; choosing one shows or hides that bar.
class TBarToolbarsListItem : public TBarItem {
 public:
  explicit TBarToolbarsListItem(TBarManager& manager) : TBarItem(manager) {}

  void AddToMenu(TBarMenu& menu, HMENU parent) override;
  TControl* CreateControl(TWinControl* parent) override;
  void ForgetControl() override {}
};

// A list of texts as entries, the chosen one checked. OnGetData runs before the entries are made,
// so the program fills Items at that moment; choosing an entry sets ItemIndex and clicks the item.
class TBarListItem : public TBarItem {
 public:
  explicit TBarListItem(TBarManager& manager) : TBarItem(manager) {}

  TStringList Items;
  int ItemIndex = -1;
  TNotifyEvent OnGetData;

  void AddToMenu(TBarMenu& menu, HMENU parent) override;
  TControl* CreateControl(TWinControl* parent) override;
  void ForgetControl() override {}
};
