#include "tests/richtext/editing/win/editing_page.h"

#include "richtext/editing/wprtf_text_input.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/window_host.h"

namespace {

constexpr int kTwipsPerPixel = 15;  // at 96 pixels per inch
constexpr int kMargin = 20;

}  // namespace

struct TEditingPage::TImpl {
  TImpl(int width, int height) : Host(width, height) {}
  TWindowHost Host;
  TWPRTFTextInput Doc;
};

TEditingPage::TEditingPage(TCustomCanvas& canvas, int width, int height, std::string_view notation,
                           int pageWidth, bool wordWrap)
    : Impl_(std::make_unique<TImpl>(width, height)) {
  TWPRTFTextInput& doc = Impl_->Doc;
  doc.Host = &Impl_->Host;
  doc.SetCanvas(&canvas);
  // Clearing sets the page back to the defaults; the page of the test comes after it.
  doc.DefaultFont().SetName(kEditingFont);
  doc.Clear();
  doc.Header.SetPageWidth(pageWidth * kTwipsPerPixel);
  doc.Header.SetLeftMargin(kMargin * kTwipsPerPixel);
  doc.Header.SetRightMargin(kMargin * kTwipsPerPixel);
  doc.Header.SetTopMargin(0);
  doc.Header.SetBottomMargin(0);
  BuildDocument(doc, notation);
  doc.SetWordWrap(wordWrap);
  doc.SetWidth(width);
  doc.SetHeight(height);
  doc.FormatAll();
}

TEditingPage::~TEditingPage() = default;

void TEditingPage::InputText(std::string_view text) {
  Impl_->Doc.InputText(text);
}

void TEditingPage::MoveCursor(int code, bool extend) {
  Impl_->Doc.MoveCursor(code, extend);
}

std::string TEditingPage::Dump() const {
  return DumpDocument(Impl_->Doc);
}

void TEditingPage::PaintWindow() {
  Impl_->Doc.PaintWindow();
}

void TEditingPage::VertScroll(int code, int position) {
  Impl_->Doc.VertScroll(code, position);
}

void TEditingPage::HorzScroll(int code, int position) {
  Impl_->Doc.HorzScroll(code, position);
}

void TEditingPage::ScrollVertically(int pixels) {
  if (pixels > 0) Impl_->Doc.ScrollDown(pixels);
  if (pixels < 0) Impl_->Doc.ScrollUp(-pixels);
}

void TEditingPage::ScrollHorizontally(int pixels) {
  if (pixels > 0) Impl_->Doc.ScrollRight(pixels);
  if (pixels < 0) Impl_->Doc.ScrollLeft(-pixels);
}

int TEditingPage::YOffset() const {
  return Impl_->Doc.YOffset;
}

int TEditingPage::XOffset() const {
  return Impl_->Doc.XOffset;
}

void TEditingPage::SetZooming(int percent) {
  Impl_->Doc.SetZooming(percent);
}

void TEditingPage::DragSelect(int anchor, int end, int position) {
  TWPRTFTextInput& doc = Impl_->Doc;
  TParagraph* from = doc.ParagraphByIndex(anchor);
  TParagraph* to = doc.ParagraphByIndex(end);
  doc.SetSelectionPoint(from, from->FirstLine, true, false, 0);
  doc.SetSelectionPoint(to, to->FirstLine, true, true, position);
}

int TEditingPage::MarkedCellCount() const {
  return Impl_->Doc.MarkedCellCount;
}

void TEditingPage::SelectRange(int start, int length) {
  Impl_->Doc.SelectRange(start, length);
}

TPixelBox TEditingPage::CharBox(int paragraph, int index) {
  TWPRTFTextInput& doc = Impl_->Doc;
  TParagraph* par = doc.ParagraphByIndex(paragraph);
  TLine* line = par->FirstLine;
  const int top = line->Y - doc.YOffset;
  return {doc.GetCharX(par, line, index) - doc.XOffset, top, doc.GetCharX(par, line, index + 1) - doc.XOffset,
          top + line->Height};
}

TPixelBox TEditingPage::CellBox(int paragraph) {
  TWPRTFTextInput& doc = Impl_->Doc;
  TParagraph* par = doc.ParagraphByIndex(paragraph);
  const TLine* line = par->FirstLine;
  const int top = line->Y - doc.YOffset;
  return {doc.GetTextLeft(par, false) - doc.XOffset, top, doc.GetTextRight(par, false) - doc.XOffset,
          top + line->Height};
}
