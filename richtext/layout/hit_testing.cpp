#include <algorithm>
#include <vector>

#include "richtext/layout/bidi_line.h"
#include "richtext/layout/line_advance.h"
#include "richtext/layout/wprtf_text_paint.h"

namespace {

constexpr int kCaretGrowth = 2;

bool VisibleGap(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

int TWPRTFTextPaint::GetLineTextWidth(const TLine* line) {
  if (line == nullptr) return 0;
  const bool showHidden = (PaintMode & PaintModeBit::ShowHidden) != 0;
  int width = 0;
  int pendingGaps = 0;  // blanks and tabs count once a visible character follows them
  for (int i = 0; i < line->Length; ++i) {
    const char c = line->Text[i];
    if (c == '\n') {
      pendingGaps = 0;
      continue;
    }
    int w = 0;
    if (line->Attrs) {
      if ((line->Attrs[i].Style & afsHidden) && !showHidden) continue;
      w = line->Attrs[i].Width;
    } else {
      w = CurrentFontEntry().Widths[static_cast<unsigned char>(c)];
    }
    if (VisibleGap(c)) {
      pendingGaps += w;
    } else {
      width += pendingGaps + w;
      pendingGaps = 0;
    }
  }
  return width;
}

int TWPRTFTextPaint::GetLineFreeWidth(TParagraph* par, TLine* line) {
  if (par == nullptr || line == nullptr) return 0;
  const bool first = line == par->FirstLine;
  return GetTextRight(par, false) - GetTextLeft(par, false) - GetLineTextWidth(line) - GetIndentRight(par) -
         IndentLeft(par, first) - (first ? GetNumberingWidth(par, line) : 0) - BorderSpacing(par, bsLeft) -
         BorderSpacing(par, bsRight);
}

int TWPRTFTextPaint::LineStartX(TParagraph* par, TLine* line) {
  if (par == nullptr || line == nullptr || (par->Flags & parHidden)) return 0;
  // A bordered paragraph's text keeps its distance from the border.
  int x = LineLeft(par, line == par->FirstLine) + GetObjectIntrusion(par, line) + BorderSpacing(par, bsLeft);
  if (par->Align == paralCenter || par->Align == paralRight) {
    const int free = GetLineFreeWidth(par, line);
    if (par->Align == paralCenter && free > 1) x += free / 2;
    if (par->Align == paralRight && free > 0) x += free;
  } else {
    // Left and justified text keeps one unit from the edge, so the caret at its start shows.
    x = std::max(x, 1);
  }
  return x;
}

bool TWPRTFTextPaint::PlaceRightToLeft(TParagraph* par, TLine* line, TBidiLine& bidi) {
  if (!TBidiLine::HoldsRightToLeft(Header, *line)) return false;
  std::vector<int> advances(line->Length);
  TLineAdvance advance(*this, par, line);
  for (int i = 0; i < line->Length; ++i) advances[static_cast<std::size_t>(i)] = advance.Next(i);
  return bidi.Place(Header, *line, advances, LineStartX(par, line));
}

int TWPRTFTextPaint::GetCharX(TParagraph* par, TLine* line, int n) {
  if (par == nullptr || line == nullptr || (par->Flags & parHidden)) return 0;
  n = std::clamp(n, 0, static_cast<int>(line->Length));
  if (TBidiLine bidi; PlaceRightToLeft(par, line, bidi)) return bidi.CaretX(n);
  int x = LineStartX(par, line);
  TLineAdvance advance(*this, par, line);
  for (int i = 0; i < n; ++i) x += advance.Next(i);
  return x;
}

int TWPRTFTextPaint::GetCharIndexAt(TParagraph* par, TLine* line, int x) {
  if (par == nullptr || line == nullptr) return 0;
  int i = 0;
  const int length = line->Length;
  if (TBidiLine bidi; PlaceRightToLeft(par, line, bidi)) {
    i = bidi.PositionAt(x);
  } else {
    int cx = LineStartX(par, line);
    TLineAdvance advance(*this, par, line);
    while (i < length && cx <= x) {
      const int w = advance.Next(i);
      const bool lead = line->Attrs && (line->Attrs[i].Style & afsDBCSOne);
      if (x < cx + w && !lead) break;
      cx += w;
      ++i;
    }
  }
  if (line->Attrs)
    while (i < length && (line->Attrs[i].Width == 0 || (line->Attrs[i].Style & afsDBCSTwo))) ++i;
  // Right of a wrapped line the caret stays on the line's last character, unless that is the second
  // byte of a pair: no place lies between the two bytes, so it goes after the whole character.
  if (i >= length) {
    i = length;
    if (line->Next != nullptr && !(line->Attrs && i > 0 && (line->Attrs[i - 1].Style & afsDBCSTwo))) --i;
  }
  return std::max(0, i);
}

int TWPRTFTextPaint::GetCharIndexAtPageX(TParagraph* par, TLine* line, int x) {
  if (par == nullptr || line == nullptr) return 0;
  int right = LineStartX(par, line) + PrintOffsetX;
  const int slack = ScreenToLayout(3);
  TLineAdvance advance(*this, par, line);
  const int length = line->Length;
  int i = 0;
  for (; i < length; ++i) {
    right += advance.Next(i);
    const bool object = line->Attrs && (line->Attrs[i].Style & afsIsObject) && line->Text[i] == kObjectChar;
    if ((object ? right : right - slack) >= x) break;
  }
  return i;
}

void TWPRTFTextPaint::GetLineAt(TParagraph*& par, TLine*& line, int x, int y) {
  TParagraph* lastPar = nullptr;
  TLine* lastLine = nullptr;
  // The paragraphs that end at or above y cannot hold it.
  TParagraph* from = FirstParagraphReaching(y);
  bool firstOfText = from == FirstPar;
  for (TParagraph* p = from; p != nullptr; p = p->Next) {
    for (TLine* l = p->FirstLine; l != nullptr; l = l->Next) {
      lastPar = p;
      lastLine = l;
      const int top = l->Y - l->SpaceAbove;
      const int bottom = l->Y + l->Height + l->SpaceBelow;
      bool hit = (y >= top || firstOfText) && y < bottom;
      if (!hit && x == 0 && y < bottom) hit = true;
      firstOfText = false;
      if (hit && x >= 1 && (p->Flags & parInTable)) {
        const bool leftOk = x >= GetTextLeft(p, true) || !(p->Flags & parCellHasPrev);
        const bool rightOk = x < GetTextRight(p, true) || !(p->Flags & parCellHasNext);
        hit = leftOk && rightOk;
      }
      if (hit) {
        par = p;
        line = l;
        return;
      }
    }
  }
  par = lastPar;
  line = lastLine;
}

TTextPosition TWPRTFTextPaint::TextPlaceAt(int x, int y) {
  const int docX = x + XOffset - PrintOffsetX;
  TTextPosition place;
  GetLineAt(place.Par, place.Line, docX, y + YOffset - PrintOffsetY);
  if (place.Par == nullptr || place.Line == nullptr) return {};
  place.Pos = GetCharIndexAt(place.Par, place.Line, docX);
  return place;
}

void TWPRTFTextPaint::UpdateCaretSize() {
  TParagraph* par = Cursor.Par;
  TLine* line = Cursor.Line;
  if (par == nullptr || line == nullptr) return;
  const int pos = Cursor.Pos;
  if (pos < line->Length && line->Attrs) {
    const TAttr& a = line->Attrs[pos];
    if (a.Width == 0) return;
    CaretHeight = a.Base;
    if ((a.Style & afsIsObject) && line->Text[pos] == kObjectChar) {
      CaretWidth = 2;
      CaretX = GetCharX(par, line, pos) - 1;
    } else {
      CaretWidth = InsertMode ? 1 : a.Width;
      CaretX = GetCharX(par, line, pos);
    }
  } else {
    CaretHeight = CurrentFontEntry().Base;
    if (line->Base != 0 && line->Base < CaretHeight) CaretHeight = line->Base;
    CaretWidth = 1;
    CaretX = GetCharX(par, line, pos);
  }
  CaretHeight += kCaretGrowth;
  if (par->Flags & (parMergeStart | parMergeEnd)) {
    CaretX = PrintOffsetX + XOffset;
    CaretY = PrintOffsetY + line->Y;
    CaretHeight = line->Height;
    return;
  }
  CaretY = std::max(line->Y, PrintOffsetY + line->Y + line->Base - CaretHeight);
}
