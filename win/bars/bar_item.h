#pragma once

#include <string>

#include "base/component.h"
#include "base/win/windows_api.h"
#include "win/bars/short_cut.h"
#include "win/control.h"

class TBarManager;
class TBarMenu;
class TBarPopupMenu;
class TControl;
class TSpeedButton;
class TWinControl;

// A command of the bar manager, shown in menus, toolbars and pop-ups. Its shortcut runs it from
// anywhere in the manager's form, before the focused control sees the key. The manager owns it.
class TBarItem : public TComponent {
 public:
  explicit TBarItem(TBarManager& manager);
  ~TBarItem() override;

  std::string Caption;
  // "short|long": the short part is the tool tip, the long part the application's hint text.
  std::string Hint;
  TShortCut ShortCut = scNone;
  bool Enabled = true;
  bool Visible = true;
  // In a menu and on a bar, a separator stands before the item (unless it comes first).
  bool BeginGroup = false;
  TNotifyEvent OnClick;

  TBarManager& Manager() const { return Manager_; }
  // Set through these, a new caption or hint shows at once on the control standing for the item on a
  // bar (a new interface language reaches the tool tips of the bars already shown).
  void SetCaption(const std::string& caption);
  void SetHint(const std::string& hint);
  // Runs the command as a click would; a disabled item does nothing.
  virtual void Click();

  // Adds the item's entries to a menu it is shown in: by default one entry with the caption and the
  // shortcut's text that clicks the item.
  virtual void AddToMenu(TBarMenu& menu, HMENU parent);

  // The control that shows the item on a docked bar, made with `parent` as its parent and owner
  // (null: the item is not shown on bars); the item keeps it up to date while it exists.
  virtual TControl* CreateControl(TWinControl* parent) = 0;
  // The bar is about to free the control.
  virtual void ForgetControl() = 0;
  // Makes what shows the item on a docked bar, on `row` with its top left at (left, top); answers
  // the width it takes there, 0 when the item is not shown on bars.
  virtual int PlaceOnBar(TWinControl* row, int left, int top);
  // The width a drop-down list's item takes on a bar while the manager holds the lists' windows
  // back; 0 for items placed at once.
  virtual int HeldListWidth() const { return 0; }

 protected:
  void AddEntry(TBarMenu& menu, HMENU parent, bool checked);
  // Shows Caption and Hint on the control the item made for a bar, if it has one.
  virtual void ShowTexts() {}
  // What the control on a bar shows as its tool tip: the hint, or the caption without its key when
  // the item has no hint.
  std::string ToolTip() const;

 private:
  TBarManager& Manager_;
};

enum TBarButtonStyle { bsDefault, bsChecked };

// A button item. A checked button keeps a down state; buttons with the same GroupIndex above 0
// form a group in which at most one is down, and exactly one unless the group allows all up.
class TBarButton : public TBarItem {
 public:
  using TBarItem::TBarItem;

  TBarButtonStyle ButtonStyle = bsDefault;
  int GroupIndex = 0;
  bool AllowAllUp = false;
  // On a bar, an arrow beside the button opens this menu below it (a menu shows the plain entry).
  TBarPopupMenu* DropDownMenu = nullptr;

  bool Down() const { return Down_; }
  // Putting a grouped button down puts the others of its group up.
  void SetDown(bool value);
  // Sets Enabled and the button on a bar follows it.
  void SetEnabled(bool value);
  // The arrow that opens DropDownMenu on a docked bar; null while the item stands on none.
  TControl* DropDownArrow() const;
  // Whether the arrow opens DropDownMenu, while the button itself follows Enabled: a drop-down with
  // nothing to offer is greyed beside a button that still works.
  bool DropDownEnabled() const { return DropDownEnabled_; }
  void SetDropDownEnabled(bool value);

  // A checked button changes its state first, so the click handler reads the new state.
  void Click() override;
  void AddToMenu(TBarMenu& menu, HMENU parent) override;
  TControl* CreateControl(TWinControl* parent) override;
  void ForgetControl() override {
    Control_ = nullptr;
    Arrow_ = nullptr;
  }
  // With a DropDownMenu, the arrow stands right of the button, on the row like the button itself.
  int PlaceOnBar(TWinControl* row, int left, int top) override;

 protected:
  // Shows Enabled on the control the item made for a bar, if it has one.
  virtual void ShowEnabled();
  void ShowTexts() override;

 private:
  void ShowDown();
  void ShowDropDownEnabled();
  TSpeedButton* MakeButton(TWinControl* parent);

  bool Down_ = false;
  bool DropDownEnabled_ = true;
  TSpeedButton* Control_ = nullptr;
  // The drop-down arrow on a bar; enabled as the item is.
  TSpeedButton* Arrow_ = nullptr;
};
