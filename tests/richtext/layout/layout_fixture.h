#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "richtext/layout/wprtf_text_paint.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/richtext/document_notation.h"

// A window wider than the page, so the desktop shows right of it, and tall enough for a few pages.
struct TWideWindow : TEditorHost {
  int ClientWidth() const override { return 400; }
  int ClientHeight() const override { return 1000; }
  bool PostChangeMessage() override { return true; }
};

// A paint layer on a recording canvas at 96 pixels per inch, where every character is 6 pixels
// wide and every line 13 high, with margins of 0 so the text width is set in characters.
class LayoutTest : public ::testing::Test {
 protected:
  static constexpr int kTwipsPerPixel = 15;  // at 96 pixels per inch
  static constexpr int kCharWidth = TRecordingCanvas::CharWidth;
  static constexpr int kLineHeight = TRecordingCanvas::LineHeight;

  LayoutTest() {
    doc.SetCanvas(&canvas);
    doc.Header.SetLeftMargin(0);
    doc.Header.SetRightMargin(0);
    doc.Header.SetTopMargin(0);
    doc.Header.SetBottomMargin(0);
  }

  void SetTextWidth(int chars) { doc.Header.SetPageWidth(chars * kCharWidth * kTwipsPerPixel); }
  void SetPageLines(int lines) { doc.Header.SetPageHeight(lines * kLineHeight * kTwipsPerPixel); }

  // Builds the document and measures, breaks and lays it out.
  void Format(std::string_view notation) {
    BuildDocument(doc, notation);
    doc.FormatAll();
  }
  std::string Dump() const { return DumpDocument(doc); }

  TParagraph* Par(int n) const { return doc.ParagraphByIndex(n); }
  TLine* Line(int par, int line) const {
    TLine* l = Par(par)->FirstLine;
    while (line-- > 0) l = l->Next;
    return l;
  }

  TRecordingCanvas canvas;
  TWPRTFTextPaint doc;
};
