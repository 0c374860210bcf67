#pragma once

#include <span>
#include <string_view>

// One item of a print job's page list: a single page (To 0) or a range of pages.
struct TPageRange {
  int From = 0;
  int To = 0;
  friend bool operator==(const TPageRange&, const TPageRange&) = default;
};

// Fills `pairs` from a page list such as "1,3,5-7" typed by the user: every pair is first reset to
// (0, 0); each comma-separated item then takes the next pair, a single page as (page, 0), until
// every pair is used; the caller's pairs are the limit. The text is outside input: an
// item whose first number does not convert is dropped without using a pair, so no (0, 0) stands
// before the real pages; a range whose second number does not convert keeps 0 there.
void ParsePageList(std::string_view text, std::span<TPageRange> pairs);
