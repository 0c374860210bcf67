#include "tests/richtext/editing/full_relayout_check.h"

#include <cstring>
#include <utility>
#include <vector>

#include "richtext/model/wp_list.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/placed_lines.h"

namespace {

// A copy of the document, measured, broken and laid out from scratch.
void LayOutAfresh(const TWPRTFTextInput& doc, TWPRTFTextInput& copy) {
  copy.Host = doc.Host;
  copy.WordWrap = doc.WordWrap;
  // A double-byte pair stays together on its line only in double-byte mode.
  copy.DBCSMode = doc.DBCSMode;
  // Without a canvas nothing is laid out: the copy is laid out once, when its canvas comes after
  // all of its text.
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
  copy.SetCanvas(doc.Canvas());
}

std::string CopyDifference(const TWPRTFTextInput& doc, const std::vector<TPlacedLine>& lines) {
  TWPRTFTextInput copy;
  LayOutAfresh(doc, copy);
  std::string difference = PlacedLinesDifference(lines, PlacedLines(copy));
  if (difference.empty() && (doc.PageCount != copy.PageCount || doc.TextHeight != copy.TextHeight))
    difference = "pages " + std::to_string(doc.PageCount) + ", height " + std::to_string(doc.TextHeight) +
                 " instead of " + std::to_string(copy.PageCount) + ", " + std::to_string(copy.TextHeight);
  return difference.empty() ? "" : "incremental layout differs from a full one: " + difference;
}

template <typename T>
void Append(std::vector<char>& out, const T& value) {
  const std::size_t at = out.size();
  out.resize(at + sizeof(T));
  std::memcpy(out.data() + at, &value, sizeof(T));
}

void AppendText(std::vector<char>& out, const std::string& text) {
  Append(out, text.size());
  out.insert(out.end(), text.begin(), text.end());
}

// Everything a complete layout of the copy starts from but the cursor and the selection, and every
// line's place in the document, written over `state`.
void WriteLayoutState(const TWPRTFTextInput& doc, const std::vector<TPlacedLine>& lines,
                      std::vector<char>& state) {
  state.clear();
  AppendText(state, DumpChain(doc.FirstPar));
  for (const int value :
       {doc.Zooming(), doc.WidthTW(), doc.HeightTW(), static_cast<int>(doc.WordWrap),
        static_cast<int>(doc.DBCSMode), doc.Header.GetPageWidth(), doc.Header.GetPageHeight(),
        doc.Header.GetLeftMargin(), doc.Header.GetRightMargin(), doc.Header.GetTopMargin(),
        doc.Header.GetBottomMargin(), doc.Header.GetMarginHeader(), doc.Header.GetMarginFooter(),
        static_cast<int>(doc.Header.GetLandscape()), doc.Header.GetDefaultTabstop(),
        static_cast<int>(doc.Header.PrintHeaderFooterInPageMargins), doc.PageCount, doc.TextHeight})
    Append(state, value);
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) Append(state, par->EndAttr);
  for (const TTextObj* record = doc.FirstObject(); record != nullptr; record = record->Next)
    for (const int value : {static_cast<int>(record->Id), record->WidthTW, record->HeightTW})
      Append(state, value);
  for (const TWPListItem* item = doc.NumberStyles.First(); item != nullptr; item = item->Next) {
    Append(state, item->Key);
    AppendText(state, item->Name);
    AppendText(state, item->Name2);
    if (item->Data)
      state.insert(state.end(), item->Data.get(), item->Data.get() + doc.NumberStyles.ElementSize());
  }
  for (const TPlacedLine& l : lines)
    for (const int value : {l.Paragraph, l.Length, l.Width, l.Height, l.Base, l.Y, l.Page, l.Above, l.Below,
                            static_cast<int>(l.PageStart)})
      Append(state, value);
}

}  // namespace

std::string FullRelayoutDifference(const TWPRTFTextInput& doc) {
  return CopyDifference(doc, PlacedLines(doc));
}

std::string TFullRelayoutCheck::Difference(const TWPRTFTextInput& doc) {
  const std::vector<TPlacedLine> lines = PlacedLines(doc);
  WriteLayoutState(doc, lines, State_);
  if (State_ == Agreed_) return "";
  std::string difference = CopyDifference(doc, lines);
  if (difference.empty()) std::swap(State_, Agreed_);
  return difference;
}
