// Paragraphs beside floating objects after an edit: an edit moves the text below it up or down
// past objects that stay where their anchors are, so the lines that now stand beside an object (or
// no longer do) are broken again at once rather than at the next wrap of the whole text.
#include <algorithm>

#include "richtext/layout/wprtf_text_paint.h"

int TWPRTFTextPaint::FloatingDepthBelow(TParagraph* par) {
  if (par == nullptr || par->FirstLine == nullptr) return 0;
  const int number = ParagraphNumber(par);
  const int top = par->FirstLine->Y;
  int depth = 0;
  for (const TTextObj* record = FirstObject(); record != nullptr; record = record->Next) {
    // Objects anchored further down move with the edited text and keep their place beside it.
    if (record->WrapKind == kWrapBehindText ||
        (record->AnchorKind == kAnchorParagraph && record->AnchorPar > number))
      continue;
    TRect rect;
    if (FloatingObjectRect(*record, rect, par)) depth = std::max(depth, rect.Bottom - top);
  }
  return depth;
}

TParagraph* TWPRTFTextPaint::LastParagraphBesideObjects(TParagraph* par) {
  const int depth = FloatingDepthBelow(par);
  if (depth <= 0) return nullptr;
  const int bottom = par->FirstLine->Y + depth;
  TParagraph* last = par;
  for (TParagraph* p = par->Next; p != nullptr && p->FirstLine != nullptr && p->FirstLine->Y < bottom;
       p = p->Next)
    last = p;
  return last;
}

bool TWPRTFTextPaint::ReflowAroundObjects(TParagraph* par, const TParagraph* through) {
  if (par == nullptr || par->FirstLine == nullptr || NoCanvas() || Loading || Formatting_) return false;
  const int bottom = par->FirstLine->Y + FloatingDepthBelow(par);
  bool passedThrough = through == nullptr;
  bool broken = false;
  for (TParagraph* p = par; p != nullptr && p->FirstLine != nullptr; p = p->Next) {
    if (passedThrough && p->FirstLine->Y >= bottom) break;
    // Each paragraph is broken where the one before left it, so the layout follows every change.
    if (BreakParagraph(p, true) != 0) LayoutChanged(p, p);
    broken = true;
    if (p == through) passedThrough = true;
  }
  return broken;
}
