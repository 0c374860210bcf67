#include "richtext/model/paragraph.h"

TLine* LastLine(const TParagraph* par) {
  if (par == nullptr) return nullptr;
  TLine* line = par->FirstLine;
  while (line != nullptr && line->Next != nullptr) line = line->Next;
  return line;
}

int ParagraphLength(const TParagraph* par) {
  int length = 0;
  if (par != nullptr)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) length += line->Length;
  return length;
}

bool LineInParagraph(const TParagraph* par, const TLine* line) {
  if (par != nullptr)
    for (const TLine* l = par->FirstLine; l != nullptr; l = l->Next)
      if (l == line) return true;
  return false;
}

bool ParagraphIsEmpty(const TParagraph* par) {
  if (par != nullptr)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      if (line->Length > 0) return false;
  return true;
}
