#include "apps/tray/selected_word.h"

#include <gtest/gtest.h>

namespace {

// The word looked up is the selection without what surrounds it; the chosen word replaces only the word.
TEST(SelectedWord, TheChosenWordTakesOnlyTheWordsPlace) {
  struct TCase {
    const char* Selection;
    const char* LookedUp;
    const char* Replaced;  // with "glad" chosen
  };
  const TCase cases[] = {
      {"happy", "happy", "glad"},
      {"happy ", "happy", "glad "},
      {" \thappy", "happy", " \tglad"},
      {"  happy\r\n", "happy", "  glad\r\n"},
      {"very happy ", "very happy", "glad "},
  };
  for (const TCase& c : cases) {
    const TSelectedWord selected = SplitSelection(c.Selection);
    EXPECT_EQ(selected.Word, c.LookedUp) << c.Selection;
    EXPECT_EQ(selected.Around("glad"), c.Replaced) << c.Selection;
  }
  for (const char* blank : {"", " ", "\r\n\t "}) EXPECT_TRUE(SplitSelection(blank).Word.empty()) << blank;
}

}  // namespace
