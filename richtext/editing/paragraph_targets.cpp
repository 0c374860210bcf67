#include "richtext/editing/paragraph_targets.h"

#include "richtext/model/wprtf_text_io.h"

namespace {

const TTextPosition& EarlierEnd(const TWPRTFTextIo& doc) {
  return doc.SelReversed ? doc.SelEnd : doc.SelAnchor;
}
const TTextPosition& LaterEnd(const TWPRTFTextIo& doc) {
  return doc.SelReversed ? doc.SelAnchor : doc.SelEnd;
}

// The paragraph a selected object stands in: the one holding its placeholder, or, for a floating
// object, the one it is anchored to. Null without a selected object.
TParagraph* SelectedObjectParagraph(const TWPRTFTextIo& doc) {
  const TTextObj* record = doc.SelectedObjectRecord;
  if (record == nullptr) return nullptr;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      if (line->Attrs == nullptr) continue;
      for (int i = 0; i < line->Length; ++i)
        if (line->Text[i] == kObjectChar && (line->Attrs[i].Style & afsIsObject) &&
            line->Attrs[i].Tag == record->Id)
          return par;
    }
  return record->AnchorKind == kAnchorParagraph ? doc.ParagraphByIndex(record->AnchorPar) : nullptr;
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
  // A selected object's paragraph takes the command, wherever the cursor stood before.
  if (TParagraph* par = SelectedObjectParagraph(doc)) {
    targets.Paragraphs.push_back(par);
    return targets;
  }
  if (doc.Cursor.Par != nullptr) targets.Paragraphs.push_back(doc.Cursor.Par);
  return targets;
}
