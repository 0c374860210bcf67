#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "richtext/editing/page_list.h"

enum TWPPageRange : std::uint8_t { wprAllPages, wprPageList };
enum TWPPageSides : std::uint8_t { wpsAll, wpsEven, wpsOdd };

// The pages of one print job: up to kEntries pairs of 1-based page numbers, from a typed page
// list or from the job's first..last, and the order they print in.
class TWPPageSelection {
 public:
  static constexpr int kEntries = 20;

  // Fills the table for a job that asks for pages first..last. A list's entries are kept to that
  // span: a range reaching past it is cut to it, a range or single page wholly outside it is
  // dropped. A range typed backwards ("5-3") prints forwards.
  void Prepare(TWPPageRange range, std::string_view pageList, int first, int last);

  // The 1-based pages to print, in table order, of a document of `pageCount` pages: only those that
  // suit `sides`. Pages past the text are left out and the next entry goes on, so "9-10,2" on five
  // pages prints page 2.
  std::vector<int> Pages(TWPPageSides sides, int pageCount) const;

  std::span<const TPageRange, kEntries> Entries() const { return Entries_; }

 private:
  std::array<TPageRange, kEntries> Entries_{};
};
