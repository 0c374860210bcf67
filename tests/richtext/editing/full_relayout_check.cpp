#include "tests/richtext/editing/full_relayout_check.h"

#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/placed_lines.h"

std::string FullRelayoutDifference(const TWPRTFTextInput& doc) {
  TWPRTFTextInput copy;
  copy.Host = doc.Host;
  copy.WordWrap = doc.WordWrap;
  // A double-byte pair stays together on its line only in double-byte mode.
  copy.DBCSMode = doc.DBCSMode;
  copy.SetCanvas(doc.Canvas());
  copy.SetZooming(doc.Zooming());
  copy.SetWidthTW(doc.WidthTW());
  copy.SetHeightTW(doc.HeightTW());
  copy.Header.AssignPage(doc.Header);
  // The notation holds everything the random documents carry but the paragraphs' end attributes,
  // which measure empty lines; a document's own copy would treat the text as pasted instead (cells
  // lose their spacing after, stray table records go).
  BuildDocument(copy, DumpDocument(doc));
  // Numbering styles are the document's, not the notation's: a number's width takes room from its
  // paragraph's first line.
  copy.NumberStyles.Assign(doc.NumberStyles);
  for (TParagraph *from = doc.FirstPar, *to = copy.FirstPar; from != nullptr && to != nullptr;
       from = from->Next, to = to->Next)
    to->EndAttr = from->EndAttr;
  // The notation names objects by id only: the copy's records take the placed sizes, which is all
  // the layout measures of an object in a line.
  for (const TTextObj* from = doc.FirstObject(); from != nullptr; from = from->Next)
    if (TTextObj* to = copy.FindObject(from->Id)) {
      to->WidthTW = from->WidthTW;
      to->HeightTW = from->HeightTW;
    }
  copy.FormatAll();
  std::string difference = PlacedLinesDifference(PlacedLines(doc), PlacedLines(copy));
  if (difference.empty() && (doc.PageCount != copy.PageCount || doc.TextHeight != copy.TextHeight))
    difference = "pages " + std::to_string(doc.PageCount) + ", height " + std::to_string(doc.TextHeight) +
                 " instead of " + std::to_string(copy.PageCount) + ", " + std::to_string(copy.TextHeight);
  return difference.empty() ? "" : "incremental layout differs from a full one: " + difference;
}
