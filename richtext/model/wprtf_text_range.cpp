// Deleting the text between two positions of the document.
#include <algorithm>
#include <utility>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/model/chain_links.h"
#include "richtext/model/wprtf_text.h"

bool TWPRTFText::PutInOrder(TTextPosition& a, TTextPosition& b) const {
  if (a.Par == b.Par) {
    if (a.Line == b.Line) {
      if (b.Pos < a.Pos) std::swap(a, b);
      return true;
    }
    for (const TLine* l = a.Line; l != nullptr; l = l->Next)
      if (l == b.Line) return true;
    std::swap(a, b);
    return true;
  }
  // Walk on from both ends at once, so the cost follows the distance between them.
  for (const TParagraph *pa = a.Par, *pb = b.Par; pa != nullptr || pb != nullptr;) {
    if (pa != nullptr && (pa = pa->Next) == b.Par) return true;
    if (pb != nullptr && (pb = pb->Next) == a.Par) {
      std::swap(a, b);
      return true;
    }
  }
  return false;
}

// Positions on the text between a and b go to a, where that text is about to disappear.
void TWPRTFText::PositionsInRangeTo(const TTextPosition& a, const TTextPosition& b) {
  std::vector<const TParagraph*> between;
  for (const TParagraph* par = a.Par->Next; par != nullptr && par != b.Par; par = par->Next)
    between.push_back(par);
  auto lineIndex = [](const TParagraph* par, const TLine* line) {
    int index = 0;
    for (const TLine* l = par->FirstLine; l != nullptr && l != line; l = l->Next) ++index;
    return index;
  };
  const int aLine = lineIndex(a.Par, a.Line);
  const int bLine = lineIndex(b.Par, b.Line);
  ForEachTrackedPosition([&](TTextPosition& pos) {
    if (pos.Par == nullptr) return;
    bool inside = std::find(between.begin(), between.end(), pos.Par) != between.end();
    if (!inside && (pos.Par == a.Par || pos.Par == b.Par)) {
      const int line = lineIndex(pos.Par, pos.Line);
      const bool afterA = pos.Par != a.Par || line > aLine || (line == aLine && pos.Pos > a.Pos);
      const bool beforeB = pos.Par != b.Par || line < bLine || (line == bLine && pos.Pos < b.Pos);
      inside = afterA && beforeB;
    }
    if (inside) pos = a;
  });
}

void TWPRTFText::EmptyLine(TLine* line) {
  DetachObjectChars(line, 0, line->Length);
  PositionsAfterRemoval(line, 0, line->Length);
  line->Length = 0;
  line->Text[0] = 0;
}

void TWPRTFText::RemoveUnprotected(TParagraph* par, TLine* line, int at, int count) {
  // Insert points count as protected while deleting.
  TScopedValue overwrite(InsertMode, false);
  if (!ProtectionHook) {
    // Without a hook, what protects one position of a line protects them all while the character
    // check is suspended, so one look decides for the whole run.
    if (!IsProtectedAt(par, line, at)) RemoveChars(line, at, count);
    return;
  }
  while (count-- > 0 && at < line->Length && !IsProtectedAt(par, line, at)) RemoveChars(line, at, 1);
}

void TWPRTFText::DeleteRange(TParagraph* startPar, TLine* startLine, int startPos, TParagraph* endPar,
                             TLine* endLine, int endPos) {
  if (FirstPar == nullptr) return;
  if (startPar == nullptr) {
    startPar = FirstPar;
    startLine = nullptr;
    startPos = 0;
  }
  if (startLine == nullptr) startLine = startPar->FirstLine;
  if (endPar == nullptr) {
    endPar = FirstPar;
    while (endPar->Next != nullptr) endPar = endPar->Next;
    endLine = nullptr;
  }
  if (endLine == nullptr) {
    endLine = LastLine(endPar);
    endPos = endLine != nullptr ? endLine->Length : 0;
  }
  if (startLine == nullptr || endLine == nullptr || !LineInParagraph(startPar, startLine) ||
      !LineInParagraph(endPar, endLine))
    return;
  TTextPosition a{startPar, startLine, std::clamp<int>(startPos, 0, startLine->Length)};
  TTextPosition b{endPar, endLine, std::clamp<int>(endPos, 0, endLine->Length)};
  if (!PutInOrder(a, b)) return;

  PositionsInRangeTo(a, b);
  TScopedValue busy(Busy, true);
  TScopedValue suspended(ProtectionSuspended, true);
  TScopedValue bulk(BulkDeletion, true);
  TParagraph* par = a.Par;
  if (a.Line == b.Line) {
    RemoveUnprotected(par, a.Line, a.Pos, b.Pos - a.Pos);
  } else {
    if (a.Par != b.Par) {
      for (TParagraph* between = a.Par->Next; between != nullptr && between != b.Par;)
        DeleteParagraph(between);
      NoteStructureChange(par);
      AppendLines(par, b.Par);
      Unlink(b.Par);
      FreeParagraph(b.Par);
    }
    RemoveChars(a.Line, a.Pos, a.Line->Length - a.Pos);
    for (TLine* line = a.Line->Next; line != nullptr && line != b.Line; line = line->Next) EmptyLine(line);
    RemoveUnprotected(par, b.Line, 0, b.Pos);
  }
  par->Flags |= parNeedsReformat;
  if (Cursor.Par != nullptr) Cursor.Par->Flags |= parNeedsReformat;
}
