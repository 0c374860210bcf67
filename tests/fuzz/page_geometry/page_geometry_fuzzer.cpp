// A page read from an RTF file, whatever sizes and margins it gives, is fitted into a preview's
// cells and painted at a zoom without a division by zero or an overflow: the page the print
// engine, the preview and the page dialog see has sides of an inch to the fields' largest, margins
// that leave a text area, and every zoom and cell the preview computes from it stays in range.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "richtext/editor/preview_grid.h"
#include "richtext/editor/sane_page.h"
#include "richtext/formats/rtf_reader.h"
#include "tests/support/richtext/format_io.h"

namespace {

// The grid and rectangle numbers taken from the end of the input; the rest is the file.
constexpr std::size_t kSettingBytes = 16;
constexpr int kMaxControlPixels = 20000;
constexpr int kMaxCells = 64;
constexpr int kMaxPageNumber = 1 << 24;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
  }
}

void CheckPage(const TSanePage& page) {
  Check(page.Width >= kMinPageTwips && page.Width <= kMaxPageTwips, "page width");
  Check(page.Height >= kMinPageTwips && page.Height <= kMaxPageTwips, "page height");
  const TPageMargins& m = page.Margins;
  Check(m.Left >= 0 && m.Top >= 0 && m.Right >= 0 && m.Bottom >= 0, "negative margin");
  const int across = page.Landscape ? page.Height : page.Width;
  const int down = page.Landscape ? page.Width : page.Height;
  Check(m.Left + m.Right <= across, "side margins wider than the page");
  Check(m.Top + m.Bottom <= down, "top and bottom margins taller than the page");
}

void CheckGrid(FuzzedDataProvider& data, const TSanePage& page) {
  TWPPreviewGrid grid;
  grid.Width = data.ConsumeIntegralInRange(-10, kMaxControlPixels);
  grid.Height = data.ConsumeIntegralInRange(-10, kMaxControlPixels);
  grid.Columns = data.ConsumeIntegralInRange(-2, kMaxCells);
  grid.Rows = data.ConsumeIntegralInRange(-2, kMaxCells);
  grid.PageNumber = data.ConsumeIntegralInRange(0, kMaxPageNumber);
  const TPrintPageMode mode = data.ConsumeIntegral<std::uint8_t>();
  const int zoom = data.ConsumeIntegralInRange(-5, 2000);
  const int ppi = data.ConsumeIntegralInRange(1, 2400);

  const TWPPageFit fit = FitOfPage(page, mode, zoom, grid.CellWidth(), grid.CellHeight(), ppi);
  const int painted = PageZoom(fit);
  Check(painted >= 1, "zoom below 1");
  Check(ZoomedPixels(fit.PageWidth, ppi, painted) >= 0, "negative painted width");
  const int clicked = grid.PageAt(data.ConsumeIntegralInRange(-5, kMaxControlPixels),
                                  data.ConsumeIntegralInRange(-5, kMaxControlPixels));
  Check(clicked >= grid.PageNumber && clicked < grid.PageNumber + grid.CellCount(), "click outside the grid");
  const TRect last = grid.CellRect(grid.CellCount() - 1);
  Check(last.Right <= std::max(grid.Width, 0) && last.Bottom <= std::max(grid.Height, 0), "cell outside");
  const int in = PreviewZoomIn(zoom);
  const int out = PreviewZoomOut(zoom);
  if (zoom >= kPreviewMinZoom && zoom < kPreviewMaxZoom) Check(in > zoom && in <= kPreviewMaxZoom, "zoom in");
  if (zoom > kPreviewMinZoom && zoom <= kPreviewMaxZoom)
    Check(out < zoom && out >= kPreviewMinZoom, "zoom out");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < kSettingBytes) return 0;
  const std::string rtf(reinterpret_cast<const char*>(bytes), size - kSettingBytes);
  FuzzedDataProvider data(bytes + (size - kSettingBytes), kSettingBytes);
  TWPRTFText doc;
  TWPRtfReader reader;
  ReadDocument(doc, reader, rtf, false);
  const TSanePage page = SanePage(doc.Header);
  CheckPage(page);
  CheckGrid(data, page);
  return 0;
}
