#include "tests/richtext/layout/win/engine_page.h"

#include "richtext/layout/wprtf_text_paint.h"
#include "tests/richtext/layout/painted_object.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/window_host.h"

namespace {

constexpr int kTwipsPerPixel = 15;
// The floating object: right of the first line's text, inside the page.
constexpr int kObjectX = 190;
constexpr int kObjectY = 2;
constexpr int kObjectWidth = 40;
constexpr int kObjectHeight = 14;

}  // namespace

struct TEnginePage::TImpl {
  TImpl(int width, int height) : Host(width, height) {}
  TWindowHost Host;
  TWPRTFTextPaint Doc;
  TPaintedObject* Object = nullptr;  // the document owns it
};

namespace {

TPaintedObject* AddFloatingObject(TWPRTFTextPaint& doc) {
  auto* object = new TPaintedObject;
  object->Color = static_cast<TColor>(kObjectColor);
  TTextObj* record = doc.AddObject(object);
  record->AnchorKind = kAnchorParagraph;
  record->AnchorPar = 0;
  record->XOffsetTW = kObjectX * kTwipsPerPixel;
  record->YOffsetTW = kObjectY * kTwipsPerPixel;
  record->WidthTW = kObjectWidth * kTwipsPerPixel;
  record->HeightTW = kObjectHeight * kTwipsPerPixel;
  object->Document = &doc;
  object->Record = record;
  return object;
}

}  // namespace

TEnginePage::TEnginePage(TCustomCanvas& canvas, int width, int height)
    : Impl_(std::make_unique<TImpl>(width, height)) {
  TWPRTFTextPaint& doc = Impl_->Doc;
  doc.Host = &Impl_->Host;
  doc.SetCanvas(&canvas);
  doc.Header.SetPageWidth(300 * kTwipsPerPixel);
  doc.Header.SetPageHeight(120 * kTwipsPerPixel);
  doc.Header.SetLeftMargin(20 * kTwipsPerPixel);
  doc.Header.SetRightMargin(20 * kTwipsPerPixel);
  doc.Header.SetTopMargin(0);
  doc.Header.SetBottomMargin(0);
  doc.ViewOptions = wpShowGridlines;
  doc.PageLayoutBits = kLayoutPageGap;
  BuildDocument(doc, "ab\tcd [efg] hi/<cell,next,w=127,l=0>x/<cell,prev,w=128,l=127>y/<pb>last");
  doc.Header.Font(0).Name = kPageFont;
  Impl_->Object = AddFloatingObject(doc);
  doc.FormatAll();
}

TEnginePage::~TEnginePage() = default;

void TEnginePage::PaintWindow() {
  Impl_->Doc.PaintWindow();
}

void TEnginePage::PaintArea(int left, int top, int right, int bottom) {
  Impl_->Doc.PaintArea({left, top, right, bottom});
}

void TEnginePage::SetDoubleBuffering(bool fullScreen, bool runs) {
  TWPRTFTextPaint& doc = Impl_->Doc;
  doc.ViewOptions &= ~static_cast<TWPViewOptions>(wpUseFullScreenDoubleBuffer | wpUseDoubleBuffer);
  if (fullScreen) doc.ViewOptions |= wpUseFullScreenDoubleBuffer;
  if (runs) doc.ViewOptions |= wpUseDoubleBuffer;
}

void TEnginePage::SetBackground(TCustomBitmap* image) {
  Impl_->Doc.BackgroundImage = image;
}

void TEnginePage::WrapAtWindow(int left, int right) {
  Impl_->Doc.SetWrapSpan(left, right);
}

TPagePoints TEnginePage::Points() {
  TWPRTFTextPaint& doc = Impl_->Doc;
  TParagraph* text = doc.ParagraphByIndex(0);
  TLine* line = text->FirstLine;
  TPagePoints p;
  p.LineTop = line->Y;
  p.LineBottom = line->Y + line->Height;
  p.SelStart = doc.GetCharX(text, line, 6);
  p.SelEnd = doc.GetCharX(text, line, 9);
  p.TabLeft = doc.GetCharX(text, line, 2);
  p.AfterTab = doc.GetCharX(text, line, 3);
  p.TabStopPhase = p.AfterTab % doc.DefaultTabDevice();
  p.TabPhase = doc.LineStartX(text, line) % doc.DefaultTabDevice();
  p.TextLeft = doc.LineStartX(text, line);
  p.SecondChar = (doc.GetCharX(text, line, 1) + doc.GetCharX(text, line, 2)) / 2;
  const TTextPosition hit = doc.TextPlaceAt(p.SecondChar, p.LineTop + 1);
  p.SecondCharHit = hit.Par == text ? hit.Pos : -1;
  TParagraph* cell = doc.ParagraphByIndex(1);
  p.CellEdge = doc.GetTextLeft(cell, true);
  p.CellTextLeft = doc.GetCharX(cell, cell->FirstLine, 0);
  p.CellTop = cell->FirstLine->Y;
  p.CellBottom = cell->FirstLine->Y + cell->FirstLine->Height;
  const TLine* beforeBreak = doc.ParagraphByIndex(2)->FirstLine;
  p.GapY = beforeBreak->Y + beforeBreak->Height + beforeBreak->SpaceBelow / 2;
  TPaintedObject& object = *Impl_->Object;
  p.ObjectShown = doc.GetObjectScreenRect(&object);
  p.ObjectLeft = object.ScreenLeft;
  p.ObjectTop = object.ScreenTop;
  p.ObjectRight = object.ScreenRight;
  p.ObjectBottom = object.ScreenBottom;
  return p;
}
