// The marks that help the one who edits look the same in a document laid out at 1440 units an inch
// as at screen resolution, at a zoom of 100: the visible blanks, the misspelling zigzag and the gap
// between a word and its underline. Each mark is found as the pixels it adds to the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/win/picture_probe.h"
#include "tests/support/win/window_shot.h"
#include "win/bitmap.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 200;

// What the editor shows, kept to compare with what it shows later. Read through its form's window:
// the editor's own device context keeps the mapping of its layout units.
std::unique_ptr<TBitmap> Picture(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  wintest::Pump();
  auto picture = std::make_unique<TBitmap>(kWidth, kHeight);
  const HDC screen = GetDC(window);
  BitBlt(picture->Canvas().Handle(), 0, 0, kWidth, kHeight, screen, 0, 0, SRCCOPY);
  ReleaseDC(window, screen);
  return picture;
}

bool Dark(COLORREF c) {
  return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128;
}

// The pixels one picture has that another has not, and the box around them.
struct TAddedPixels {
  int Count = 0;
  int Top = kHeight;
  int Bottom = -1;
};

TAddedPixels Added(TBitmap& without, TBitmap& with) {
  TAddedPixels added;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (wintest::PixelOf(without, x, y) == wintest::PixelOf(with, x, y)) continue;
      ++added.Count;
      added.Top = std::min(added.Top, y);
      added.Bottom = std::max(added.Bottom, y);
    }
  return added;
}

// The lowest row with dark pixels: the base line of text without descenders.
int LowestInk(TBitmap& picture) {
  for (int y = kHeight - 1; y >= 0; --y)
    for (int x = 0; x < kWidth; ++x)
      if (Dark(wintest::PixelOf(picture, x, y))) return y;
  return -1;
}

// A mark measured in window pixels: how many it adds, how many rows it spans, and how far below
// the text's base line it starts.
struct TMark {
  int Pixels;
  int Rows;
  int BelowText;
};

std::ostream& operator<<(std::ostream& os, const TMark& mark) {
  return os << mark.Pixels << " pixels in " << mark.Rows << " rows from " << mark.BelowText
            << " below the text";
}

class WindowPixelMarksTest : public ::testing::Test {
 protected:
  // The mark `change` adds to three words, in `mode`; the window is pictured under `name`.
  TMark MarkOf(TWPScreenResMode mode, const std::function<void()>& change, const std::string& name) {
    Form.Edit().SetScreenResMode(mode);
    Form.Edit().SetViewOptions(0);
    Form.Load("{W:nun nun nun}");
    const HWND window = Form.Form().Handle();
    const std::unique_ptr<TBitmap> without = Picture(window);
    change();
    Form.Edit().Reformat();
    const std::unique_ptr<TBitmap> with = Picture(window);
    const std::string modeName = mode == rm1440 ? "_twips" : "_pixels";
    EXPECT_FALSE(SaveWindowShot(window, "window_pixel_marks_" + name + modeName).empty());
    const TAddedPixels added = Added(*without, *with);
    return {added.Count, added.Bottom - added.Top + 1, added.Top - LowestInk(*without)};
  }

  wintest::TWatchdog Watchdog;
  TEditorForm Form{kWidth, kHeight};
};

TEST_F(WindowPixelMarksTest, MarksLookTheSameAtTwipsAsAtScreenPixels) {
  const auto styleMiddleWord = [](WrtStyle style) {
    return [style](TWPCustomRtfEdit& edit) {
      TLine* line = edit.Document().FirstPar->FirstLine;
      for (int i = 4; i < 7; ++i) line->Attrs[i].Style |= style;
    };
  };
  struct TCase {
    const char* Name;
    std::function<void(TWPCustomRtfEdit&)> Change;
    // Rows the mark may stand apart: a blank's dot stands half the font's base line high, which
    // rounds in either unit.
    int PlaceTolerance;
  };
  const TCase cases[] = {
      {"blanks", [](TWPCustomRtfEdit& edit) { edit.SetViewOptions(wpShowSPC); }, 1},
      {"zigzag", styleMiddleWord(afsMisSpelled), 0},
      {"underline", styleMiddleWord(afsUnderline), 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto change = [&] { c.Change(Form.Edit()); };
    const TMark pixels = MarkOf(rmNormal, change, c.Name);
    const TMark twips = MarkOf(rm1440, change, c.Name);
    ASSERT_GT(pixels.Pixels, 0);
    EXPECT_EQ(twips.Rows, pixels.Rows) << twips;
    EXPECT_NEAR(twips.BelowText, pixels.BelowText, c.PlaceTolerance) << twips;
    // The text measures a little narrower in layout units, and the marks along it with it.
    EXPECT_NEAR(twips.Pixels, pixels.Pixels, pixels.Pixels / 5) << twips;
  }
}

}  // namespace
