#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/printer_engine.h"
#include "richtext/model/special_text_property.h"
#include "tests/richtext/editor/recording_printer.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/placed_lines.h"
#include "tests/support/richtext/three_page_document.h"
#include "tests/support/richtext/window_host.h"

namespace {

constexpr int kPrinterDpi = 600;
constexpr int kInch = 1440;

// A recording printer drawing on a letter page of 600 pixels per inch whose printable area starts
// 75 pixels from the left edge and 100 from the top; the texts of each page are kept apart.
class TPaperPrinter : public TRecordingPrinter {
 public:
  TPaperPrinter() {
    sheet.PixelsPerInch = kPrinterDpi;
    Paper = &sheet;
    PaperWidth = 5100;
    PaperHeight = 6600;
    Offsets = {75, 100, kPrinterDpi, kPrinterDpi};
  }
  void NewPage() override {
    Breaks.push_back(sheet.Placed.size());
    TRecordingPrinter::NewPage();
  }
  // Each page's texts, joined by blanks.
  std::vector<std::string> PageTexts() const {
    std::vector<std::string> pages;
    std::size_t page = 0;
    for (std::size_t i = 0; i < sheet.Placed.size(); ++i) {
      while (page < Breaks.size() && i >= Breaks[page]) ++page;
      if (pages.size() <= page) pages.resize(page + 1);
      pages[page] += (pages[page].empty() ? "" : " ") + sheet.Placed[i].Text;
    }
    return pages;
  }

  TRecordingCanvas sheet;
  std::vector<std::size_t> Breaks;
};

// The three-page document shown on a 96-pixel screen, printed by the engine on the paper printer.
class PrintDocumentTest : public ::testing::Test {
 protected:
  PrintDocumentTest() {
    doc.Host = &host;
    doc.SetCanvas(&screen);
    doc.SetWidth(host.Width);
    doc.SetHeight(host.Height);
    BuildThreePageDocument(doc, false);
    engine.Document = &doc;
  }

  void UseMode(TWPScreenResMode mode) {
    doc.SetScreenResMode(mode);
    doc.FormatAll();
  }
  void AddHeaderAndFooter() {
    BuildThreePageDocument(doc, true);
    doc.FormatAll();
  }
  TWPPrintOutcome Print(TWPScreenResMode mode) {
    return mode == rm1440 ? engine.PrintByPagePainting(0, TWPPrinterEngine::kLastPage)
                          : engine.PrintByFormatting(0, TWPPrinterEngine::kLastPage);
  }

  TWindowHost host{400, 300};
  TRecordingCanvas screen;
  TWPRTFTextInput doc;
  TPaperPrinter printer;
  TWPPrinterWrapperOverride usePaper{&printer};
  TWPPrinterEngine engine;
};

// Both print paths: rmNormal documents are laid out at the printer's resolution, rm1440 ones
// paint their pages in twips.
class PrintPathTest : public PrintDocumentTest, public ::testing::WithParamInterface<TWPScreenResMode> {};

TEST_P(PrintPathTest, PagesReachThePrinterWithTheirHeadersAndFooters) {
  UseMode(GetParam());
  AddHeaderAndFooter();
  using TPages = std::vector<std::string>;
  struct TCase {
    TWPPageRange Range;
    const char* List;
    TWPPrintHeaderFooter Rule;
    TWPPrintHeaderFooterOnLastPage OnLastPage;
    TPages Printed;
  };
  const TWPPrintHeaderFooterOnLastPage both = wprHeader | wprFooter;
  for (const TCase& c : {
           TCase{wprAllPages, "", wprOnAllPages, both, {"head one foot", "head two foot", "head three foot"}},
           TCase{wprPageList, "3,1", wprOnAllPages, both, {"head three foot", "head one foot"}},
           TCase{wprAllPages, "", wprNever, both, {"one", "two", "three"}},
           TCase{wprAllPages, "", wprOnlyOnFirstPage, both, {"head one foot", "two", "three"}},
           TCase{wprAllPages, "", wprNotOnFirstPage, both, {"one", "head two foot", "head three foot"}},
           // The last page keeps only what the option names.
           TCase{wprAllPages, "", wprOnAllPages, wprFooter, {"head one foot", "head two foot", "three foot"}},
       }) {
    printer.sheet.Placed.clear();
    printer.Breaks.clear();
    engine.PageRange = c.Range;
    engine.PageList = c.List;
    engine.SetPrintHeaderFooter(c.Rule);
    engine.PrintHeaderFooterOnLastPage = c.OnLastPage;
    EXPECT_EQ(Print(GetParam()), TWPPrintOutcome::Completed);
    EXPECT_EQ(printer.PageTexts(), c.Printed) << c.List << " rule " << int{c.Rule};
  }
}

TEST_P(PrintPathTest, PagesArePlacedOnThePrintableAreaAtThePrintersResolution) {
  UseMode(GetParam());
  struct TEventCall {
    int X, Y, W, H, PageNumber, LineNumber, Resolution;
  };
  std::vector<TEventCall> headers;
  std::vector<TEventCall> footers;
  auto recordInto = [this](std::vector<TEventCall>& calls) {
    return [this, &calls](TObject*, TCustomCanvas&, int x, int y, int w, int h, int page, int line) {
      calls.push_back({x, y, w, h, page, line, doc.Header.YPixelsPerInch});
    };
  };
  engine.PrintHeader = recordInto(headers);
  engine.PrintFooter = recordInto(footers);
  engine.PageRange = wprPageList;
  engine.PageList = "2";
  ASSERT_EQ(Print(GetParam()), TWPPrintOutcome::Completed);
  // Device units: the printer's pixels, or twips for a document that paints its pages.
  const int perInch = GetParam() == rm1440 ? kInch : kPrinterDpi;
  ASSERT_EQ(printer.sheet.Placed.size(), 1u);
  EXPECT_EQ(printer.sheet.Placed[0].X, perInch - 75 * perInch / kPrinterDpi);
  // The events get the text area's column and the margins above and below it in the printer's
  // pixels, measured from the printable area.
  ASSERT_EQ(headers.size(), 1u);
  ASSERT_EQ(footers.size(), 1u);
  const int textWidth = 6 * kPrinterDpi + kPrinterDpi / 2;
  EXPECT_EQ(headers[0].X, kPrinterDpi - 75);
  EXPECT_EQ(headers[0].Y, -100);
  EXPECT_EQ(headers[0].W, textWidth);
  EXPECT_EQ(headers[0].H, kPrinterDpi);
  EXPECT_EQ(headers[0].PageNumber, 2);
  EXPECT_EQ(headers[0].LineNumber, 1);
  EXPECT_EQ(footers[0].Y, 11 * kPrinterDpi - kPrinterDpi - 100);
  EXPECT_EQ(footers[0].H, kPrinterDpi);
  EXPECT_EQ(footers[0].LineNumber, 2);
  // The document was laid out for the printer while it printed.
  EXPECT_EQ(headers[0].Resolution, perInch);
}

TEST_P(PrintPathTest, AnIndentedNarrowTablePrintsAtItsWidth) {
  const std::int32_t key = AddTableDef(doc, "", 0, 0, 0);
  const std::string cell = "cell,key=" + std::to_string(key);
  BuildDocument(doc, "<" + cell + ",next,w=100,l=0>a/<" + cell + ",prev,w=155,l=100>b");
  UseMode(GetParam());
  // An inch in from the margin, leaving two on the right: 3.5 of the text's 6.5 inches.
  doc.SetRowIndents(false, kInch, 2 * kInch);
  ASSERT_EQ(Print(GetParam()), TWPPrintOutcome::Completed);
  const int perInch = GetParam() == rm1440 ? kInch : kPrinterDpi;
  const int printableLeft = 75 * perInch / kPrinterDpi;
  struct TCase {
    const char* Text;
    double CellLeft;  // inches from the paper's edge
  } cases[] = {{"a", 2.0}, {"b", 2.0 + 3.5 * 100 / 255}};
  for (const TCase& c : cases) {
    const auto printed = std::find_if(printer.sheet.Placed.begin(), printer.sheet.Placed.end(),
                                      [&](const auto& placed) { return placed.Text == c.Text; });
    ASSERT_NE(printed, printer.sheet.Placed.end()) << c.Text;
    // The cell's text stands its small text margin inside the cell.
    const int edge = static_cast<int>(c.CellLeft * perInch) - printableLeft;
    EXPECT_GE(printed->X, edge) << c.Text;
    EXPECT_LT(printed->X, edge + perInch / 10) << c.Text;
  }
}

TEST_P(PrintPathTest, ShadingPrintsAcrossTheParagraphAndBordersUnlessTheJobIgnoresThem) {
  const std::string framed = "<brd,bf=" + std::to_string(kBorderSet | kBorderAllSides) + ">";
  BuildDocument(doc, "<shade=50,li=720,fi=720>Shaded/<shade=50>/" + framed + "framed");
  constexpr int kBlack = 15;  // the standard colours' black; colour 0 is no background
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    if (par->Shading != 0)
      par->ShadingColor = static_cast<std::uint8_t>(doc.ExtendedColorMode ? kBlack : kBlack << 4);
  UseMode(GetParam());
  const int perInch = GetParam() == rm1440 ? kInch : kPrinterDpi;
  const int margin = perInch - 75 * perInch / kPrinterDpi;
  const int right = margin + 13 * perInch / 2;
  const TColor shade = RGBColor(128, 128, 128);  // half of black
  auto fillsIn = [this](TColor color) {
    std::vector<TRect> fills;
    for (std::size_t i = 0; i < printer.sheet.Fills.size(); ++i)
      if (printer.sheet.FillColors[i] == color) fills.push_back(printer.sheet.Fills[i]);
    return fills;
  };
  for (const TWPPrintOptions options : {0u, unsigned{wpIgnoreShading}, unsigned{wpIgnoreBorders}}) {
    SCOPED_TRACE(testing::Message() << "options " << options);
    printer.sheet.Fills.clear();
    printer.sheet.FillColors.clear();
    doc.PrintOptions = options;
    ASSERT_EQ(Print(GetParam()), TWPPrintOutcome::Completed);
    const std::vector<TRect> shaded = fillsIn(shade);
    // The indented line from its left indent, the empty one from the margin, both to the right margin.
    auto shadedFrom = [&](int left) {
      return std::any_of(shaded.begin(), shaded.end(),
                         [&](const TRect& r) { return r.Left == left && r.Right == right; });
    };
    EXPECT_EQ(shadedFrom(margin + perInch / 2), !(options & wpIgnoreShading));
    EXPECT_EQ(shadedFrom(margin), !(options & wpIgnoreShading));
    if (options & wpIgnoreShading) {
      EXPECT_TRUE(shaded.empty());
    }
    EXPECT_EQ(fillsIn(clWindowText).empty(), (options & wpIgnoreBorders) != 0);
  }
}

TEST_P(PrintPathTest, TheScreenLayoutComesBackAfterEveryJob) {
  UseMode(GetParam());
  AddHeaderAndFooter();
  doc.YOffset = 40;
  const std::vector<TPlacedLine> before = PlacedLines(doc);
  const std::uint32_t paintMode = doc.PaintMode;
  const int resolution = doc.Header.YPixelsPerInch;
  auto expectScreenLayout = [&](const char* job) {
    EXPECT_EQ(PlacedLinesDifference(PlacedLines(doc), before), "") << job;
    EXPECT_EQ(doc.Canvas(), &screen) << job;
    EXPECT_EQ(doc.PaintMode, paintMode) << job;
    EXPECT_EQ(doc.Header.YPixelsPerInch, resolution) << job;
    EXPECT_EQ(doc.YOffset, 40) << job;
    EXPECT_FALSE(doc.Printing) << job;
    EXPECT_FALSE(doc.LayoutLock) << job;
    EXPECT_EQ(engine.PhysicalOffsetX, 0) << job;
  };

  EXPECT_EQ(Print(GetParam()), TWPPrintOutcome::Completed);
  expectScreenLayout("completed");

  // Painting that raises on page 2 aborts the document and passes the exception on.
  printer.Log.clear();
  engine.PrintHeader = [](TObject*, TCustomCanvas&, int, int, int, int, int page, int) {
    if (page == 2) throw std::runtime_error("out of ink");
  };
  EXPECT_THROW(Print(GetParam()), std::runtime_error);
  EXPECT_EQ(printer.Log, "copies 1|begin|new|abort|copies 1");
  expectScreenLayout("raised");

  // A document busy with something else refuses its pages: the job fails.
  engine.PrintHeader = nullptr;
  printer.Log.clear();
  doc.Busy = true;
  EXPECT_EQ(Print(GetParam()), TWPPrintOutcome::Failed);
  doc.Busy = false;
  EXPECT_EQ(printer.Log, "copies 1|begin|abort|copies 1");
  expectScreenLayout("refused");
}

// A page of an rm1440 document painted into a rectangle of a 96-pixel preview canvas.
class PaintPageTest : public PrintDocumentTest {
 protected:
  PaintPageTest() { UseMode(rm1440); }
  bool Paint(TPrintPageMode mode, int zoom, int pageIndex, const TRect& rect = {10, 20, 826, 1076}) {
    preview.Placed.clear();
    preview.Polylines.clear();
    return engine.PaintPageOnCanvas(&preview, rect, zoom, mode, pageIndex);
  }
  int TextY(const std::string& text) const {
    for (const TRecordingCanvas::TPlacedText& placed : preview.Placed)
      if (placed.Text == text) return placed.Y;
    ADD_FAILURE() << text << " not painted";
    return 0;
  }

  TRecordingCanvas preview;
};

TEST_F(PaintPageTest, APageFillsItsRectangleAtItsZoom) {
  struct TCase {
    TPrintPageMode Mode;
    int Zoom;
    TRect Rect;
    int PaintedZoom, PaintedWidth, PaintedHeight;
    int TextX;  // in twips, which the preview maps to its zoom
  };
  for (const TCase& c : {
           // The whole page from the rectangle's corner: the text stands a margin in.
           TCase{ppmUseBorders, 0, {10, 20, 826, 1076}, 100, 816, 1056, 150 + kInch},
           // The text area alone, at the rectangle's corner.
           TCase{0, 50, {10, 20, 826, 1076}, 50, 312, 432, 300},
           // Both stretches take the smaller fit: the width's.
           TCase{
               ppmUseBorders | ppmStretchWidth | ppmStretchHeight, 0, {0, 0, 408, 600}, 50, 408, 528, kInch},
           TCase{ppmStretchHeight, 0, {0, 0, 100, 432}, 50, 312, 432, 0},
       }) {
    EXPECT_TRUE(Paint(c.Mode, c.Zoom, 0, c.Rect));
    EXPECT_EQ(engine.PaintedZoom, c.PaintedZoom) << c.Mode;
    EXPECT_EQ(engine.PaintedWidth, c.PaintedWidth) << c.Mode;
    EXPECT_EQ(engine.PaintedHeight, c.PaintedHeight) << c.Mode;
    EXPECT_EQ(engine.DevicePageRect, (TRect{0, 0, 816, 1056})) << c.Mode;
    ASSERT_EQ(preview.Placed.size(), 1u) << c.Mode;
    EXPECT_EQ(preview.Placed[0].Text, "one");
    EXPECT_EQ(preview.Placed[0].X, c.TextX) << c.Mode;
  }
}

TEST_F(PaintPageTest, SmallTextShowsAsBlocksOnlyWhereAskedFor) {
  // The test font's letters are far below 4 pixels of a page shown at a tenth of its size.
  ASSERT_TRUE(Paint(ppmUseBorders | ppmDrawSmallAsBlock, 10, 0));
  EXPECT_TRUE(preview.Placed.empty());
  EXPECT_NE(std::find(preview.FillColors.begin(), preview.FillColors.end(), clBtnShadow),
            preview.FillColors.end());
  EXPECT_EQ(doc.SmallTextHeight, 0) << "the page's threshold stays with the page";
  Paint(ppmUseBorders, 10, 0);
  ASSERT_EQ(preview.Placed.size(), 1u);
  EXPECT_EQ(preview.Placed[0].Text, "one");
}

TEST_F(PaintPageTest, MirroredMarginsSwapOnEvenPageNumbers) {
  doc.Header.SetRightMargin(kInch / 2);
  doc.FormatAll();
  engine.PageMirror = true;
  for (int page : {0, 1, 2}) {
    Paint(ppmUseBorders, 100, page, {0, 0, 816, 1056});
    ASSERT_EQ(preview.Placed.size(), 1u);
    EXPECT_EQ(preview.Placed[0].X, page == 1 ? kInch / 2 : kInch) << page;
  }
  // Without the page's margins there is nothing to mirror.
  Paint(0, 100, 1, {0, 0, 816, 1056});
  EXPECT_EQ(preview.Placed[0].X, 0);
}

TEST_F(PaintPageTest, HeadersAndFootersKeepTheirPlaceAroundTheBody) {
  AddHeaderAndFooter();
  const int height = doc.GetSpecialText(srAllPages, kHeaderText)->Height;
  ASSERT_GT(height, 0);
  // Inside the page margins a header that fits ends at the text area, where the body starts; outside
  // them it starts there and pushes the body down by itself and its margin. The footer ends at the
  // footer margin, or at the text area's bottom.
  for (bool inMargins : {true, false}) {
    doc.Header.PrintHeaderFooterInPageMargins = inMargins;
    doc.FormatAll();
    Paint(ppmUseBorders, 100, 0, {0, 0, 816, 1056});
    const int bodyShift = TextY("one") - TextY("head");
    EXPECT_EQ(bodyShift, inMargins ? height : height + kInch / 2) << inMargins;
    const int footerTop = inMargins ? 15840 - kInch / 2 - height : 15840 - kInch - height;
    const int headerTop = inMargins ? kInch - height : kInch;
    EXPECT_EQ(TextY("foot") - TextY("head"), footerTop - headerTop) << inMargins;
  }
}

TEST_F(PaintPageTest, TheFrameLiesOnePixelOutsideTheTextArea) {
  Paint(ppmUseBorders | ppmPrintFrame, 100, 0);
  ASSERT_EQ(preview.Polylines.size(), 1u);
  const TRecordingCanvas::TPolyline& frame = preview.Polylines[0];
  EXPECT_EQ(frame.Pen.Style, psDot);
  EXPECT_EQ(frame.Pen.Color, clBtnShadow);
  const std::vector<TPoint> corners{{105, 115}, {730, 115}, {730, 980}, {105, 980}, {105, 115}};
  EXPECT_EQ(frame.Points, corners);
  // The preview measures in its pixels again, as it did before the painting.
  EXPECT_EQ(preview.LogicalUnits, 0);
}

TEST_F(PaintPageTest, APreviewCallsTheEventsOnlyWhenAsked) {
  std::vector<int> pages;
  engine.PrintHeader = [&pages](TObject*, TCustomCanvas&, int, int, int, int, int page, int) {
    pages.push_back(page);
  };
  engine.PrintFooter = [&pages](TObject*, TCustomCanvas&, int, int, int, int, int page, int) {
    pages.push_back(-page);
  };
  Paint(ppmUseBorders, 0, 1);
  EXPECT_TRUE(pages.empty());
  Paint(ppmUseBorders | ppmUseEvents, 0, 1);
  EXPECT_EQ(pages, (std::vector<int>{2, -2}));
}

TEST_F(PaintPageTest, PaintingAnotherCanvasLeavesTheScreenAsItWas) {
  const std::vector<TPlacedLine> before = PlacedLines(doc);
  // Whether text follows: the answer without a canvas too, where nothing is painted.
  EXPECT_TRUE(Paint(ppmUseBorders, 0, 1));
  EXPECT_FALSE(Paint(ppmUseBorders, 0, 2));
  EXPECT_FALSE(Paint(ppmUseBorders, 0, 3));
  EXPECT_TRUE(preview.Placed.empty());
  EXPECT_TRUE(engine.PaintPageOnCanvas(nullptr, {0, 0, 100, 100}, 0, ppmUseBorders, 0));
  EXPECT_FALSE(engine.PaintPageOnCanvas(nullptr, {0, 0, 100, 100}, 0, ppmUseBorders, 2));
  EXPECT_EQ(PlacedLinesDifference(PlacedLines(doc), before), "");
  EXPECT_EQ(doc.Canvas(), &screen);
  EXPECT_EQ(screen.LogicalUnits, doc.LayoutUnitsPerInch());

  // A busy document paints nothing; one laid out in screen pixels cannot paint pages.
  doc.Busy = true;
  EXPECT_FALSE(Paint(ppmUseBorders, 0, 0));
  doc.Busy = false;
  EXPECT_TRUE(preview.Placed.empty());
  doc.SetScreenResMode(rmNormal);
  try {
    Paint(ppmUseBorders, 0, 0);
    ADD_FAILURE() << "painted an rmNormal page";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Wrong setting for property ScreenResMode");
  }
  EXPECT_TRUE(preview.Placed.empty());
}

TEST_F(PaintPageTest, APreviewCanvasThatMeasuresAsTheScreenPaintsTheLinesAsTheyStand) {
  // Laid out on the preview canvas, the text would break as it does on the screen: a page is
  // painted with the screen's lines, and the screen, not laid out again, is neither refitted nor
  // repainted. Lines not yet broken for the text, or a canvas of another resolution, lay the text
  // out for the page and for the screen again.
  struct TCase {
    const char* Name;
    std::function<void()> Change;
    bool LaidOutAgain;
    const char* Painted;
  };
  const TCase cases[] = {
      {"lines as they stand", [] {}, false, "one"},
      {"a character typed and not yet broken",
       [this] { ASSERT_TRUE(doc.InsertChar(doc.FirstPar, doc.FirstPar->FirstLine, 'X', 0)); }, true, "Xone"},
      {"text waiting to be measured", [this] { doc.RemeasurePending = true; }, true, "one"},
      {"a preview of 120 dots per inch", [this] { preview.PixelsPerInch = 120; }, true, "one"},
  };
  int refits = 0;
  engine.AdjustToWindowSize = [&refits] { ++refits; };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    BuildThreePageDocument(doc, false);
    doc.FormatAll();
    doc.RemeasurePending = false;
    preview.PixelsPerInch = screen.PixelsPerInch;
    c.Change();
    const std::vector<TPlacedLine> before = PlacedLines(doc);
    refits = 0;
    screen.Placed.clear();
    EXPECT_TRUE(Paint(ppmUseBorders, 0, 0));
    ASSERT_FALSE(preview.Placed.empty());
    EXPECT_EQ(preview.Placed[0].Text, c.Painted);
    EXPECT_EQ(refits, c.LaidOutAgain ? 1 : 0);
    EXPECT_EQ(screen.Placed.empty(), !c.LaidOutAgain);
    if (!c.LaidOutAgain) {
      EXPECT_EQ(PlacedLinesDifference(PlacedLines(doc), before), "");
    }
    EXPECT_EQ(doc.Canvas(), &screen);
    EXPECT_EQ(screen.LogicalUnits, doc.LayoutUnitsPerInch());
  }
}

INSTANTIATE_TEST_SUITE_P(BothPaths, PrintPathTest, ::testing::Values(rmNormal, rm1440), [](const auto& info) {
  return info.param == rm1440 ? "PagePainting" : "Formatting";
});

}  // namespace
