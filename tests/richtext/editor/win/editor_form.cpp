#include "tests/richtext/editor/win/editor_form.h"

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/formats/format_classes.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/win/win_test_support.h"

TEditorForm::TEditorForm(int width, int height) : Edit_(new TWPCustomRtfEdit(&Form_)) {
  // Undo, redo and copies of documents go through the readers and writers, as in the programs.
  RegisterFormatClasses();
  Form_.SetBounds(40, 40, width + 40, height + 60);
  Edit_->SetParent(&Form_);
  Edit_->SetBorderStyle(bsNoBorder);
  Edit_->SetBounds(0, 0, width, height);
  Doc().DefaultFont().SetName(kFont);
  Form_.Show();
  wintest::Pump();
}

TEditorForm::~TEditorForm() = default;

void TEditorForm::Load(std::string_view notation) {
  LoadNotation(*Edit_, notation);
}

std::string TEditorForm::Dump() {
  return DumpDocument(Doc());
}

TPoint PointOfChar(TWPCustomRtfEdit& edit, int index, int paragraph) {
  TWPRTFTextInput& doc = edit.Document();
  TParagraph* par = doc.ParagraphByIndex(paragraph);
  TLine* line = par->FirstLine;
  const int x = doc.GetCharX(par, line, index) - doc.XOffset + doc.PrintOffsetX;
  const int y = line->Y + line->Height / 2 - doc.YOffset;
  return {doc.LayoutToScreen(x) + 1, doc.LayoutToScreen(y)};
}

void SelectWithMouse(TWPCustomRtfEdit& edit, TPoint from, TPoint to) {
  const auto post = [&](UINT message, WPARAM keys, TPoint p) {
    PostMessageA(edit.Handle(), message, keys, MAKELPARAM(p.X, p.Y));
    wintest::Pump();
  };
  post(WM_LBUTTONDOWN, MK_LBUTTON, from);
  post(WM_MOUSEMOVE, MK_LBUTTON, to);
  post(WM_LBUTTONUP, 0, to);
}

std::string TEditorForm::Paragraphs(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Line " + std::to_string(i) + " of the text/";
  text.pop_back();
  return text;
}

void LoadNotation(TWPCustomRtfEdit& edit, std::string_view notation) {
  TWPRTFTextInput& doc = edit.Document();
  doc.Clear();
  BuildDocument(doc, notation);
  doc.FormatAll();
  edit.Reformat();
  wintest::Pump();
}

int DarkPixels(HWND window, int left, int top, int right, int bottom, int brightness) {
  HDC dc = wintest::PixelDC(window);
  int dark = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * brightness) ++dark;
    }
  ReleaseDC(window, dc);
  return dark;
}
