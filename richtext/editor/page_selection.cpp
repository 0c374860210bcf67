#include "richtext/editor/page_selection.h"

#include <algorithm>
#include <utility>

namespace {

bool SuitsSides(int page, TWPPageSides sides) {
  switch (sides) {
    case wpsOdd:
      return page % 2 == 1;
    case wpsEven:
      return page % 2 == 0;
    case wpsAll:
      break;
  }
  return true;
}

// An entry kept to first..last; (0, 0) when nothing of it lies there.
TPageRange KeptToSpan(TPageRange entry, int first, int last) {
  if (entry.From == 0) return {};
  if (entry.To == 0) return entry.From < first || entry.From > last ? TPageRange{} : entry;
  if (entry.To < entry.From) std::swap(entry.From, entry.To);
  if (entry.To < first || entry.From > last) return {};
  entry.From = std::max(entry.From, first);
  entry.To = std::min(entry.To, last);
  return entry;
}

}  // namespace

void TWPPageSelection::Prepare(TWPPageRange range, std::string_view pageList, int first, int last) {
  if (range == wprPageList) {
    ParsePageList(pageList, Entries_);
  } else {
    Entries_.fill({});
    Entries_[0] = {first, last};
  }
  for (TPageRange& entry : Entries_) entry = KeptToSpan(entry, first, last);
}

std::vector<int> TWPPageSelection::Pages(TWPPageSides sides, int pageCount) const {
  std::vector<int> pages;
  for (const TPageRange& entry : Entries_) {
    if (entry.From <= 0) continue;
    // A single page is a range of one; a range stops at the end of the text, which also bounds
    // "all pages" (up to 16777215) by the document.
    const int to = std::min(entry.To == 0 ? entry.From : entry.To, pageCount);
    for (int page = entry.From; page <= to; ++page) {
      if (SuitsSides(page, sides)) pages.push_back(page);
    }
  }
  return pages;
}
