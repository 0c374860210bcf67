#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/win/windows_api.h"

class TBarItem;
class TBarSubItem;

// One menu tree made from bar items: the form's menu bar or a pop-up. Items add their entries
// (AddToMenu); a sub-item's menu is filled each time it opens, so captions, states and lists are
// those of that moment. The owner window passes the menu messages on (InitPopup, Command).
class TBarMenu {
 public:
  explicit TBarMenu(bool menuBar);
  ~TBarMenu();
  TBarMenu(const TBarMenu&) = delete;
  TBarMenu& operator=(const TBarMenu&) = delete;

  HMENU Handle() const { return Handle_; }
  // Fills the top level with the entries of `links`.
  void Build(const std::vector<TBarItem*>& links);
  // A sub-menu of this tree opens; false when `menu` is none of it.
  bool InitPopup(HMENU menu);
  // Runs the entry with this id; false when the id is none of this tree's.
  bool Command(UINT id);

  // For the items.
  void AddCommand(HMENU menu, const std::string& text, bool enabled, bool checked,
                  std::function<void()> action);
  // An entry that shows a picture instead of a text, or before `text` when one is given; the caller
  // keeps the bitmap alive while the menu shows.
  void AddPictureCommand(HMENU menu, HBITMAP picture, bool enabled, bool checked,
                         std::function<void()> action, const std::string& text = {});
  void AddSubMenu(HMENU menu, const std::string& text, bool enabled, TBarSubItem& subItem);
  void AddItems(HMENU menu, const std::vector<TBarItem*>& links);

 private:
  UINT NewId(std::function<void()> action);
  void Clear(HMENU menu);

  HMENU Handle_;
  std::map<UINT, std::function<void()>> Actions_;
  std::map<HMENU, TBarSubItem*> SubMenus_;
  UINT NextId_ = 1;
};
