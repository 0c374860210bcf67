#include "richtext/editor/tab_dialog_ctrl.h"

#include <algorithm>

#include "richtext/editor/component_text.h"

namespace {

// The message with each "%s" replaced by the next value in turn.
std::string WithValues(std::string text, std::initializer_list<std::string> values) {
  constexpr std::string_view kPlaceholder = "%s";
  std::size_t from = 0;
  for (const std::string& value : values) {
    const std::size_t at = text.find(kPlaceholder, from);
    if (at == std::string::npos) break;
    text.replace(at, kPlaceholder.size(), value);
    from = at + value.size();
  }
  return text;
}

}  // namespace

void TTabDialogCtrl::Load(const TTextHeader& header, TTabSet tabs) {
  Items_ = ParagraphTabStops(header, tabs);
  DefaultTab_ = std::clamp(header.GetDefaultTabstop(), 0, kDefaultTabRange.Max);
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

TDefaultTabApply TTabDialogCtrl::ApplyDefaultTab(TTabStopTarget& target, int twips) {
  if (twips == DefaultTab_) return TDefaultTabApply::Kept;
  if (!kDefaultTabRange.Holds(twips)) return TDefaultTabApply::OutOfRange;
  if (!target.SetDefaultTab(twips)) return TDefaultTabApply::Refused;
  DefaultTab_ = twips;
  return TDefaultTabApply::Stored;
}

std::string TTabDialogCtrl::RangeText(TWPEditUnit unit, char separator) {
  return WithValues(ComponentText(kDefaultTabRangeString, "The default tab stop must be between %s and %s."),
                    {FormatUnitValue(kDefaultTabRange.Min, unit, separator),
                     FormatUnitValue(kDefaultTabRange.Max, unit, separator)});
}
