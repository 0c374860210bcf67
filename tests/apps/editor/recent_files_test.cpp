#include "apps/editor/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/apps/editor/exact_settings_store.h"

namespace {

using TPaths = std::vector<std::string>;

std::string Doc(int n) {
  return "C:\\docs\\letter" + std::to_string(n) + ".rtf";
}

TEST(RecentFiles, TheListHoldsTheLimitPlusOneNewestFirstAndListedPathsKeepTheirPlace) {
  TRecentFiles recent(9);
  for (int n = 1; n <= 11; ++n) recent.Add(Doc(n));
  ASSERT_EQ(recent.Items().size(), 10u);
  EXPECT_EQ(recent.Items().front(), Doc(11));
  EXPECT_EQ(recent.Items().back(), Doc(2));

  // The list is trimmed to the limit first; a listed path, whatever its case, is not added again.
  recent.Add("c:\\DOCS\\LETTER5.RTF");
  ASSERT_EQ(recent.Items().size(), 9u);
  EXPECT_EQ(recent.Items()[6], Doc(5));
  EXPECT_EQ(recent.Items().back(), Doc(3));

  recent.SetLimit(0);
  recent.Add(Doc(12));
  EXPECT_EQ(recent.Items(), TPaths{Doc(12)});
}

TEST(RecentFiles, TakingAnEntryRemovesItAndObsoleteEntriesGo) {
  TRecentFiles recent(9);
  for (int n = 1; n <= 4; ++n) recent.Add(Doc(n));
  EXPECT_EQ(recent.Take(1), Doc(3));
  EXPECT_EQ(recent.Take(7), "");
  EXPECT_EQ(recent.Take(-1), "");
  recent.RemoveObsolete([](const std::string& path) { return path != Doc(4) && path != Doc(1); });
  EXPECT_EQ(recent.Items(), TPaths{Doc(2)});
}

// Wine lists a key's values sorted by name ("F10" before "F2"); the list comes back in the order it
// was written all the same, across a restart with more than ten entries.
TEST(RecentFiles, EntriesReadBackInTheirOrderPastTenEntries) {
  TExactSettingsStore store;
  TRecentFiles saved(20);
  for (int n = 1; n <= 12; ++n) saved.Add(Doc(n));
  saved.Write(store);
  ASSERT_EQ(store.Sections[RecentFilesSection].size(), 12u);

  TRecentFiles read(20);
  read.Read(store);
  EXPECT_EQ(read.Items(), saved.Items());
}

TEST(RecentFiles, WritingReplacesTheWholeSection) {
  TExactSettingsStore store;
  store.WriteString(RecentFilesSection, "F7", "C:\\stale.rtf");
  TRecentFiles recent(9);
  recent.Add(Doc(1));
  recent.Write(store);
  EXPECT_EQ(store.Sections[RecentFilesSection], (std::map<std::string, std::string>{{"F0", Doc(1)}}));
}

// The section is outside input: a gap ends the list, an empty value is skipped, and no more entries
// are read than any list may hold.
TEST(RecentFiles, ReadingStopsAtAGapAndAtTheLargestList) {
  TExactSettingsStore gap;
  gap.WriteString(RecentFilesSection, "F0", Doc(0));
  gap.WriteString(RecentFilesSection, "F1", "");
  gap.WriteString(RecentFilesSection, "F2", Doc(2));
  gap.WriteString(RecentFilesSection, "F4", Doc(4));
  TRecentFiles recent(9);
  recent.Read(gap);
  EXPECT_EQ(recent.Items(), (TPaths{Doc(0), Doc(2)}));

  TExactSettingsStore many;
  for (int n = 0; n < 150; ++n) many.WriteString(RecentFilesSection, "F" + std::to_string(n), Doc(n));
  recent.Read(many);
  EXPECT_EQ(recent.Items().size(), static_cast<std::size_t>(TRecentFiles::MaxStoredEntries));
}

}  // namespace
