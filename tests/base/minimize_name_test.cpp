#include "base/minimize_name.h"

#include <gtest/gtest.h>

#include "base/file_name.h"
#include "tests/support/recording_canvas.h"

namespace {

// Every character one pixel wide, so widths are lengths.
TEST(MinimizeNameTest, FoldersGiveWayFromTheLeftAndTheNameStays) {
  TRecordingCanvas canvas;
  canvas.Widths.fill(1);
  const std::string d(1, PathDelim);
  struct TCase {
    const char* Path;
    int Width;
    std::string Expected;
  };
  const TCase cases[] = {
      {"C:\\Letters\\2026\\May.rtf", 40, "C:\\Letters\\2026\\May.rtf"},
      {"C:\\Letters\\2026\\May.rtf", 20, "C:" + d + "..." + d + "2026" + d + "May.rtf"},
      {"C:\\Letters\\2026\\May.rtf", 15, "C:" + d + "..." + d + "May.rtf"},
      {"C:\\Letters\\2026\\May.rtf", 11, "..." + d + "May.rtf"},
      {"C:\\Letters\\2026\\May.rtf", 3, "May.rtf"},
      {"\\\\server\\share\\docs\\a.txt", 24, "\\\\server\\share" + d + "..." + d + "a.txt"},
      {"/home/user/notes.txt", 15, d + "..." + d + "notes.txt"},
      {"plain.txt", 2, "plain.txt"},
      {"", 0, ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MinimizeName(c.Path, canvas, c.Width), c.Expected) << c.Path << " " << c.Width;
}

}  // namespace
