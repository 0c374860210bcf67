#include "tests/richtext/editor/win/three_page_document.h"

#include "richtext/editing/wprtf_text_input.h"
#include "tests/support/richtext/three_page_document.h"

TEditorDocument NewThreePageDocument(TCustomCanvas& screen, TWPScreenResMode mode) {
  TEditorDocument doc = NewEditorDocument();
  doc->SetCanvas(&screen);
  doc->SetScreenResMode(mode);
  BuildThreePageDocument(*doc, true);
  doc->FormatAll();
  return doc;
}

std::vector<TPlacedLine> PlacedLinesOf(const TWPRTFTextInput& doc) {
  return PlacedLines(doc);
}

TCustomCanvas* CanvasOf(const TWPRTFTextInput& doc) {
  return doc.Canvas();
}
