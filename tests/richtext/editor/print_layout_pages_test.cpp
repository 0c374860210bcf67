// Print Layout shows the pages as they come out: at every zoom a page starts with the line the
// preview (without a printer) or the printer (when the text is laid out for one) starts it with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/printer_engine.h"
#include "richtext/formats/rtf_reader.h"
#include "tests/richtext/editor/recording_printer.h"
#include "tests/support/pixel_font_canvas.h"
#include "tests/support/richtext/format_io.h"
#include "tests/support/richtext/landscape_document.h"
#include "tests/support/richtext/window_host.h"

namespace {

constexpr std::uint8_t kPrintLayoutBits = 143;  // the editor's Print Layout
constexpr int kPrinterDots = 600;

std::string LineText(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) < ' ') text.pop_back();
  return text;
}

// The first body text painted on a page, past the footer "Page"; nothing for a page of none.
void KeepFirstBodyText(const std::vector<TRecordingCanvas::TPlacedText>& placed,
                       std::vector<std::string>& starts) {
  for (const TRecordingCanvas::TPlacedText& text : placed)
    if (text.Text != "Page") {
      starts.push_back(LineText(text.Text));
      return;
    }
}

// A printer of letter paper lying, drawing on a canvas that measures as a 600-dot device; the first
// text of every printed page is kept.
class TLyingPaperPrinter : public TRecordingPrinter {
 public:
  TLyingPaperPrinter() {
    sheet.PixelsPerInch = kPrinterDots;
    Paper = &sheet;
    PaperWidth = 11 * kPrinterDots;
    PaperHeight = kPrinterDots * 17 / 2;
  }
  void BeginDoc() override {
    TRecordingPrinter::BeginDoc();
    sheet.Placed.clear();
  }
  void NewPage() override {
    KeepFirstText();
    TRecordingPrinter::NewPage();
  }
  void EndDoc() override {
    KeepFirstText();
    TRecordingPrinter::EndDoc();
  }

  TPixelFontCanvas sheet;
  std::vector<std::string> PageStarts;

 private:
  void KeepFirstText() {
    KeepFirstBodyText(sheet.Placed, PageStarts);
    sheet.Placed.clear();
  }
};

// The landscape document of 240 lines in Print Layout on a 96-pixel screen whose fonts round to
// whole pixels at the zoom.
class PrintLayoutPagesTest : public ::testing::TestWithParam<int> {
 protected:
  PrintLayoutPagesTest() {
    doc.Host = &host;
    doc.SetCanvas(&screen);
    doc.SetWidth(host.Width);
    doc.SetHeight(host.Height);
    doc.SetScreenResMode(rm1440);
    doc.PageLayoutBits = kPrintLayoutBits;
    EXPECT_EQ(ReadWhole<TWPRtfReader>(doc, LandscapeRtf()), kReadDone);
    doc.FormatAll();
    engine.Document = &doc;
  }

  // The first line of text of every page as Print Layout lays them out.
  std::vector<std::string> LaidOutPageStarts() const {
    std::vector<std::string> starts;
    int page = -1;
    for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
        const std::string text =
            LineText(std::string(line->Text.get(), static_cast<std::size_t>(line->Length)));
        if (line->PageNumber == page || text.empty()) continue;
        page = line->PageNumber;
        starts.push_back(text);
      }
    return starts;
  }

  // The first line of every page the preview paints, each page on a metafile-like canvas of the
  // screen's resolution, which lays the text out for the page.
  std::vector<std::string> PreviewPageStarts() {
    std::vector<std::string> starts;
    for (int page = 0;; ++page) {
      TPixelFontCanvas preview;
      preview.Technology = kTechnologyMetafile;
      const bool more = engine.PaintPageOnCanvas(&preview, {0, 0, 528, 408}, 0,
                                                 ppmUseBorders | ppmStretchWidth | ppmStretchHeight, page);
      KeepFirstBodyText(preview.Placed, starts);
      if (!more || page > 20) break;
    }
    return starts;
  }

  TWindowHost host{900, 600};
  TPixelFontCanvas screen;
  TWPRTFTextInput doc;
  TWPPrinterEngine engine;
};

TEST_P(PrintLayoutPagesTest, WithoutAPrinterThePagesAreThePreviewsAtEveryZoom) {
  doc.SetZooming(GetParam());
  const std::vector<std::string> shown = LaidOutPageStarts();
  ASSERT_GT(shown.size(), 2u);
  EXPECT_EQ(shown, PreviewPageStarts());
  doc.SetZooming(100);
  EXPECT_EQ(shown, LaidOutPageStarts()) << "the same pages as at 100 per cent";
}

TEST_P(PrintLayoutPagesTest, LaidOutForAPrinterThePagesAreThePrintedOnesAtEveryZoom) {
  TLyingPaperPrinter printer;
  const TWPPrinterWrapperOverride usePrinter{&printer};
  // The printer's information context, which the text is measured on.
  TPixelFontCanvas information;
  information.PixelsPerInch = kPrinterDots;
  doc.SetReferenceDevice(&information);
  doc.SetWYSIWYG(true);
  doc.SetZooming(GetParam());
  const std::vector<std::string> shown = LaidOutPageStarts();
  ASSERT_GT(shown.size(), 2u);
  ASSERT_EQ(engine.PrintByPagePainting(0, TWPPrinterEngine::kLastPage), TWPPrintOutcome::Completed);
  EXPECT_EQ(shown, printer.PageStarts);
  EXPECT_EQ(shown, LaidOutPageStarts()) << "the screen's pages come back after the print";
}

INSTANTIATE_TEST_SUITE_P(Zooms, PrintLayoutPagesTest, ::testing::Values(50, 81, 100, 150, 200),
                         [](const auto& info) { return "Zoom" + std::to_string(info.param); });

}  // namespace
