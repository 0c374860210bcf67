#include "tests/support/richtext/recorded_edits.h"

#include <utility>
#include <vector>

namespace recorded {

namespace {

TTextPosition Ordered(const TWPRTFText& doc, TTextPosition a, TTextPosition b, TTextPosition& second) {
  const int ia = TWPRTFText::ParagraphIndexOf(doc.FirstPar, a.Par);
  const int ib = TWPRTFText::ParagraphIndexOf(doc.FirstPar, b.Par);
  bool swap = ib < ia;
  if (ia == ib) {
    int la = 0, lb = 0;
    for (const TLine* l = a.Par->FirstLine; l != nullptr && l != a.Line; l = l->Next) la += l->Length;
    for (const TLine* l = b.Par->FirstLine; l != nullptr && l != b.Line; l = l->Next) lb += l->Length;
    swap = lb + b.Pos < la + a.Pos;
  }
  second = swap ? a : b;
  return swap ? b : a;
}

// Paragraphs about to go, recorded last first so that undoing re-creates them first to last.
void RecordDeletions(TWPRTFText& doc, const std::vector<TParagraph*>& doomed) {
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) doc.SaveUndo(*it, ukDeleted, kStructure);
}

}  // namespace

void TypeChar(TWPRTFText& doc, char c) {
  TTextPosition& at = doc.Cursor;
  doc.SaveUndo(at.Par, ukText, kTyping);
  if (doc.InsertChar(at.Par, at.Line, c, at.Pos) && at.Pos < at.Line->Length) ++at.Pos;
}

void DeleteChar(TWPRTFText& doc) {
  TTextPosition at = doc.Cursor;
  TParagraph* par = at.Par;
  const bool atEnd = at.Line->Next == nullptr && at.Pos >= at.Line->Length;
  const bool empty = par->FirstLine->Next == nullptr && par->FirstLine->Length == 0;
  if (empty && at.Pos == 0 && par->Prev != nullptr && par->Next != nullptr &&
      (par->Flags & parInTable) == 0) {
    doc.SaveUndo(par, ukDeleted, kStructure);
  } else {
    doc.SaveUndo(par, ukParagraph, kTyping);
    if (atEnd && par->Next != nullptr && (par->Flags & parInTable) == 0) RecordDeletions(doc, {par->Next});
  }
  doc.DeleteChar(at.Par, at.Line, at.Pos);
}

void SplitParagraph(TWPRTFText& doc) {
  TTextPosition at = doc.Cursor;
  doc.SaveUndo(at.Par, ukParagraph, kStructure);
  if (doc.SplitParagraph(at.Par, at.Line, at.Pos)) {
    doc.SaveUndo(at.Par->Next, ukInserted, kStructure);
    doc.Cursor = {at.Par->Next, at.Par->Next->FirstLine, 0};
  }
}

void DeleteSelection(TWPRTFText& doc) {
  if (!doc.HasSelection()) return;
  TTextPosition b;
  TTextPosition a = Ordered(doc, doc.SelAnchor, doc.SelEnd, b);
  doc.ClearSelection();
  doc.SaveUndo(a.Par, ukParagraph, kStructure);
  if (a.Par != b.Par) {
    std::vector<TParagraph*> doomed;
    for (TParagraph* p = a.Par->Next; p != nullptr && p != b.Par->Next; p = p->Next) doomed.push_back(p);
    RecordDeletions(doc, doomed);
  }
  doc.DeleteRange(a.Par, a.Line, a.Pos, b.Par, b.Line, b.Pos);
}

void PasteChain(TWPRTFText& doc, TParagraphChain chain) {
  TTextPosition at = doc.Cursor;
  const int first = doc.ParagraphNumber(at.Par);
  doc.SaveUndo(at.Par, ukParagraph, kStructure);
  doc.InsertParagraphs(at.Par, at.Line, at.Pos, std::move(chain));
  // The paragraphs after the first one are new; undoing deletes them from the last on.
  const int last = doc.ParagraphNumber(at.Par);
  for (int n = first + 1; n <= last; ++n) doc.SaveUndo(doc.ParagraphByIndex(n), ukInserted, kStructure);
  doc.Cursor = at;
}

void SetProperty(TWPRTFText& doc, std::uint8_t kind, int value) {
  TParagraph* par = doc.Cursor.Par;
  doc.SaveUndo(par, kind, kFormat);
  const auto v = static_cast<std::int16_t>(value);
  switch (kind) {
    case ukIndents:
      par->LeftIndent = v;
      break;
    case ukSpacing:
      par->SpaceAfter = v;
      break;
    case ukAlignment:
      par->Align = static_cast<TParAlign>(value & 3);
      break;
    case ukBorders:
      par->Border.Flag = value & 1 ? kBorderSet : 0;
      break;
    case ukTabs:
      par->Tabs = static_cast<TTabSet>(value & 0xFF);
      break;
    default:
      par->FirstIndent = v;
      par->Align = static_cast<TParAlign>(value & 3);
  }
}

}  // namespace recorded
