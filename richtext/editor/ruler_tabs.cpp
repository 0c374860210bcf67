#include "richtext/editor/ruler_tabs.h"

TTabToggle ToggleTabAt(TTextHeader& header, TTabSet current, int twips, std::uint8_t kind) {
  TTabToggle toggle;
  if (twips <= 0) return toggle;
  if (const int found = header.FindTabInSet(twips, kTabAnyKind, current); found >= 0) {
    toggle.Tabs = TTabSet{1} << found;
  } else {
    header.AddTabStop(twips, kind);
    toggle.Tabs = header.ResultTabs;
  }
  toggle.Remove = (toggle.Tabs & current) != 0;
  return toggle;
}
