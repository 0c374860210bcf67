#include "richtext/editing/paragraph_targets.h"

#include "richtext/model/wprtf_text_io.h"

namespace {

const TTextPosition& EarlierEnd(const TWPRTFTextIo& doc) {
  return doc.SelReversed ? doc.SelEnd : doc.SelAnchor;
}
const TTextPosition& LaterEnd(const TWPRTFTextIo& doc) {
  return doc.SelReversed ? doc.SelAnchor : doc.SelEnd;
}

}  // namespace

TParagraph* ExcludedEndParagraph(const TWPRTFTextIo& doc) {
  if (!doc.TWPRTFText::HasSelection()) return nullptr;
  const TTextPosition& later = LaterEnd(doc);
  if (later.Par == EarlierEnd(doc).Par) return nullptr;
  return later.Pos <= 0 && later.Line == later.Par->FirstLine ? later.Par : nullptr;
}

TParagraphTargets ParagraphTargets(const TWPRTFTextIo& doc) {
  TParagraphTargets targets;
  if (doc.MarkedCellCount > 0) {
    targets.Kind = TParagraphTargetKind::MarkedCells;
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      if (par->Flags & parCellMarked) targets.Paragraphs.push_back(par);
    return targets;
  }
  if (doc.TWPRTFText::HasSelection()) {
    targets.Kind = TParagraphTargetKind::Selection;
    TParagraph* const last = LaterEnd(doc).Par;
    TParagraph* const excluded = ExcludedEndParagraph(doc);
    for (TParagraph* par = EarlierEnd(doc).Par; par != nullptr; par = par->Next) {
      if (par != excluded) targets.Paragraphs.push_back(par);
      if (par == last) break;
    }
    return targets;
  }
  if (doc.Cursor.Par != nullptr) targets.Paragraphs.push_back(doc.Cursor.Par);
  return targets;
}
