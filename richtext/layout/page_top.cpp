#include <algorithm>

#include "richtext/layout/wprtf_text_paint.h"

int TWPRTFTextPaint::PageTopOf(const TParagraph* par, const TLine* line) const {
  // Back to the page's first line: the lines before it lie on an earlier page.
  const int page = line->PageNumber;
  for (;;) {
    const TLine* before = line->Prev;
    const TParagraph* beforePar = par;
    if (before == nullptr && par->Prev != nullptr) {
      beforePar = par->Prev;
      before = LastLine(beforePar);
    }
    if (before == nullptr || before->PageNumber != page) break;
    line = before;
    par = beforePar;
  }
  const bool reservesRoom = (PageLayoutBits & (kLayoutHeaderRoom | kLayoutFillPages)) != 0;
  const int halfGap = reservesRoom ? TwipsToY(Header.PageGap / 2) : 0;
  return line->Y - line->SpaceAbove + std::min(halfGap, line->SpaceAbove);
}
