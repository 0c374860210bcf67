#include "tests/richtext/editor/win/document_paper.h"

#include "richtext/editing/wprtf_text_input.h"

TEditorDocument NewDocumentOnPaper(int widthTwips, int heightTwips, bool landscape) {
  TEditorDocument document = NewEditorDocument();
  document->Header.SetPageWidth(widthTwips);
  document->Header.SetPageHeight(heightTwips);
  document->Header.SetLandscape(landscape);
  return document;
}
