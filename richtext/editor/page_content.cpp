#include "richtext/editor/page_content.h"

#include <algorithm>
#include <cstdint>

#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/page_geometry.h"
#include "richtext/model/special_text_property.h"

namespace {

// A page's text area on the canvas and the margins around it, in the document's device units,
// as the measure event leaves the page.
struct TPageBox {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int TopMargin = 0;
  int BottomMargin = 0;
  int Bottom() const { return Top + Height; }
};

// The first line of a page and its number counted from the text's start.
struct TPageStart {
  TParagraph* Par = nullptr;
  TLine* Line = nullptr;
  int LineNumber = 0;
};

class TPagePainter {
 public:
  TPagePainter(TWPRTFTextInput& doc, const TWPPageRules& rules, const TWPPagePlace& place, int pageIndex)
      : Doc_(doc), Rules_(rules), Place_(place), Page_(pageIndex) {}

  bool Paint() {
    TScopedValue<int> current(Doc_.CurrentPage, Page_ + 1);
    TScopedValue<int> total(Doc_.PageCount, std::max(Doc_.CountPages(), 1));
    TScopedValue<int> xOffset(Doc_.XOffset, Doc_.XOffset);
    TScopedValue<int> yOffset(Doc_.YOffset, Doc_.YOffset);
    TScopedValue<int> printX(Doc_.PrintOffsetX, 0);
    TScopedValue<int> printY(Doc_.PrintOffsetY, 0);
    TScopedValue<int> firstPrinted(Doc_.PrintFirstPage, Page_);
    TScopedValue<int> lastPrinted(Doc_.PrintLastPage, Page_);
    const TPageStart start = FindStart();
    if (start.Line == nullptr) return false;
    const bool lastPage = !TextFollowsPage(Doc_, Page_);
    Box_ = MeasureBox();
    // The layout keeps every line at its place in the text: the text's left edge (the left margin)
    // moves onto the page's, and the page's first line onto the body's top.
    Doc_.XOffset = Doc_.Header.DevLeftMargin - Box_.Left;
    if (Rules_.PrintHeader)
      CallEvent(Rules_.PrintHeader, Box_.Top - Box_.TopMargin, Box_.TopMargin, start.LineNumber);
    const TWPSpecialTextProperty* header = PrintedText(kHeaderText, lastPage);
    const int headerHeight = Height(header);
    const int bodyTop = Box_.Top + HeaderRoom(headerHeight);
    if (header != nullptr && ShowsOnPage(kHeaderText, lastPage)) PaintText(*header, HeaderTop(headerHeight));
    Doc_.YOffset = start.Line->Y - bodyTop;
    int painted = 0;
    const bool continues = PaintBody(start, painted);
    Doc_.PaintTextObjects(nullptr, true);
    const TWPSpecialTextProperty* footer = PrintedText(kFooterText, lastPage);
    if (footer != nullptr && ShowsOnPage(kFooterText, lastPage))
      PaintText(*footer, FooterTop(Height(footer)));
    if (Rules_.PrintFooter)
      CallEvent(Rules_.PrintFooter, Box_.Bottom(), Box_.BottomMargin, start.LineNumber + painted);
    if (Rules_.Frame) DrawFrame();
    return continues;
  }

 private:
  TPageStart FindStart() const {
    TPageStart start;
    int absolute = 0;
    start.LineNumber = Doc_.FindPageStart(Page_, start.Par, absolute, start.Line);
    return start;
  }

  TPageBox MeasureBox() const {
    const TTextHeader& header = Doc_.Header;
    // The page as it lies: a landscape page is as high as the paper is wide.
    int pageHeight = header.LayoutHeight();
    int top = header.GetTopMargin();
    int bottom = header.GetBottomMargin();
    if (Doc_.OnMeasurePage) Doc_.OnMeasurePage(Doc_.EditorControl, Page_, pageHeight, top, bottom);
    TPageBox box;
    box.TopMargin = std::max(0, Doc_.TwipsToY(top));
    box.BottomMargin = std::max(0, Doc_.TwipsToY(bottom));
    box.Width = header.DevTextWidth;
    box.Height = std::max(0, Doc_.TwipsToY(pageHeight) - box.TopMargin - box.BottomMargin);
    box.Left = Place_.X;
    box.Top = Place_.Y;
    if (!Place_.TextAtOrigin) {
      // Mirrored margins swap sides on even page numbers (odd indexes).
      const bool swapped = Rules_.Mirror && Page_ % 2 == 1;
      box.Left += swapped ? Doc_.TwipsToX(header.GetRightMargin()) : header.DevLeftMargin;
      box.Top += box.TopMargin;
    }
    return box;
  }

  // The header or footer text the page would carry, the last-page option aside: the body's room
  // does not depend on it.
  const TWPSpecialTextProperty* PrintedText(std::uint8_t kind, bool lastPage) const {
    if (Doc_.CurrentLayer != kBodyLayer || !PageShowsHeaderOrFooter(Rules_.HeaderFooter, Page_, false, true))
      return nullptr;
    TWPSpecialTextProperty* text = Doc_.SpecialTextForPage(Page_, kind, lastPage);
    if (text == nullptr || text->IsEmpty()) return nullptr;
    text->UpdateHeight();
    return text;
  }

  bool ShowsOnPage(std::uint8_t kind, bool lastPage) const {
    const std::uint8_t option = kind == kHeaderText ? wprHeader : wprFooter;
    return PageShowsHeaderOrFooter(Rules_.HeaderFooter, Page_, lastPage, (Rules_.OnLastPage & option) != 0);
  }

  static int Height(const TWPSpecialTextProperty* text) { return text != nullptr ? text->Height : 0; }

  bool InMargins() const { return Doc_.Header.PrintHeaderFooterInPageMargins; }

  // How far the header pushes the body down: inside the page margins only what does not fit
  // between the header margin and the text, otherwise the header and its margin.
  int HeaderRoom(int height) const {
    if (height <= 0) return 0;
    const int room = Doc_.TwipsToY(Doc_.Header.GetMarginHeader()) + height;
    return InMargins() ? std::max(0, room - Box_.TopMargin) : room;
  }

  // Inside the margins a header that fits ends at the text area, a taller one starts at the header
  // margin; otherwise it starts at the text area.
  int HeaderTop(int height) const {
    if (!InMargins()) return Box_.Top;
    const int gap = std::max(0, Box_.TopMargin - Doc_.TwipsToY(Doc_.Header.GetMarginHeader()));
    return Box_.Top - std::min(height, gap);
  }

  // Inside the margins the footer ends at the footer margin below the page; otherwise at the text
  // area's bottom.
  int FooterTop(int height) const {
    if (!InMargins()) return Box_.Bottom() - height;
    const int gap = std::max(0, Box_.BottomMargin - Doc_.TwipsToY(Doc_.Header.GetMarginFooter()));
    return Box_.Bottom() + gap - height;
  }

  void PaintText(const TWPSpecialTextProperty& text, int top) {
    TScopedValue<int> yOffset(Doc_.YOffset, -top);
    for (TParagraph* par = text.First; par != nullptr; par = par->Next) {
      if (par->Flags & parHidden) continue;
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
        // Page-number fields read the page they are painted on.
        Doc_.MeasureFields(par, line);
        line->PageNumber = Page_;
        Doc_.PaintLine(par, line);
      }
    }
  }

  // The page's lines from its first up to the first of a later page; true when there is one.
  bool PaintBody(const TPageStart& start, int& painted) {
    for (TParagraph* par = start.Par; par != nullptr; par = par->Next)
      for (TLine* line = par == start.Par ? start.Line : par->FirstLine; line != nullptr; line = line->Next) {
        if (line->PageNumber > Page_) return true;
        Doc_.PaintLine(par, line);
        ++painted;
      }
    return false;
  }

  int ToPixels(int units) const {
    if (Place_.UnitsPerInch <= 0) return units;
    return static_cast<int>(std::int64_t{units} * Place_.PixelsPerInch / Place_.UnitsPerInch);
  }

  // Draws in device pixels on the document's canvas for its lifetime, the document's units back
  // afterwards.
  class TDevicePixels {
   public:
    explicit TDevicePixels(const TPagePainter& painter)
        : Canvas_(*painter.Doc_.Canvas()), Units_(painter.Place_.UnitsPerInch) {
      if (Units_ > 0) Canvas_.SetLogicalUnits(0);
    }
    ~TDevicePixels() {
      if (Units_ > 0) Canvas_.SetLogicalUnits(Units_);
    }
    TDevicePixels(const TDevicePixels&) = delete;
    TDevicePixels& operator=(const TDevicePixels&) = delete;
    TCustomCanvas& Canvas() { return Canvas_; }

   private:
    TCustomCanvas& Canvas_;
    int Units_;
  };

  // The event draws on a left-aligned canvas with a white brush.
  void CallEvent(const TWPPagePrintEvent& event, int top, int height, int lineNumber) {
    TDevicePixels pixels(*this);
    TCustomCanvas& canvas = pixels.Canvas();
    canvas.SetTextAlign(TextAlign::Top);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clWhite;
    event(Rules_.Sender, canvas, ToPixels(Box_.Left), ToPixels(top), ToPixels(Box_.Width), ToPixels(height),
          Page_ + 1, lineNumber);
  }

  void DrawFrame() {
    TDevicePixels pixels(*this);
    TCustomCanvas& canvas = pixels.Canvas();
    canvas.Pen.Color = clBtnShadow;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psDot;
    canvas.Brush.Style = bsClear;
    const int left = ToPixels(Box_.Left) - 1;
    const int top = ToPixels(Box_.Top) - 1;
    const int right = ToPixels(Box_.Left + Box_.Width);
    const int bottom = ToPixels(Box_.Bottom());
    const TPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    canvas.Polyline(corners);
  }

  TWPRTFTextInput& Doc_;
  const TWPPageRules& Rules_;
  const TWPPagePlace& Place_;
  const int Page_;
  TPageBox Box_;
};

}  // namespace

bool TextFollowsPage(const TWPRTFTextInput& doc, int pageIndex) {
  TParagraph* first = nullptr;
  TLine* line = nullptr;
  int absolute = 0;
  doc.FindPageStart(pageIndex, first, absolute, line);
  for (const TParagraph* par = first; par != nullptr; par = par->Next, line = nullptr)
    for (const TLine* l = line != nullptr ? line : par->FirstLine; l != nullptr; l = l->Next)
      if (l->PageNumber > pageIndex) return true;
  return false;
}

bool PaintPageContent(TWPRTFTextInput& doc, const TWPPageRules& rules, const TWPPagePlace& place,
                      int pageIndex) {
  if (doc.Canvas() == nullptr) return false;
  return TPagePainter(doc, rules, place, pageIndex).Paint();
}
