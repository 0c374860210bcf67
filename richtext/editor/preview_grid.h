#pragma once

#include <cstdint>
#include <optional>

#include "base/geometry.h"

// The page preview's arithmetic that needs no window: which page a cell of the grid shows, where the
// cells and their separators lie, which page a click hits, the zoom steps of its tool bar and where
// the preview sits in its scroll box. Columns and rows below 1 count as 1, and a grid without room
// has cells of size 0 that show nothing rather than a division by 0.
struct TWPPreviewGrid {
  int Width = 0;  // the control's client size, pixels
  int Height = 0;
  int Columns = 1;
  int Rows = 1;
  int PageNumber = 0;  // 0-based index of the page in the first cell

  int ColumnCount() const;
  int RowCount() const;
  int CellWidth() const;
  int CellHeight() const;
  int CellCount() const { return ColumnCount() * RowCount(); }
  // Cells go row by row, left to right; each shows the page after the one before.
  TRect CellRect(int cell) const;
  int PageOfCell(int cell) const { return PageNumber + cell; }
  // The page index under a point of the control, as a click reports it.
  int PageAt(int x, int y) const;
  // The height of the font a cell's page number is written in.
  int PageNumberFontHeight() const;
};

// The last page a preview can start at: one before the editor's page count, 0 without pages.
int LastPageIndex(int pageCount);
int ClampPageNumber(int pageNumber, int pageCount);

// The tool bar's zoom steps by a third of the zoom, stopping at the largest and smallest zoom
// (1000 and 10 per cent); a step is at least 1, so a small zoom left by fitting a page to a small
// window still grows.
inline constexpr int kPreviewMaxZoom = 1000;
inline constexpr int kPreviewMinZoom = 10;
int PreviewZoomIn(int zoom);
int PreviewZoomOut(int zoom);

// How the page is fitted into the preview's scroll box.
enum class TWPPreviewFit : std::uint8_t {
  Zoom,   // at a zoom of its own
  Width,  // as wide as the box, as long as the page is at that width
  Page,   // the whole page in the box
};

// Where the preview lies in its scroll box, whose client area is `clientWidth` x `clientHeight`,
// for a page painted `pageWidth` x `pageHeight`: a page fitted whole fills the box, less the 2
// pixels of the frame, with the scroll bars gone; a page fitted to the width fills the box's width
// and reaches down as far as the page at that width does, scrolled; a page at a zoom keeps its
// painted size, centred while it is smaller than the box, at 0 when it is not.
struct TWPPreviewPlacement {
  TRect Bounds;
  bool ScrollBars = false;
};
TWPPreviewPlacement PlacePreview(TWPPreviewFit fit, int clientWidth, int clientHeight, int pageWidth,
                                 int pageHeight);

// When painting a page runs out of graphics resources the preview tries once more with less: a
// metafile buffer becomes a bitmap, a bitmap a metafile, and when both kinds failed the zoom halves
// down to the smallest. None is left once the smallest zoom failed with both kinds.
struct TWPPaintAttempt {
  bool Metafile = false;
  int Zoom = 100;
  bool TriedOtherBuffer = false;

  friend bool operator==(const TWPPaintAttempt&, const TWPPaintAttempt&) = default;
};
std::optional<TWPPaintAttempt> NextPaintAttempt(const TWPPaintAttempt& failed);
