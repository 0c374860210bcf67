// A landscape page is laid out as it lies: pages break at the lying page's bottom margin, so no line
// runs into the footer and no line falls between two pages.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "richtext/formats/rtf_reader.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/richtext/format_io.h"
#include "tests/support/richtext/landscape_document.h"

namespace {

constexpr int kPixelsPerInch = 96;

struct TPage {
  std::vector<std::string> Lines;
  int Top = 0;  // the top of its first line's text
  int Bottom = 0;
};

class LandscapePagesTest : public ::testing::Test {
 protected:
  LandscapePagesTest() { doc.SetCanvas(&canvas); }

  std::map<int, TPage> Pages() const {
    std::map<int, TPage> pages;
    for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
        if (line->Length == 0) continue;
        TPage& page = pages[line->PageNumber];
        if (page.Lines.empty()) page.Top = line->Y;
        page.Lines.emplace_back(line->Text.get(), static_cast<std::size_t>(line->Length));
        while (!page.Lines.back().empty() && static_cast<unsigned char>(page.Lines.back().back()) < ' ')
          page.Lines.back().pop_back();
        page.Bottom = line->Y + line->Height;
      }
    return pages;
  }

  TRecordingCanvas canvas;
  TWPRTFTextPaint doc;
};

TEST_F(LandscapePagesTest, EveryLineIsOnOnePageAboveTheBottomMargin) {
  ASSERT_EQ(ReadWhole<TWPRtfReader>(doc, LandscapeRtf()), kReadDone);
  ASSERT_TRUE(doc.Header.GetLandscape());
  ASSERT_EQ(doc.Header.LayoutHeight(), 12240);
  doc.FormatAll();

  // The text's room on a page: at most the lying paper's height less both margins.
  const int room = (12240 - 2 * 1440) * kPixelsPerInch / 1440;

  std::vector<std::string> laid;
  const std::map<int, TPage> pages = Pages();
  ASSERT_GT(pages.size(), 1U);
  for (const auto& [number, page] : pages) {
    SCOPED_TRACE("page " + std::to_string(number + 1));
    EXPECT_LE(page.Bottom - page.Top, room);
    laid.insert(laid.end(), page.Lines.begin(), page.Lines.end());
  }
  EXPECT_EQ(laid, LandscapeLines());
  // The footer takes its room from the page, and the page is filled down to it.
  const int linesOnFirst = static_cast<int>(pages.begin()->second.Lines.size());
  EXPECT_GE(linesOnFirst * canvas.LineHeight, room / 2);
}

}  // namespace
