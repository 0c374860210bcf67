#pragma once

#include <cstdint>

// Where the indent and row-offset markers of a horizontal ruler stand and how dragging one changes
// the values it shows. Positions are ruler pixels; values are twips; `Resolution` is the ruler's
// pixels per inch. A ruler without a resolution converts nothing: every marker stands at its origin
// and a drag changes no value.

enum TRulerMarkerKind : std::uint8_t {
  rmFirstIndent,     // from the left indent: the first line starts at Left + First
  rmLeftIndent,      // from the text area's left edge
  rmRightIndent,     // inward from the text area's right edge
  rmRightRowOffset,  // inward from the page's right edge
  rmLeftRowOffset,   // from the page's left edge
};

// Indents are signed 16-bit twips in a paragraph; row offsets are kept within the same range.
inline constexpr int kMaxIndentTwips = 32767;

struct TIndentValues {
  int First = 0;
  int Left = 0;
  int Right = 0;
  int RightRow = 0;
  int LeftRow = 0;

  int& Of(TRulerMarkerKind kind);
  friend bool operator==(const TIndentValues&, const TIndentValues&) = default;
};

// What the bound editor told the ruler about the page and the current paragraph.
struct TRulerFrame {
  int PageLeft = 0;
  int PageWidth = 0;
  int TextLeft = 0;
  int TextWidth = 0;
  int XOffset = 0;
  int Resolution = 96;
  int MarkerBase = 0;  // bottom line of the scale band
  int RulerWidth = 0;
  bool KeepVisible = false;  // markers that would leave the ruler stay at its edge
};

// Twips as ruler pixels (and back), rounded half away from zero; 0 without a resolution.
int RulerPixels(int twips, int resolution);
int RulerTwips(int pixels, int resolution);

struct TMarkerPlace {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Clamped = false;  // kept at the ruler's edge
};

// The bounds of a marker `width` pixels wide; the row-offset markers keep `height`, the indent
// markers take theirs from their width.
TMarkerPlace PlaceMarker(const TRulerFrame& frame, TRulerMarkerKind kind, const TIndentValues& values,
                         int width, int height);

// A dragged marker's wanted centre on the snap grid, counted from the ruler's left edge; unchanged
// for an interval that is not positive.
int SnapToGrid(int centre, int interval);

// Moves a marker `leftward` pixels to the left (negative: to the right) and changes the values as its
// kind allows: a right indent or right row offset never below 0, the first line never left of the
// text area, the left indent never negative; the left indent alone keeps the first line where it
// was, with `moveBoth` the first line follows it. Answers the pixels the marker actually moved.
int DragMarker(TIndentValues& values, TRulerMarkerKind kind, bool moveBoth, int leftward, int resolution);
