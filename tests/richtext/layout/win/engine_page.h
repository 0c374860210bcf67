#pragma once

#include <cstdint>
#include <memory>

class TCustomBitmap;
class TCustomCanvas;

// The page's text font: one of a fixed set (fonts-dejavu-core, which setup installs), so what the
// window tests see does not hang on the fonts a machine happens to have.
constexpr const char* kPageFont = "DejaVu Sans";

// Where the engine says a test page's parts stand on the canvas: the window test compares the
// screen's pixels there. (The engine's headers and the platform's cannot share a source.)
struct TPagePoints {
  int LineTop = 0;
  int LineBottom = 0;
  int SelStart = 0;  // the selected characters [SelStart, SelEnd)
  int SelEnd = 0;
  int TabLeft = 0;  // the tab's box
  int AfterTab = 0;
  int TabStopPhase = 0;  // the text after the tab modulo the default tab width, and the line start's
  int TabPhase = 0;
  int TextLeft = 0;    // where the first line's text starts
  int SecondChar = 0;  // the middle of the first line's second character, and what a hit test there finds
  int SecondCharHit = -1;
  int CellEdge = 0;  // the first cell's left edge and its line
  int CellTextLeft = 0;
  int CellTop = 0;
  int CellBottom = 0;
  int GapY = 0;  // the middle of the gap before the page break
  // The floating object's screen rectangle as the engine reports it, and the colour it paints in.
  int ObjectLeft = 0;
  int ObjectTop = 0;
  int ObjectRight = 0;
  int ObjectBottom = 0;
  bool ObjectShown = false;
};

// The floating object fills its box in this colour (0x00BBGGRR).
constexpr std::uint32_t kObjectColor = 0x0000A000;

// A page with tab stops, a selection, a table with grid lines, a floating object beside the first
// line's text and a page gap, painted on `canvas` in a window of the given size.
class TEnginePage {
 public:
  TEnginePage(TCustomCanvas& canvas, int width, int height);
  ~TEnginePage();
  TEnginePage(const TEnginePage&) = delete;
  TEnginePage& operator=(const TEnginePage&) = delete;
  void PaintWindow();
  void PaintArea(int left, int top, int right, int bottom);
  // Paints through the off-screen bitmap: whole paints, and runs over the background image.
  void SetDoubleBuffering(bool fullScreen, bool runs);
  // A background image tiled behind the text (null: none); the caller keeps it.
  void SetBackground(TCustomBitmap* image);
  // Word wrap at the window, as the normal view has it: the lines run from `left` to `right` of the
  // window instead of between the page's margins.
  void WrapAtWindow(int left, int right);
  TPagePoints Points();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> Impl_;
};
