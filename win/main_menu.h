#pragma once

#include <memory>

#include "base/component.h"
#include "base/win/windows_api.h"
#include "win/control.h"

class TMenuBuilder;
class TMenuItem;

// The menu bar of a form, built from a tree of items: the root's items are the bar's entries, and
// their items the commands. The form hands its menu messages to Command and InitPopup.
class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;

  TMenuItem* Items() { return Items_; }
  // Shows the bar on the window, built from the items as they are now; called again after items
  // were added, removed or renamed.
  void Attach(HWND window);
  // The bar built from the items as they are now, for a window about to be made with it (a window
  // made with its bar is laid out once); WindowMade tells the window once it exists.
  HMENU BarForNewWindow();
  void WindowMade(HWND window);
  // The window the bar was last attached to, or null.
  HWND Window() const { return Window_; }
  // Runs the click of the command the bar reported (WM_COMMAND from a menu); false when the id is
  // not one of the bar's.
  bool Command(UINT id);
  // A menu of the bar is about to open: OnPopup refreshes the items, and their enabled and checked
  // states reach the menu.
  void InitPopup();
  TNotifyEvent OnPopup;

 private:
  TMenuItem* Items_;
  // The builder of the bar shown now goes with the bar, unless its window took the bar with it.
  void Replace(std::unique_ptr<TMenuBuilder> builder, HWND window);

  HWND Window_ = nullptr;
  std::unique_ptr<TMenuBuilder> Builder_;
  std::unique_ptr<TMenuBuilder> ForNewWindow_;
};
