#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/component.h"
#include "base/win/windows_api.h"
#include "win/bars/bar_row.h"
#include "win/bars/short_cut.h"
#include "win/window_hook.h"

class TBarItem;
class TBarMenu;
class TCustomForm;

// A toolbar of the manager: where it is docked and whether it shows.
class TBar : public TComponent {
 public:
  explicit TBar(TComponent* owner) : TComponent(owner) {}

  std::string Caption;
  bool Visible = true;
  // The items the bar shows, left to right; the manager owns them.
  std::vector<TBarItem*> ItemLinks;
  // Dock row from the top, and the left position inside the row in pixels.
  int Row = 0;
  int Position = 0;
};

// The bars and items of one form (the manager owns both). Item shortcuts are taken through the form's
// OnShortCut hook, so they work whichever control has the focus. The bars' layout is stored under
// RegistryPath (a key below the current user's root) in the manager's own format: one sub-key per bar, named
// after the bar, with the values "Visible", "Row" and "Position"; reading clamps every value, so a damaged
// layout still gives a usable one.
class TBarManager : public TComponent {
 public:
  // The largest row and left position a stored layout may give.
  static constexpr int MaxRow = 15;
  static constexpr int MaxPosition = 4096;

  TBarManager(TComponent* owner, TCustomForm& form);
  ~TBarManager() override;

  TCustomForm& Form() const { return Form_; }
  const std::vector<TBarItem*>& Items() const { return Items_; }
  const std::vector<TBar*>& Bars() const { return Bars_; }
  // A new bar owned by the manager; its Name identifies it in the stored layout.
  TBar* AddBar(const std::string& name, const std::string& caption);

  // Shows the visible bars docked at the top of the form: one row after the other, the bars of a
  // row by their position, a bar never over the one before it. Called again after a change.
  void DockBars();
  // While held, the items whose controls are drop-down lists take their places on the rows without
  // them: the system makes each combo box's list as a window of its own, which costs a program's
  // start more than the rest of its bars. Letting go makes them in their places.
  void SetListWindowsHeld(bool value);

  // The form's menu bar: the entries of `links` (sub-items, as a rule), refreshed as menus open.
  void SetMainMenu(std::vector<TBarItem*> links);
  TBarMenu* MainMenu() const { return MainMenu_.get(); }
  // Shows `links` as a pop-up menu at a screen point and runs the chosen entry.
  void Popup(const std::vector<TBarItem*>& links, int x, int y);

  // Runs the enabled, visible item with this shortcut; false when there is none.
  bool ExecuteShortCut(TShortCut shortCut);

  std::string RegistryPath;
  HKEY RegistryRoot = HKEY_CURRENT_USER;
  void SaveToRegistry() const;
  // Bars without a stored entry keep their layout; a missing key changes nothing.
  void LoadFromRegistry();

  // The windows of the docked rows (from the top), for tests and the layout check. The items of a
  // row's bars are the row's own children.
  const std::vector<TBarRow*>& Rows() const { return Rows_; }

  // For TBarItem.
  void AddItem(TBarItem* item);
  void RemoveItem(TBarItem* item);

 private:
  std::string BarKey(const TBar& bar) const;
  void HookForm();
  bool FormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  TCustomForm& Form_;
  std::function<bool(unsigned short key, TShiftState shift)> Previous_;
  std::vector<TBarItem*> Items_;
  std::vector<TBar*> Bars_;
  std::vector<TBarRow*> Rows_;
  struct THeldPlace {
    TBarItem* Item;
    TBarRow* Row;
    int Left;
  };
  std::vector<THeldPlace> HeldPlaces_;
  bool ListWindowsHeld_ = false;
  std::unique_ptr<TBarMenu> MainMenu_;
  TBarMenu* OpenPopup_ = nullptr;
  TWindowHook FormHook_;
};
