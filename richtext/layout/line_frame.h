#pragma once

#include <cstdint>

#include "base/color.h"
#include "base/geometry.h"

// Areas of a line frame besides its text; each is drawn only when its bit is set.
namespace FrameArea {
constexpr unsigned LeftMargin = 0x8;
constexpr unsigned RightMargin = 0x10;
constexpr unsigned SpaceAbove = 0x20;
constexpr unsigned SpaceBelow = 0x40;
constexpr unsigned PageFrameLeft = 0x80;
constexpr unsigned PageFrameRight = 0x100;
constexpr unsigned GapAbove = 0x200;
constexpr unsigned GapBelow = 0x400;
}  // namespace FrameArea

// How the line between two pages is drawn in the page gap.
enum TPageBreakLine : std::uint8_t {
  pblNone,
  pblDotted,      // the next line starts a new page
  pblDashed,      // the next paragraph asks for a page break
  pblEndOfText,   // solid, after the text's last line
  pblHidden = 5,  // the end of the text without its line
};

// What painting one line needs, worked out before anything is drawn: where the characters stand
// on the canvas, the room around them (margins, the page-gap room above and below, the desktop
// beside and between pages), its base line, the selected part and the box its borders frame.
struct TLineFrame {
  TRect Row;       // the whole width of the window over the line, its page-gap room included
  TRect Text;      // Left: where the first character starts; Top/Bottom: the line itself
  TRect TextArea;  // between the paragraph's text edges (a cell's edges), over the line
  int BaseY = 0;
  int SelStart = 0;  // selected characters [SelStart, SelEnd) of the line
  int SelEnd = 0;
  bool EndSelected = false;  // the selection runs on past the line's end
  TColor Paper = clWindow;
  TColor Shading = clNone;  // the paragraph's background, when it has one

  unsigned Areas = 0;  // FrameArea bits
  TRect LeftMargin;
  TRect RightMargin;
  TRect SpaceAbove;
  TRect SpaceBelow;
  TRect PageFrameLeft;   // desktop left of the page
  TRect PageFrameRight;  // desktop right of the page
  TRect GapAbove;        // desktop between the page above and this line's page
  TRect GapBelow;
  int PageLeft = 0;  // the page's edges on the canvas
  int PageRight = 0;
  TPageBreakLine BreakLine = pblNone;
  int PageNumber = 0;     // of the page the line ends, for the number shown in the gap
  TRect BorderBox;        // what the paragraph's borders frame on this line
  bool FirstRow = false;  // the line's table row starts a table or a page: its top side is drawn
  bool LastRow = false;
  // A header or footer line drawn into a page's room: no selection, marks or room of its own, in
  // gray on screen.
  bool PageText = false;
};
