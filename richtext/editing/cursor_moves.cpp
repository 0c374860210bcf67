#include <climits>

#include "base/scoped_value.h"
#include "richtext/editing/double_byte_place.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/model/word_delimiters.h"

namespace {

bool IsWordDelimiter(char c) {
  return WordDelimiters[static_cast<unsigned char>(c)];
}

// The previous line of the text, over paragraphs that cannot be entered; null at the start.
bool StepToPriorLine(TTextPosition& p) {
  if (p.Line->Prev != nullptr) {
    p.Line = p.Line->Prev;
    return true;
  }
  TParagraph* par = p.Par->Prev;
  while (par != nullptr && (par->Flags & parHidden) && par->Prev != nullptr) par = par->Prev;
  if (par == nullptr || (par->Flags & parHidden) || par->FirstLine == nullptr) return false;
  p.Par = par;
  p.Line = LastLine(par);
  return true;
}

bool StepToNextLine(TTextPosition& p) {
  if (p.Line->Next != nullptr) {
    p.Line = p.Line->Next;
    return true;
  }
  TParagraph* par = p.Par->Next;
  while (par != nullptr && (par->Flags & parHidden) && par->Next != nullptr) par = par->Next;
  if (par == nullptr || (par->Flags & parHidden) || par->FirstLine == nullptr) return false;
  p.Par = par;
  p.Line = par->FirstLine;
  return true;
}

// Where a line ends for the cursor: a line followed by another of its paragraph ends where that
// one starts, so its last place is before its last character.
int LineEnd(const TLine* line) {
  return line->Next != nullptr && line->Length > 0 ? line->Length - 1 : line->Length;
}

}  // namespace

bool TWPRTFTextInput::ZeroWidthAt(const TTextPosition& p) const {
  return p.Line != nullptr && p.Line->Attrs && p.Pos < p.Line->Length && p.Line->Attrs[p.Pos].Width == 0;
}

bool TWPRTFTextInput::BeginMove(bool forwards) {
  if (!CursorMoving_) SaveFieldCheckPosition(forwards, true);
  JustTyped = false;
  if ((PaintMode & PaintModeBit::NoCursor) || Cursor.Par == nullptr || Cursor.Line == nullptr) return false;
  RecheckCursorWord(false);
  return true;
}

bool TWPRTFTextInput::EndMove(bool extend, bool scroll, bool postParagraph, bool checkField) {
  if (checkField && !CheckFieldAfterMove()) return false;
  if (extend)
    SetSelectionPoint(Cursor.Par, Cursor.Line, true, true, Cursor.Pos);
  else if (HasSelection())
    SetSelectionPoint();
  AnnounceMove(scroll, postParagraph);
  return true;
}

void TWPRTFTextInput::AnnounceMove(bool scroll, bool postParagraph) {
  NotifyChange();
  if (scroll) {
    ScrollToCursor();
  } else {
    UpdateCaretSize();
    if (PlaceCaretHook) PlaceCaretHook();
  }
  if (postParagraph) PostChange(ChangeBit::Paragraph);
}

bool TWPRTFTextInput::HandOverToNeighbour(bool up, char ch) {
  if (!(EditBoxModes & wpemCheckCursorMovement) || !OnEditBoxCursorLeaves) return false;
  TObject* next = nullptr;
  OnEditBoxCursorLeaves(EditorControl, up, next, ch);
  auto* neighbour = dynamic_cast<TWPEditBoxNeighbour*>(next);
  if (neighbour == nullptr) return false;
  neighbour->EnterFromNeighbour(up, 0, EditorControl, ch);
  return true;
}

void TWPRTFTextInput::BeginSelecting(bool extend) {
  if (!extend) {
    Selecting_ = false;
    return;
  }
  if (HasSelection() && SelEnd == Cursor) Selecting_ = true;
  if (!Selecting_ || SelAnchor.Par == nullptr) {
    SetSelectionPoint(Cursor.Par, Cursor.Line, true, false, Cursor.Pos);
    Selecting_ = true;
  }
}

void TWPRTFTextInput::ColumnToPosition() {
  if (CursorX < kLineEndX) {
    Cursor.Pos = GetCharIndexAt(Cursor.Par, Cursor.Line, CursorX);
    return;
  }
  Cursor.Pos = LineEnd(Cursor.Line);
  // The last character of a wrapped line may be the second byte of a double-byte pair: the line's
  // end is then before the pair.
  if (SecondByteAt(Cursor)) --Cursor.Pos;
}

void TWPRTFTextInput::CursorUp(int count, bool extend, bool cellMoves, bool scroll) {
  if (!BeginMove(false)) return;
  BeginSelecting(extend);
  for (int i = 0; i < count; ++i) {
    if (Cursor.Line->Prev == nullptr && Cursor.Par->Prev == nullptr && HandOverToNeighbour(true, 0)) return;
    if (cellMoves && (EditOptions & wpSpreadsheetCursorMovement) && (Cursor.Par->Flags & parInTable) &&
        Cursor.Line == Cursor.Par->FirstLine && MoveToCellAboveBelow(true))
      continue;
    if (!StepToPriorLine(Cursor)) break;
  }
  ColumnToPosition();
  EndMove(extend, scroll, true, true);
}

void TWPRTFTextInput::CursorDown(int count, bool extend, bool cellMoves, bool scroll) {
  if (!BeginMove(true)) return;
  BeginSelecting(extend);
  bool keepPosition = false;
  for (int i = 0; i < count; ++i) {
    if (Cursor.Line->Next == nullptr && Cursor.Par->Next == nullptr && HandOverToNeighbour(false, 0)) return;
    if (cellMoves && (EditOptions & wpSpreadsheetCursorMovement) && (Cursor.Par->Flags & parInTable) &&
        Cursor.Line->Next == nullptr && MoveToCellAboveBelow(false)) {
      keepPosition = true;
      continue;
    }
    if (!StepToNextLine(Cursor)) break;
    keepPosition = false;
  }
  if (!keepPosition) ColumnToPosition();
  EndMove(extend, scroll, true, true);
}

void TWPRTFTextInput::CursorLeft(int count, bool extend, bool scroll) {
  if (!BeginMove(false)) return;
  TScopedValue moving(CursorMoving_, true);
  BeginSelecting(extend);
  for (int counted = 0; counted < count;) {
    if (Cursor.Pos <= 0) {
      if (Cursor.Line->Prev == nullptr && Cursor.Par->Prev == nullptr) {
        if (HandOverToNeighbour(true, 0)) return;
        // At the very start the cursor stands after any hidden text there.
        while (ZeroWidthAt(Cursor) && !ProgrammaticInsertion) ++Cursor.Pos;
        break;
      }
      if (!StepToPriorLine(Cursor)) break;
      Cursor.Pos = LineEnd(Cursor.Line);
    } else {
      --Cursor.Pos;
    }
    // Hidden characters and the second bytes of double-byte pairs are passed without a step.
    if (ProgrammaticInsertion || (!ZeroWidthAt(Cursor) && !SecondByteAt(Cursor))) ++counted;
  }
  CursorX = GetCharX(Cursor.Par, Cursor.Line, Cursor.Pos);
  EndMove(extend, scroll, false, true);
}

void TWPRTFTextInput::CursorRight(int count, bool extend, bool scroll) {
  if (!BeginMove(true)) return;
  TScopedValue moving(CursorMoving_, true);
  BeginSelecting(extend);
  for (int counted = 0; counted < count;) {
    const bool lastLine = Cursor.Line->Next == nullptr && Cursor.Par->Next == nullptr;
    if (Cursor.Pos < LineEnd(Cursor.Line)) {
      ++Cursor.Pos;
    } else if (lastLine) {
      if (HandOverToNeighbour(false, 0)) return;
      break;
    } else {
      // After a line break at a line record's end the cursor stands where the next record starts:
      // that record's start is no step on.
      const bool samePlace = Cursor.Line->Next != nullptr && Cursor.Pos >= Cursor.Line->Length;
      if (!StepToNextLine(Cursor)) break;
      Cursor.Pos = 0;
      if (samePlace) continue;
    }
    if (ProgrammaticInsertion || (!ZeroWidthAt(Cursor) && !SecondByteAt(Cursor))) ++counted;
  }
  CursorX = GetCharX(Cursor.Par, Cursor.Line, Cursor.Pos);
  EndMove(extend, scroll, false, true);
}

void TWPRTFTextInput::WordLeft(int count, bool extend, bool scroll) {
  if (!BeginMove(false)) return;
  TScopedValue moving(CursorMoving_, true);
  BeginSelecting(extend);
  for (int i = 0; i < count; ++i) {
    if (Cursor.Pos <= 0) {
      if (!StepToPriorLine(Cursor)) break;
      Cursor.Pos = LineEnd(Cursor.Line);
      continue;
    }
    const char* text = Cursor.Line->Text.get();
    int pos = Cursor.Pos - 1;
    while (pos > 0 && IsSpaceOrTab(text[pos])) --pos;
    if (IsSpaceOrTab(text[pos])) {
      // Only blanks before the cursor: no word to reach, only the line's start.
      Cursor.Pos = 0;
      continue;
    }
    const bool delimiter = IsWordDelimiter(text[pos]);
    while (pos > 0 && IsWordDelimiter(text[pos - 1]) == delimiter && !IsSpaceOrTab(text[pos - 1])) --pos;
    if (IsWordDelimiter(text[pos]) != delimiter || IsSpaceOrTab(text[pos])) ++pos;
    Cursor.Pos = std::min(pos, static_cast<int>(Cursor.Line->Length));
  }
  CursorX = GetCharX(Cursor.Par, Cursor.Line, Cursor.Pos);
  EndMove(extend, scroll, false, true);
}

void TWPRTFTextInput::WordRight(int count, bool extend, bool scroll) {
  if (!BeginMove(true)) return;
  TScopedValue moving(CursorMoving_, true);
  BeginSelecting(extend);
  for (int i = 0; i < count; ++i) {
    const int length = Cursor.Line->Length;
    if (Cursor.Pos >= length) {
      const TParagraph* par = Cursor.Par;
      if (!StepToNextLine(Cursor)) break;
      Cursor.Pos = 0;
      // A line record's end and the next record's start are one place in the text: the move goes
      // on to the next word. A paragraph's end is a place of its own.
      if (Cursor.Par == par) --i;
      continue;
    }
    const char* text = Cursor.Line->Text.get();
    int pos = Cursor.Pos;
    while (pos < length && IsSpaceOrTab(text[pos])) ++pos;
    if (pos < length) {
      const bool delimiter = IsWordDelimiter(text[pos]);
      while (pos < length && IsWordDelimiter(text[pos]) == delimiter && !IsSpaceOrTab(text[pos])) ++pos;
    }
    while (pos < length && IsSpaceOrTab(text[pos])) ++pos;
    Cursor.Pos = pos;
  }
  CursorX = GetCharX(Cursor.Par, Cursor.Line, Cursor.Pos);
  EndMove(extend, scroll, false, true);
}

void TWPRTFTextInput::SkipInvisibleChars() {
  if (ProgrammaticInsertion || Cursor.Line == nullptr) return;
  while (ZeroWidthAt(Cursor)) ++Cursor.Pos;
}
