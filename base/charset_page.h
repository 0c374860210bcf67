#pragma once

#include <span>

// A font character set and the code page its fonts' text is in: the tables of the single-byte and
// the double-byte pages are looked up alike.
struct TCharsetPage {
  int Charset;
  int CodePage;
};

// The page of a set in the table, 0 for a set it lacks.
constexpr int PageOfCharsetIn(std::span<const TCharsetPage> table, int charset) {
  for (const TCharsetPage& entry : table)
    if (entry.Charset == charset) return entry.CodePage;
  return 0;
}

// The set of a page in the table, -1 for a page it lacks.
constexpr int CharsetOfPageIn(std::span<const TCharsetPage> table, int codePage) {
  for (const TCharsetPage& entry : table)
    if (entry.CodePage == codePage) return entry.Charset;
  return -1;
}
