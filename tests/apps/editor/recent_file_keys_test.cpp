#include "apps/editor/recent_file_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The keys as one text, '.' for an entry without one.
std::string Shown(std::size_t count, std::string_view taken) {
  std::string shown;
  for (const char key :
       RecentFileKeys(count, [taken](char k) { return taken.find(k) != std::string_view::npos; }))
    shown += key == '\0' ? '.' : key;
  return shown;
}

TEST(RecentFileKeys, EntriesTakeDigitsThenTheLettersTheMenusCommandsLeave) {
  const struct {
    std::size_t Count;
    std::string_view Taken;
    std::string_view Expected;
  } cases[] = {
      {0, "CR", ""},
      {3, "CR", "012"},
      {10, "CR", "0123456789"},
      // English: Clear MRU List and Remove Obsolete keep C and R.
      {14, "CR", "0123456789ABDE"},
      // German: Liste leeren and Veraltete entfernen keep L and V.
      {24, "LV", "0123456789ABCDEFGHIJKMNO"},
      {36, "CR", "0123456789ABDEFGHIJKLMNOPQSTUVWXYZ.."},
      {40, "", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ...."},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.Count, c.Taken), c.Expected) << c.Count << " " << c.Taken;
}

}  // namespace
