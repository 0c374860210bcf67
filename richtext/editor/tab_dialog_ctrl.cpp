#include "richtext/editor/tab_dialog_ctrl.h"

#include <algorithm>

void TTabDialogCtrl::Load(const TTextHeader& header, TTabSet tabs) {
  Items_ = ParagraphTabStops(header, tabs);
  DefaultTab_ = std::clamp(header.GetDefaultTabstop(), kDefaultTabRange.Min, kDefaultTabRange.Max);
}

TTabInsert TTabDialogCtrl::Insert(TTabStopTarget& target, int position, std::uint8_t kind) {
  if (position <= 0) return TTabInsert::NoPosition;
  const TTabStopItem item{position, kind};
  // A paragraph holds one stop at a place, whatever its kind.
  if (std::any_of(Items_.begin(), Items_.end(),
                  [position](const TTabStopItem& listed) { return listed.Position == position; }))
    return TTabInsert::Duplicate;
  if (!target.ChangeTab(position, kind, false)) return TTabInsert::NotAdded;
  Items_.insert(
      std::upper_bound(Items_.begin(), Items_.end(), item,
                       [](const TTabStopItem& a, const TTabStopItem& b) { return a.Position < b.Position; }),
      item);
  return TTabInsert::Added;
}

bool TTabDialogCtrl::Delete(TTabStopTarget& target, const TTabStopItem& item) {
  const auto found = std::find(Items_.begin(), Items_.end(), item);
  if (found == Items_.end() || !target.ChangeTab(item.Position, item.Kind, true)) return false;
  Items_.erase(found);
  return true;
}

void TTabDialogCtrl::DeleteAll(TTabStopTarget& target) {
  target.ClearTabs();
  Items_.clear();
}

bool TTabDialogCtrl::ApplyDefaultTab(TTabStopTarget& target, int twips) {
  if (twips == DefaultTab_) return true;
  if (!kDefaultTabRange.Holds(twips) || !target.SetDefaultTab(twips)) return false;
  DefaultTab_ = twips;
  return true;
}
