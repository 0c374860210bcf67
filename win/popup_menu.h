#pragma once

#include <string>
#include <vector>

#include "base/component.h"
#include "win/control.h"

enum TMenuAutoFlag { maAutomatic, maManual };

// One entry of a menu: a command, a separator (caption "-") or a submenu (an item with items).
class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  std::string Caption;
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  bool Default = false;
  // The code page of the caption when it is not the menu's (0): a word of a dictionary in another
  // language than the menu's own texts.
  int TextCodePage = 0;
  TNotifyEvent OnClick;

  // Adds a child; an item without an owner becomes owned by this one.
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  void Clear();
  int Count() const { return static_cast<int>(Items_.size()); }
  TMenuItem* Items(int index) const { return Items_.at(static_cast<std::size_t>(index)); }
  TMenuItem* ParentItem() const { return Parent_; }
  bool IsLine() const { return Caption == "-"; }

  virtual void Click();

 private:
  std::vector<TMenuItem*> Items_;
  TMenuItem* Parent_ = nullptr;
};

// A context menu built at run time. Unless AutoHotkeys is maManual, items without an accelerator
// are shown with the first free letter of their caption marked; the captions themselves never
// change.
class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TComponent* owner);

  TMenuItem* Items() { return Items_; }
  TMenuAutoFlag AutoHotkeys = maAutomatic;
  // The code page of the captions when it is not the program's interface code page (0): the menu
  // of a component that speaks a language of its own.
  int TextCodePage = 0;
  TNotifyEvent OnPopup;
  // The control whose context menu this is while it shows.
  TComponent* PopupComponent = nullptr;

  // Shows the menu at a screen point and runs the chosen item's click.
  void Popup(int x, int y);
  // The caption an item shows, with the automatic accelerator when there is one.
  std::string DisplayCaption(const TMenuItem& item) const;

 private:
  TMenuItem* Items_;
};
