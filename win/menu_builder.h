#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/win/windows_api.h"

class TMenuItem;

// Makes the system's menu of a tree of items, with one command id per command item, and keeps which
// item stands behind each id while the menu lives. Hidden items are left out and separators kept.
class TMenuBuilder {
 public:
  // `caption` gives the text an item shows (with its access key mark), in `codePage` (0: the
  // interface code page) unless the item has a code page of its own.
  explicit TMenuBuilder(std::function<std::string(const TMenuItem&)> caption, int codePage = 0);
  // Destroys the menu unless it was handed over with Release.
  ~TMenuBuilder();
  TMenuBuilder(const TMenuBuilder&) = delete;
  TMenuBuilder& operator=(const TMenuBuilder&) = delete;

  // A pop-up menu of the root's items.
  HMENU BuildPopup(TMenuItem& root);
  // A menu bar whose entries are the root's items, each opening its own items.
  HMENU BuildBar(TMenuItem& root);
  TMenuItem* ItemOf(UINT id) const;
  // The menu is no longer destroyed with the builder (a window that holds it destroys it).
  void Release() { Root_ = nullptr; }
  // Puts each command item's enabled and checked state and its caption into the menu again.
  void SyncStates() const;

 private:
  void Append(HMENU menu, TMenuItem& item);
  HMENU Fill(TMenuItem& parent);
  std::wstring WideCaption(const TMenuItem& item) const;

  std::function<std::string(const TMenuItem&)> Caption_;
  int CodePage_;
  HMENU Root_ = nullptr;
  UINT NextId_ = 1;
  std::map<UINT, TMenuItem*> Commands_;
};
