#include <algorithm>

#include "base/scoped_value.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/special_text_property.h"

namespace {

bool PageHasText(TWPPrintHeaderFooter when, int page) {
  switch (when) {
    case wprNever:
      return false;
    case wprNotOnFirstPage:
      return page > 0;
    case wprOnlyOnFirstPage:
      return page == 0;
    default:
      return true;
  }
}

}  // namespace

int TWPRTFTextPaint::FormatFrom(TParagraph* par) {
  if (Loading || par == nullptr || NoCanvas()) return 0;
  {
    TScopedValue<bool> fields(FieldsForLayout_, true);
    for (TParagraph* p = par; p != nullptr; p = p->Next) {
      MeasureParagraph(p);
      BreakParagraph(p, false);
    }
  }
  TParagraph* head = par;
  while (head->Prev != nullptr) head = head->Prev;
  // The edited layer's chain is the document's own text; any other is a header or footer, laid
  // out on its own so the body's pages stay as they are.
  if (head == FirstPar)
    LayoutText(par);
  else
    LayoutPageTextChain(head);
  TParagraph* last = par;
  while (last->Next != nullptr) last = last->Next;
  const TLine* line = LastLine(last);
  return line != nullptr ? line->Y + line->Height : 0;
}

void TWPRTFTextPaint::LayoutPageTextChain(TParagraph* head) {
  LayoutSpecialChain(head);
  PlaceInlineObjects(head);
}

void TWPRTFTextPaint::ForEachSpecialText(const std::function<void(TParagraph*)>& each) {
  for (int i = 0; i < SpecialTextCount(); ++i) {
    TWPSpecialTextProperty* text = GetSpecialTextByIndex(i);
    if (text == nullptr || text->First == nullptr) continue;
    TScopedValue<std::uint8_t> layer(LayerMarker, text->Kind == kHeaderText ? kHeaderLayer : kFooterLayer);
    each(text->First);
  }
}

void TWPRTFTextPaint::LayoutSpecialTexts() {
  ForEachSpecialText([this](TParagraph* first) { FormatFrom(first); });
}

// The header's top stands at its margin from the page's top edge and the footer's bottom at its
// margin from the page's bottom edge (below the page margins when the texts do not print inside
// them), the room the layout kept for them; neither reaches into the body's lines.
void TWPRTFTextPaint::PaintPageText(bool isHeader, const TLineFrame& frame, TLine* line) {
  const int page = line->PageNumber;
  if (!PageHasText(PrintHeaderFooter, page)) return;
  const std::uint8_t kind = isHeader ? kHeaderText : kFooterText;
  TWPSpecialTextProperty* text = SpecialTextForPage(page, kind, page >= PageCount - 1);
  if (text == nullptr || text->IsEmpty()) return;
  text->UpdateHeight();
  const int height = text->Height;
  const bool reservesRoom = (PageLayoutBits & (kLayoutHeaderRoom | kLayoutFillPages)) != 0;
  const int halfGap = reservesRoom ? TwipsToY(Header.PageGap / 2) : 0;
  const bool inMargins = Header.PrintHeaderFooterInPageMargins;
  int top = 0;
  if (isHeader) {
    const int pageTop = frame.Text.Top - line->SpaceAbove + std::min(halfGap, line->SpaceAbove);
    top = pageTop + TwipsToY(Header.GetMarginHeader()) + (inMargins ? 0 : Header.DevTopMargin);
    top = std::min(top, frame.Text.Top - height);
  } else {
    const int pageBottom = frame.Text.Bottom + line->SpaceBelow - std::min(halfGap, line->SpaceBelow);
    const int bottom =
        pageBottom - TwipsToY(Header.GetMarginFooter()) - (inMargins ? 0 : Header.DevBottomMargin);
    top = std::max(bottom - height, frame.Text.Bottom);
    // The room above the footer is the page's: whatever the page gap drew there goes.
    if (frame.Areas & FrameArea::SpaceBelow) {
      TCustomCanvas& canvas = *Canvas_;
      canvas.Brush.Style = bsSolid;
      canvas.Brush.Color = frame.Paper;
      canvas.FillRect({frame.SpaceBelow.Left, frame.Text.Bottom, frame.SpaceBelow.Right,
                       std::min(top + height, frame.SpaceBelow.Bottom)});
    }
  }
  TScopedValue<int> painted(CurrentPage, page + 1);
  for (TParagraph* par = text->First; par != nullptr; par = par->Next) {
    if (par->Flags & parHidden) continue;
    for (TLine* l = par->FirstLine; l != nullptr; l = l->Next) {
      MeasureFields(par, l);
      l->PageNumber = page;
      TLineFrame lineFrame = LineFrameAt(par, l, top + l->Y);
      lineFrame.Areas = 0;
      lineFrame.BreakLine = pblNone;
      lineFrame.PageText = true;
      lineFrame.Text.Right += ScreenToLayout(2);
      Painter_->DrawLine(par, l, lineFrame);
    }
  }
}
