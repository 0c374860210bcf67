#include "richtext/editor/ruler_geometry.h"

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/model/twips.h"

TRulerGeometry RulerGeometryOf(TWPRTFTextInput& doc, TParagraph* par, int editorToRuler) {
  int pageLeft = 0;
  int pageWidth = 0;
  doc.GetCellRange(nullptr, pageLeft, pageWidth);
  int cellLeft = pageLeft;
  int cellWidth = pageWidth;
  if (par != nullptr) doc.GetCellRange(par, cellLeft, cellWidth);
  TRulerGeometry geometry;
  geometry.PageWidth = doc.LayoutToScreen(pageWidth);
  geometry.TextLeft = doc.LayoutToScreen(cellLeft - pageLeft);
  geometry.TextWidth = doc.LayoutToScreen(cellWidth);
  // The text is painted where hit testing finds it: scrolled by the document's offset, moved by
  // the place the page is painted at.
  geometry.XOffset = editorToRuler + doc.LayoutToScreen(pageLeft - doc.XOffset + doc.PrintOffsetX);
  // An inch of the page as the window shows it, so that twips on the ruler are twips in the text.
  geometry.Resolution = doc.LayoutToScreen(doc.TwipsToX(kTwipsPerInch));
  return geometry;
}
