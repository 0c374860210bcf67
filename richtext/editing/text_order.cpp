#include "richtext/editing/text_order.h"

#include "richtext/model/paragraph.h"

namespace {

// The end of a line with a successor in its paragraph is index 0 of the successor, so that one
// place has one line.
TTextPosition Normalized(TTextPosition p) {
  while (p.Line != nullptr && p.Pos >= p.Line->Length && p.Line->Next != nullptr) {
    p.Pos -= p.Line->Length;
    p.Line = p.Line->Next;
  }
  return p;
}

// Steps to the next line of the text; false at the text's end.
bool NextLine(TParagraph*& par, TLine*& line) {
  if (line->Next != nullptr) {
    line = line->Next;
    return true;
  }
  if (par->Next == nullptr || par->Next->FirstLine == nullptr) return false;
  par = par->Next;
  line = par->FirstLine;
  return true;
}

}  // namespace

bool StandsBefore(const TTextPosition& a, const TTextPosition& b) {
  const TTextPosition from = Normalized(a);
  const TTextPosition to = Normalized(b);
  if (from.Line == nullptr || to.Line == nullptr) return false;
  if (from.Line == to.Line) return from.Pos < to.Pos;
  TParagraph* aPar = from.Par;
  TLine* aLine = from.Line;
  TParagraph* bPar = to.Par;
  TLine* bLine = to.Line;
  // Whichever walker meets the other's line first tells the order; a walker that runs out of text
  // started after the other.
  for (;;) {
    if (!NextLine(aPar, aLine)) return false;
    if (aLine == to.Line) return true;
    if (!NextLine(bPar, bLine)) return true;
    if (bLine == from.Line) return false;
  }
}

bool LiesWithin(const TTextPosition& p, const TTextPosition& from, const TTextPosition& to) {
  const TTextPosition place = Normalized(p);
  const TTextPosition first = Normalized(from);
  const TTextPosition last = Normalized(to);
  if (place.Line == nullptr || first.Line == nullptr || last.Line == nullptr) return false;
  if (place.Line == first.Line && place.Pos <= first.Pos) return false;
  if (place.Line == last.Line && place.Pos > last.Pos) return false;
  TParagraph* par = first.Par;
  TLine* line = first.Line;
  for (;;) {
    if (line == place.Line) return true;
    if (line == last.Line || !NextLine(par, line)) return false;
  }
}
