#include <algorithm>

#include "richtext/editing/object_fit.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"

namespace {

// Layout bits that stand the text area off the page's left and right edges by the page's margins
// (set by the page-layout modes).
constexpr std::uint8_t kLayoutLeftMarginOffset = 0x4;
constexpr std::uint8_t kLayoutRightMarginOffset = 0x8;

}  // namespace

int TWPRTFTextInput::PageOffset(std::uint8_t layoutBit, int marginTW) const {
  if (PaintMode & PaintModeBit::Printing) return 0;
  if (!(PageLayoutBits & layoutBit)) return PrintOffsetX;
  if (WordWrap) return 2 * PrintOffsetX;
  return ScreenToLayout(MarginPixels(marginTW, ScreenPixelsPerInch(), Zooming())) + PrintOffsetX;
}

void TWPRTFTextInput::CalcPageOffset() {
  LeftPageOffset = PageOffset(kLayoutLeftMarginOffset, Header.GetLeftMargin());
  RightPageOffset = PageOffset(kLayoutRightMarginOffset, Header.GetRightMargin());
  // A page for a printer keeps the window's edge for when the window comes back.
  if (!(PaintMode & PaintModeBit::Printing)) SetWrapSpan(LeftPageOffset, WindowWrapRight());
  UpdateClipRect();
}

int TWPRTFTextInput::WindowWrapRight() const {
  // The page layouts show the page, and the page keeps its own width; so does a window not sized
  // yet.
  if (!WordWrap || WidthTW_ <= 0 || (PageLayoutBits & kLayoutLeftMarginOffset)) return 0;
  // A window narrower than its offsets still ends the lines inside it, one character a line.
  return std::max(LeftPageOffset + 1, WidthTW_ - RightPageOffset);
}
