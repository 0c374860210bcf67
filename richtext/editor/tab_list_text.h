#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/model/text_header.h"
#include "richtext/model/wp_types.h"

// The tab stops dialog's list: one item per tab stop of the current paragraph. An item's text is
// the kind's letter ("A" left, "B" right, "C" centred, "D" decimal) and the position as "%8.2f" in
// centimetres or inches, so a sorted list orders the stops by kind and then by position; what it
// shows is the position with its unit. The decimal separator is the caller's (the user's locale).

struct TTabStopItem {
  int Position = 0;  // twips
  std::uint8_t Kind = 0;

  friend bool operator==(const TTabStopItem&, const TTabStopItem&) = default;
};

// The stops of a paragraph's tab set that the pool holds, ordered by position.
std::vector<TTabStopItem> ParagraphTabStops(const TTextHeader& header, TTabSet tabs);

// Centimetres for euCm, inches for every other unit.
std::string TabListItemText(const TTabStopItem& item, TWPEditUnit unit, char separator);
std::string TabPositionText(int twips, TWPEditUnit unit, char separator);
// The kind an item's text stands for; -1 for text that is no item.
int TabKindOfItem(std::string_view text);
