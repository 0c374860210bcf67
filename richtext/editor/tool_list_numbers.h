#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Numbers in the tool lists (sizes, colour indexes): items read as numbers, and where a list shows
// a number it may not hold yet.

// The item's text without surrounding blanks as a decimal number; none when it is not one or does
// not fit an int.
std::optional<int> ListItemNumber(std::string_view text);

// Where a list shows `number`: the first item with that number is selected; otherwise a new item,
// a blank and the number, goes before the first item with a larger number, or at the end.
struct TListNumberPlace {
  int Index = 0;
  bool Insert = false;  // Text is to be inserted at Index, then selected
  std::string Text;
};
TListNumberPlace PlaceNumberInList(std::span<const std::optional<int>> itemNumbers, int number);

// The item a list shows for a text: the one equal to it, else to a blank and it, else to two blanks
// and it; -1 when none.
int FindShownItem(std::span<const std::string> items, std::string_view text);
