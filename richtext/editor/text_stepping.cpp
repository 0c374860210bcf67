#include "richtext/editor/text_stepping.h"

#include <algorithm>

#include "richtext/model/paragraph.h"

namespace {

constexpr char kParagraphEnd = 13;

TLine* PastEmptyLines(TLine* line) {
  while (line->Length == 0 && line->Next != nullptr) line = line->Next;
  return line;
}

// The next paragraph that has lines; null when there is none.
TParagraph* NextWithLines(TParagraph* par) {
  do par = par->Next;
  while (par != nullptr && par->FirstLine == nullptr);
  return par;
}

TParagraph* PriorWithLines(TParagraph* par) {
  do par = par->Prev;
  while (par != nullptr && par->FirstLine == nullptr);
  return par;
}

// The last line before `line` that has characters; null when there is none.
TLine* PriorNonEmptyLine(TLine* line) {
  do line = line->Prev;
  while (line != nullptr && line->Length == 0);
  return line;
}

}  // namespace

bool NextTextPosition(TParagraph*& par, TLine*& line, int& pos) {
  if (par == nullptr || line == nullptr) return false;
  if (pos + 1 < line->Length) {
    ++pos;
    return true;
  }
  if (line->Next != nullptr) {
    line = PastEmptyLines(line->Next);
    pos = 0;
    return true;
  }
  if (pos < line->Length) {
    pos = line->Length;
    return true;
  }
  TParagraph* next = NextWithLines(par);
  if (next == nullptr) return false;
  par = next;
  line = PastEmptyLines(next->FirstLine);
  pos = 0;
  return true;
}

bool PriorTextPosition(TParagraph*& par, TLine*& line, int& pos) {
  if (par == nullptr || line == nullptr) return false;
  const int inLine = std::min(pos, static_cast<int>(line->Length));
  if (inLine > 0) {
    pos = inLine - 1;
    return true;
  }
  if (TLine* prior = PriorNonEmptyLine(line)) {
    line = prior;
    pos = prior->Length - 1;
    return true;
  }
  TParagraph* prior = PriorWithLines(par);
  if (prior == nullptr) return false;
  par = prior;
  line = LastLine(prior);
  pos = line->Length;
  return true;
}

char CharAtPosition(const TLine* line, int pos) {
  if (line == nullptr || pos < 0 || pos >= line->Length) return kParagraphEnd;
  return line->Text[pos];
}

TAttr AttrAtPosition(const TParagraph* par, const TLine* line, int pos) {
  if (line != nullptr && line->Attrs && pos >= 0 && pos < line->Length) return line->Attrs[pos];
  return par != nullptr ? par->EndAttr : TAttr{};
}
