#include "richtext/editor/preview_grid.h"

#include <algorithm>

namespace {

// The page number is a sixth of a small cell high and never larger than this.
constexpr int kPageNumberDivisor = 6;
constexpr int kMaxPageNumberHeight = 16;
// The scroll box's frame around a stretched page, both sides together.
constexpr int kStretchFrame = 2;
// A window side beyond this is not made, however long a page at the box's width would be.
constexpr std::int64_t kMaxPreviewSide = 30000;
constexpr int kZoomStepDivisor = 3;

}  // namespace

int TWPPreviewGrid::ColumnCount() const {
  return std::max(Columns, 1);
}

int TWPPreviewGrid::RowCount() const {
  return std::max(Rows, 1);
}

int TWPPreviewGrid::CellWidth() const {
  return std::max(Width, 0) / ColumnCount();
}

int TWPPreviewGrid::CellHeight() const {
  return std::max(Height, 0) / RowCount();
}

TRect TWPPreviewGrid::CellRect(int cell) const {
  const int left = (cell % ColumnCount()) * CellWidth();
  const int top = (cell / ColumnCount()) * CellHeight();
  return {left, top, left + CellWidth(), top + CellHeight()};
}

int TWPPreviewGrid::PageAt(int x, int y) const {
  int page = PageNumber;
  if (ColumnCount() > 1 && CellWidth() > 0) page += std::clamp(x / CellWidth(), 0, ColumnCount() - 1);
  if (RowCount() > 1 && CellHeight() > 0)
    page += ColumnCount() * std::clamp(y / CellHeight(), 0, RowCount() - 1);
  return page;
}

int TWPPreviewGrid::PageNumberFontHeight() const {
  return std::min(CellHeight() / kPageNumberDivisor, kMaxPageNumberHeight);
}

int LastPageIndex(int pageCount) {
  return std::max(pageCount - 1, 0);
}

int ClampPageNumber(int pageNumber, int pageCount) {
  return std::clamp(pageNumber, 0, LastPageIndex(pageCount));
}

int PreviewZoomIn(int zoom) {
  if (zoom >= kPreviewMaxZoom) return zoom;
  return std::min(zoom + std::max(zoom / kZoomStepDivisor, 1), kPreviewMaxZoom);
}

int PreviewZoomOut(int zoom) {
  if (zoom <= kPreviewMinZoom) return zoom;
  return std::max(zoom - std::max(zoom / kZoomStepDivisor, 1), kPreviewMinZoom);
}

TWPPreviewPlacement PlacePreview(TWPPreviewFit fit, int clientWidth, int clientHeight, int pageWidth,
                                 int pageHeight) {
  const int boxWidth = std::max(clientWidth - kStretchFrame, 0);
  const int boxHeight = std::max(clientHeight - kStretchFrame, 0);
  if (fit == TWPPreviewFit::Page) return {{0, 0, boxWidth, boxHeight}, false};
  if (fit == TWPPreviewFit::Width) {
    // The page keeps its shape at the box's width; the part below the box is scrolled to.
    const std::int64_t length =
        pageWidth > 0 ? std::int64_t{std::max(pageHeight, 0)} * boxWidth / pageWidth : boxHeight;
    const int height = static_cast<int>(std::clamp<std::int64_t>(length, boxHeight, kMaxPreviewSide));
    return {{0, 0, boxWidth, height}, true};
  }
  const int width = std::max(pageWidth, 0);
  const int height = std::max(pageHeight, 0);
  const int left = std::max((clientWidth - width) / 2, 0);
  const int top = std::max((clientHeight - height) / 2, 0);
  return {{left, top, left + width, top + height}, true};
}

std::optional<TWPPaintAttempt> NextPaintAttempt(const TWPPaintAttempt& failed) {
  if (!failed.TriedOtherBuffer) return TWPPaintAttempt{!failed.Metafile, failed.Zoom, true};
  if (failed.Zoom <= kPreviewMinZoom) return std::nullopt;
  return TWPPaintAttempt{failed.Metafile, std::max(failed.Zoom / 2, kPreviewMinZoom), false};
}
