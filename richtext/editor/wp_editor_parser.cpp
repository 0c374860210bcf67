#include "richtext/editor/wp_editor_parser.h"

#include <algorithm>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/spell_marks.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/text_stepping.h"

TWPEditorParser::TShowAfter::TShowAfter(TWPEditorParser& Parser)
    : Parser_(Parser), WasLocked_(Parser.Access()->Doc().PaintLock) {
  Parser.Access()->Doc().PaintLock = true;
}

TWPEditorParser::TShowAfter::~TShowAfter() {
  Parser_.Access()->Doc().PaintLock = WasLocked_;
  if (!WasLocked_) Parser_.ShowLater();
}

void TWPEditorParser::Attached() {
  EndMarkSet_ = false;
  Beyond_ = 0;
  Placed_ = {};
}

std::int32_t TWPEditorParser::CursorX() {
  TTextAccess* access = Access();
  if (access == nullptr) return 0;
  TWPRTFTextInput& doc = access->Doc();
  if (Placed_.X < 0 || !(Placed_.Place == doc.Cursor) || Placed_.LayoutStamp != doc.LayoutStamp() ||
      Placed_.Freed != doc.FreedParagraphs())
    PlaceCursor(doc.Cursor, access->GetCaretPosition());
  return Placed_.X;
}

void TWPEditorParser::PlaceCursor(const TTextPosition& Place, std::int32_t X) {
  TWPRTFTextInput& doc = Access()->Doc();
  doc.Cursor = Place;
  Placed_ = {Place, doc.LayoutStamp(), doc.FreedParagraphs(), X};
}

char TWPEditorParser::CurrentChar() {
  TTextAccess* access = Access();
  if (access == nullptr || Beyond_ > 0) return 0;
  return access->GetCursorChar();
}

void TWPEditorParser::CurrentLine(std::string& Line) {
  TTextAccess* access = Access();
  Line = access != nullptr ? access->GetCursorLineText() : std::string();
}

bool TWPEditorParser::MoveNext() {
  if (Access() == nullptr) return false;
  const std::int32_t x = CursorX();
  TTextPosition place = Access()->Doc().Cursor;
  if (Beyond_ > 0 || !NextTextPosition(place.Par, place.Line, place.Pos)) {
    if (x + Beyond_ < MaxParserCoord) ++Beyond_;
    return false;
  }
  PlaceCursor(place, x + 1);
  return !PastEndMark(x + 1);
}

bool TWPEditorParser::MovePrior() {
  if (Access() == nullptr) return false;
  if (Beyond_ > 0) {
    --Beyond_;
    return true;
  }
  const std::int32_t x = CursorX();
  TTextPosition place = Access()->Doc().Cursor;
  if (!PriorTextPosition(place.Par, place.Line, place.Pos)) return false;
  PlaceCursor(place, x - 1);
  return true;
}

bool TWPEditorParser::ReadRun(const std::array<bool, 256>& Marked, std::string& Run) {
  if (Access() == nullptr) return false;
  for (;;) {
    // The rest of a word within the cursor's line is read straight from the line.
    if (Beyond_ == 0) {
      const std::int32_t x = CursorX();
      TTextPosition place = Access()->Doc().Cursor;
      const TLine* line = place.Line;
      int steps = 0;
      while (line != nullptr && place.Pos + steps + 1 < line->Length &&
             Marked[static_cast<unsigned char>(line->Text[place.Pos + steps + 1])] &&
             !PastEndMark(x + steps + 1)) {
        Run += line->Text[place.Pos + steps + 1];
        ++steps;
      }
      if (steps > 0) {
        place.Pos += steps;
        PlaceCursor(place, x + steps);
      }
    }
    if (!MoveNext()) return false;
    const char c = CurrentChar();
    if (!Marked[static_cast<unsigned char>(c)]) return true;
    Run += c;
  }
}

void TWPEditorParser::MoveTo(std::int32_t X, std::int32_t, std::uint8_t Kind) {
  if (Kind == mkEndMark) {
    EndMark_ = X;
    EndMarkSet_ = true;
    return;
  }
  TTextAccess* access = Access();
  if (Kind != mkPosition || access == nullptr) return;
  const TTextPosition place = access->Positions().PlaceAt(std::max(0, X));
  if (place.Par == nullptr) return;
  Beyond_ = 0;
  PlaceCursor(place, access->Positions().PositionOf(place));
}

void TWPEditorParser::ReadXY(std::int32_t& X, std::int32_t& Y) {
  X = CursorX() + Beyond_;
  Y = 0;
}

void TWPEditorParser::CaretXY(std::int32_t& X, std::int32_t& Y) {
  X = CursorX();
  Y = 0;
}

void TWPEditorParser::SelectionXY(std::int32_t& StartX, std::int32_t& StartY, std::int32_t& EndX,
                                  std::int32_t& EndY) {
  TTextAccess* access = Access();
  const std::int32_t length = access != nullptr ? access->GetSelLength() : 0;
  StartX = length > 0 ? access->GetSelStart() : CursorX();
  EndX = StartX + length;
  StartY = EndY = 0;
}

void TWPEditorParser::SelectBack(std::int32_t Count) {
  TTextAccess* access = Access();
  if (access == nullptr) return;
  const std::int32_t start = std::max(0, CursorX() + Beyond_ - std::max(0, Count));
  Beyond_ = 0;
  const TShowAfter show(*this);
  access->SelectRange(start, Count);
  // The cursor goes to the word's start.
  access->SetCaretPosition(start);
  Placed_ = {};
}

void TWPEditorParser::MarkRange(std::int32_t Start, std::int32_t Length) {
  if (Length <= 0) return;
  TTextAccess* access = Access();
  MarkSpellRange(access->Doc(), access->Positions().PlaceAt(Start), Length, !Undoing_);
}

std::string TWPEditorParser::TextAt(std::int32_t Start, std::int32_t Length) {
  TTextPosition place = Access()->Positions().PlaceAt(Start);
  std::string text;
  for (std::int32_t k = 0; k < Length && place.Line != nullptr; ++k) {
    text += CharAtPosition(place.Line, place.Pos);
    if (!NextTextPosition(place.Par, place.Line, place.Pos)) break;
  }
  return text;
}

void TWPEditorParser::ReplaceSelection(std::string_view Text, std::int32_t) {
  TTextAccess* access = Access();
  if (access == nullptr) return;
  const std::int32_t selected = access->GetSelLength();
  const std::int32_t start = selected > 0 ? access->GetSelStart() : CursorX();
  const std::string old = access->GetSelText();
  const TShowAfter show(*this);
  TTextPositions& positions = access->Positions();
  const std::int32_t before = positions.TextLength();
  ReplaceSelectedText(std::string(Text));
  // What stands in the selection's place now: the new text, part of it, or the old word.
  const std::int32_t placed = std::max(0, positions.TextLength() - before + selected);
  const bool refused = Text != old && placed == selected && TextAt(start, placed) == old;
  // A word the editor refused to change is as misspelled as before.
  if (!refused) MarkRange(start, placed);
  if (EndMarkSet_ && EndMark_ != MaxParserCoord) EndMark_ += placed - selected;
  Beyond_ = 0;
  const TTextPosition behind = positions.PlaceAt(start + placed);
  if (behind.Par != nullptr) PlaceCursor(behind, positions.PositionOf(behind));
}

void TWPEditorParser::SkipSelection(std::int32_t Action) {
  TTextAccess* access = Access();
  if (access == nullptr) return;
  const std::int32_t length = access->GetSelLength();
  const std::int32_t start = length > 0 ? access->GetSelStart() : CursorX();
  const TShowAfter show(*this);
  if (Action == saIgnore) {
    MarkRange(start, length);
  } else if (Action == saIgnoreAll || Action == saAdd) {
    MarkWordOccurrences(access->Doc(), access->GetSelText(), !Undoing_);
  }
  MoveTo(start + length, 0, mkPosition);
}

bool TWPEditorParser::UndoNotify(std::int32_t Phase, std::uint8_t Action, std::int32_t& Data) {
  const bool skipped = Action == uaIgnore || Action == uaIgnoreAll || Action == uaAdd;
  TTextAccess* access = Access();
  if (access != nullptr && skipped && Phase == unRecorded && access->GetSelLength() > 0) {
    SkippedWords_.push_back({access->GetSelStart(), access->GetSelText()});
    Data = static_cast<std::int32_t>(SkippedWords_.size());
  }
  Undoing_ = Phase == unBeforeUndo;
  // Undoing a skip puts no text back: its marks are taken away here, so the word is judged again.
  if (access != nullptr && skipped && Undoing_ && Data > 0 &&
      Data <= static_cast<std::int32_t>(SkippedWords_.size())) {
    const TSkippedWord& word = SkippedWords_[static_cast<std::size_t>(Data - 1)];
    if (Action == uaIgnore) {
      MarkRange(word.Start, static_cast<std::int32_t>(word.Text.size()));
    } else {
      MarkWordOccurrences(access->Doc(), word.Text, false);
    }
  }
  return Undoing_;
}
