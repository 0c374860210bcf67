#pragma once

#include <cstdint>

#include "richtext/model/text_header.h"

// What a click on a ruler does to the current paragraph's tab stops: a click on one of its stops
// removes that stop, whatever kind the ruler would add; a click elsewhere right of the text area's
// left edge adds a stop of the chosen kind to the document's pool.
struct TTabToggle {
  TTabSet Tabs = 0;     // the pool entries to add or remove; empty: nothing to do
  bool Remove = false;  // the entries are among the paragraph's own
};

// `twips` is the click's distance from the text area's left edge; `current` the paragraph's tab set.
TTabToggle ToggleTabAt(TTextHeader& header, TTabSet current, int twips, std::uint8_t kind);
