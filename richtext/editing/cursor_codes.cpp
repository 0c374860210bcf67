#include <algorithm>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"

namespace {

TLine* PriorLineOf(TParagraph*& par, TLine* line) {
  if (line->Prev != nullptr) return line->Prev;
  if (par->Prev == nullptr) return nullptr;
  par = par->Prev;
  return LastLine(par);
}

TLine* NextLineOf(TParagraph*& par, TLine* line) {
  if (line->Next != nullptr) return line->Next;
  if (par->Next == nullptr) return nullptr;
  par = par->Next;
  return par->FirstLine;
}
}  // namespace

void TWPRTFTextInput::MoveCursor(int code, bool extend) {
  switch (code) {
    case mcLeft:
      CursorLeft(1, extend, true);
      break;
    case mcRight:
      CursorRight(1, extend, true);
      break;
    case mcUp:
      CursorUp(1, extend, true, true);
      break;
    case mcDown:
      CursorDown(1, extend, true, true);
      break;
    case mcWordLeft:
      WordLeft(1, extend, true);
      break;
    case mcWordRight:
      WordRight(1, extend, true);
      break;
    case mcSelectionEnd:
    case mcSelectionStart: {
      // An object selected alone has no text positions to move to.
      if (!TWPRTFText::HasSelection()) return;
      const bool later = (code == mcSelectionEnd) != SelReversed;
      Cursor = later ? SelEnd : SelAnchor;
      EndMove(false, true, true, false);
      return;
    }
    default: {
      const bool forwards =
          !(code == mcLineStart || code == mcPageUp || code == mcDocumentEnd || code == mcWindowTop);
      if (code < 0 || code > mcWindowBottom || !BeginMove(forwards)) return;
      BeginSelecting(extend);
      MoveByCode(code);
      // The line and document edges are always reachable, fields or not.
      const bool fieldChecked = code != mcLineStart && code != mcLineEnd && code != mcDocumentStart;
      // Paging without moving the cursor leaves the view where the page put it.
      const bool viewOnly = (code == mcPageUp || code == mcPageDown) && !(EditOptions & wpMoveCPOnPageUpDown);
      if (!EndMove(extend, !viewOnly, true, fieldChecked)) return;
      break;
    }
  }
  ShowCursor();
}

void TWPRTFTextInput::MoveByCode(int code) {
  TLine* line = Cursor.Line;
  switch (code) {
    case mcLineStart:
      Cursor.Pos = 0;
      CursorX = 0;
      break;
    case mcLineEnd:
      Cursor.Pos =
          line->Length > 0 && line->Text[line->Length - 1] == kLineBreak ? line->Length - 1 : line->Length;
      CursorX = kLineEndX;
      break;
    case mcPageUp:
    case mcPageDown:
      PageMove(code == mcPageDown);
      break;
    case mcDocumentStart:
      Cursor = {FirstPar, FirstPar->FirstLine, 0};
      CursorX = 0;
      break;
    case mcDocumentEnd: {
      TParagraph* par = FirstPar;
      while (par->Next != nullptr) par = par->Next;
      Cursor = {par, LastLine(par), LastLine(par)->Length};
      CursorX = kLineEndX;
      break;
    }
    case mcWindowTop:
    case mcWindowBottom:
      WindowEdgeMove(code == mcWindowTop);
      break;
    default:
      break;
  }
}

void TWPRTFTextInput::PageMove(bool down) {
  if (!(EditOptions & wpMoveCPOnPageUpDown)) {
    VertScroll(down ? 3 : 2, 0);
    return;
  }
  TParagraph* par = Cursor.Par;
  TLine* line = Cursor.Line;
  const int startY = line->Y;
  int sum = line->Height;
  // At least one line, also before a line taller than the window.
  for (bool first = true;; first = false) {
    TParagraph* nextPar = par;
    TLine* next = down ? NextLineOf(nextPar, line) : PriorLineOf(nextPar, line);
    if (next == nullptr) {
      if (!down) {
        par = FirstPar;
        line = FirstPar->FirstLine;
        Cursor.Pos = 0;
      } else {
        Cursor.Pos = line->Length;
      }
      break;
    }
    if (!first && sum + next->Height > HeightTW_) break;
    sum += next->Height;
    par = nextPar;
    line = next;
  }
  Cursor.Par = par;
  Cursor.Line = line;
  Cursor.Pos = std::min(Cursor.Pos, static_cast<int>(line->Length));
  const int moved = line->Y - startY;
  if (down)
    YOffset = std::max(YOffset, std::min(YOffset + moved, std::max(0, TextHeight - HeightTW_)));
  else
    YOffset = std::max(0, YOffset + moved);
  // In a long text a whole layout costs more than the page shown, and the move only changed the view.
  RefreshLayout();
  Invalidate();
}

void TWPRTFTextInput::WindowEdgeMove(bool top) {
  TParagraph* par = Cursor.Par;
  TLine* line = Cursor.Line;
  // Each line is visited once at most: the walk ends at the document's edge.
  for (;;) {
    TParagraph* nextPar = par;
    TLine* next = top ? PriorLineOf(nextPar, line) : NextLineOf(nextPar, line);
    if (next == nullptr) break;
    if (top ? next->Y < YOffset - 1 : next->Y + next->Height > YOffset + HeightTW_) break;
    par = nextPar;
    line = next;
  }
  Cursor = {par, line, std::min(Cursor.Pos, static_cast<int>(line->Length))};
}

bool TWPRTFTextInput::SetCursorToPoint(int x, int y, bool scroll, bool extend) {
  JustTyped = false;
  if (extend) SelectObject(nullptr);
  if (PaintMode & PaintModeBit::Printing) return false;
  if (PaintMode & PaintModeBit::NoCursor) return true;
  SaveFieldCheckPosition(true, false);
  const TTextPosition place = TextPlaceAt(ScreenToLayout(x), ScreenToLayout(y));
  if (place.Line == nullptr) return false;
  const TTextPosition old = Cursor;
  Cursor = place;
  CursorX = GetCharX(Cursor.Par, Cursor.Line, Cursor.Pos);
  if (!CheckFieldAfterMove()) return false;
  if (extend) {
    if (SelAnchor.Par == nullptr) SetSelectionPoint(old.Par, old.Line, true, false, old.Pos);
    if (!(Cursor == old) || !HasSelection())
      SetSelectionPoint(Cursor.Par, Cursor.Line, true, true, Cursor.Pos);
    Selecting_ = true;
  } else {
    Selecting_ = false;
    if (HasSelection() || SelAnchor.Par != nullptr) SetSelectionPoint();
  }
  AnnounceMove(scroll, true);
  return true;
}

void TWPRTFTextInput::SetCursorTo(int absolute, int lineNumber, int parIndex, int posInPar) {
  TWPRTFTextPaint::SetCursorTo(absolute, lineNumber, parIndex, posInPar);
  if (Cursor.Line != nullptr && Cursor.Pos >= Cursor.Line->Length && Cursor.Line->Next != nullptr)
    Cursor = {Cursor.Par, Cursor.Line->Next, 0};
  if (ObjectInsertion || LayoutLock) return;
  NotifyChange();
  PostChange(ChangeBit::CharAttributes | ChangeBit::Paragraph);
}
