#pragma once

#include <vector>

#include "base/component.h"

class TBarItem;
class TBarManager;

// A pop-up menu of bar items (a control's context menu).
class TBarPopupMenu : public TComponent {
 public:
  TBarPopupMenu(TComponent* owner, TBarManager& manager) : TComponent(owner), Manager_(manager) {}

  std::vector<TBarItem*> ItemLinks;
  // Shows the menu at a screen point and runs the chosen entry before it returns.
  void Popup(int x, int y);

 private:
  TBarManager& Manager_;
};
