#pragma once

#include <memory>
#include <string>
#include <string_view>

class TCustomCanvas;

// The text font of the window tests: one of a fixed set (fonts-dejavu-core, which setup installs),
// so what they see does not hang on the fonts a machine happens to have.
constexpr const char* kEditingFont = "DejaVu Sans";

// A box on the window in pixels, [Left, Right) by [Top, Bottom).
struct TPixelBox {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// An editing layer painting on a window's canvas, driven as an editor control drives it. The
// window tests reach the engine only through this class: the engine's headers and the platform's
// cannot share a source.
class TEditingPage {
 public:
  // The document (in the notation of tests/support/richtext/document_notation.h) in a window of
  // the given size, its page `pageWidth` pixels wide with margins of 20 pixels; without word wrap
  // its lines run as wide as the page, past the window's right edge.
  TEditingPage(TCustomCanvas& canvas, int width, int height, std::string_view notation, int pageWidth,
               bool wordWrap);
  ~TEditingPage();
  TEditingPage(const TEditingPage&) = delete;
  TEditingPage& operator=(const TEditingPage&) = delete;

  // What the control passes on: typed characters, cursor keys as movement codes.
  void InputText(std::string_view text);
  void MoveCursor(int code, bool extend);
  // The document in the notation, cursor and selection included.
  std::string Dump() const;

  void PaintWindow();
  // Scroll-bar codes, and steps of n pixels (down and right positive).
  void VertScroll(int code, int position);
  void HorzScroll(int code, int position);
  void ScrollVertically(int pixels);
  void ScrollHorizontally(int pixels);
  int YOffset() const;
  int XOffset() const;

  void SetZooming(int percent);
  // Selects from the start of paragraph `anchor` to position `position` of paragraph `end`'s first
  // line as a mouse drag does; between two cells of one table it marks the cells between.
  void DragSelect(int anchor, int end, int position);
  int MarkedCellCount() const;
  void SelectRange(int start, int length);

  // Where the engine says things stand on the window: character `index` of a paragraph's first
  // line, and the room a cell's first line has for its text.
  TPixelBox CharBox(int paragraph, int index);
  TPixelBox CellBox(int paragraph);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> Impl_;
};
