#include "richtext/editor/spell_marks.h"

#include "base/ansi_string.h"
#include "richtext/editor/text_stepping.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/word_delimiters.h"

namespace {

constexpr WrtStyle kSpellMarks = afsMisSpelled | afsWasChecked;

void MarkChar(TAttr& Attr, bool Checked) {
  Attr.Style &= ~afsMisSpelled;
  if (Checked) {
    Attr.Style |= afsWasChecked;
  } else {
    Attr.Style &= ~afsWasChecked;
  }
}

// Outside the line counts as a word end, so a word never reads past its line.
bool WordEndAt(const TLine& Line, int Index) {
  return Index < 0 || Index >= Line.Length || WordDelimiters[static_cast<unsigned char>(Line.Text[Index])];
}

bool SameWordAt(const TLine& Line, int Index, std::string_view Word) {
  for (std::size_t k = 0; k < Word.size(); ++k)
    if (AnsiLowerChar(Line.Text[Index + static_cast<int>(k)]) != AnsiLowerChar(Word[k])) return false;
  return true;
}

void MarkOccurrencesInLine(TLine& Line, std::string_view Word, bool Checked) {
  const int n = static_cast<int>(Word.size());
  for (int i = 0; i + n <= Line.Length; ++i) {
    if (!WordEndAt(Line, i - 1) || !WordEndAt(Line, i + n) || !SameWordAt(Line, i, Word)) continue;
    for (int k = 0; k < n; ++k) MarkChar(Line.Attrs[i + k], Checked);
    i += n;
  }
}

template <class TVisit>
void ForEachMarkedLine(TWPRTFTextPaint& Doc, TVisit Visit) {
  for (TParagraph* par = Doc.FirstPar; par != nullptr; par = par->Next)
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      if (line->Attrs) Visit(*line);
}

void ClearStyle(TLine& Line, WrtStyle Bits) {
  for (int i = 0; i < Line.Length; ++i) Line.Attrs[i].Style &= ~Bits;
}

}  // namespace

void MarkWordOccurrences(TWPRTFTextPaint& Doc, std::string_view Word, bool Checked) {
  if (!Word.empty()) ForEachMarkedLine(Doc, [&](TLine& line) { MarkOccurrencesInLine(line, Word, Checked); });
  Doc.Invalidate();
}

void MarkSpellRange(TWPRTFTextPaint& Doc, TTextPosition From, int Count, bool Checked) {
  TParagraph* par = From.Par;
  TLine* line = From.Line;
  int pos = From.Pos;
  for (int k = 0; k < Count && line != nullptr; ++k) {
    if (line->Attrs && pos >= 0 && pos < line->Length) MarkChar(line->Attrs[pos], Checked);
    if (!NextTextPosition(par, line, pos)) break;
  }
  Doc.Invalidate();
}

void ClearMisspelledMarks(TWPRTFTextPaint& Doc) {
  ForEachMarkedLine(Doc, [](TLine& line) { ClearStyle(line, afsMisSpelled); });
  Doc.Invalidate();
}

void ResetSpellMarks(TWPRTFTextPaint& Doc) {
  for (TParagraph* par = Doc.FirstPar; par != nullptr; par = par->Next) {
    if (par->FirstLine == nullptr || !par->FirstLine->Attrs) continue;
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      if (line->Attrs) ClearStyle(*line, kSpellMarks);
  }
  for (TParagraph* par = Doc.FirstPar; par != nullptr; par = par->Next) Doc.CheckParagraphSpelling(par);
  Doc.Invalidate();
}
