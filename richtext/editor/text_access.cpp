#include "richtext/editor/text_access.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/editor_input_host.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/model/word_delimiters.h"

namespace {

constexpr char kCarriageReturn = '\r';

// The line end counts as a delimiter, so no character past the line's length is read.
bool DelimiterAt(const TLine& line, int offset) {
  return offset < 0 || offset >= line.Length || WordDelimiters[static_cast<unsigned char>(line.Text[offset])];
}

}  // namespace

TTextAccess::TTextAccess(TWPRTFTextInput& doc) : Doc_(doc), Positions_(doc) {}

int TTextAccess::GetSelStart() {
  if (!Doc_.TWPRTFText::HasSelection()) return 0;
  return std::min(Positions_.PositionOf(Doc_.SelAnchor), Positions_.PositionOf(Doc_.SelEnd));
}

int TTextAccess::GetSelLength() {
  if (!Doc_.TWPRTFText::HasSelection()) return 0;
  return std::abs(Positions_.PositionOf(Doc_.SelAnchor) - Positions_.PositionOf(Doc_.SelEnd));
}

void TTextAccess::SelectRange(int start, int length) {
  const bool hadSelection = Doc_.TWPRTFText::HasSelection();
  Doc_.ClearSelection();
  Doc_.SelReversed = false;
  if (length > 0) {
    start = std::max(0, start);
    const TTextPosition anchor = Positions_.PlaceAt(start);
    const TTextPosition end = Positions_.PlaceAt(start + length);
    if (anchor.Par != nullptr && end.Par != nullptr) {
      Doc_.SelAnchor = anchor;
      Doc_.SelEnd = end;
      Doc_.Cursor = end;
      Doc_.Invalidate();
    }
  } else if (hadSelection) {
    Doc_.Invalidate();
  }
  Doc_.PostChange(ChangeBit::EditState);
}

void TTextAccess::SetSelStart(int start) {
  ForgetPendingSelectionAfterMove();
  PendingStart_ = start;
  PendingStartKnown_ = true;
  if (PendingLengthKnown_) SelectRange(start, PendingLength_);
  const TTextPosition& a = Doc_.SelAnchor;
  if (Doc_.TWPRTFText::HasSelection() && a.Line->Attrs && a.Pos < a.Line->Length)
    Doc_.CurrentAttr = a.Line->Attrs[a.Pos];
  PendingCursor_ = Doc_.Cursor;
}

void TTextAccess::SetSelLength(int length) {
  ForgetPendingSelectionAfterMove();
  PendingLength_ = length;
  PendingLengthKnown_ = true;
  if (PendingStartKnown_) SelectRange(PendingStart_, length);
  PendingCursor_ = Doc_.Cursor;
}

void TTextAccess::ForgetPendingSelectionAfterMove() {
  // The user moved the cursor (or edited) since the last value was given: an old value would make
  // the next one select a range the user no longer expects, which the next keystroke replaces.
  if (Doc_.Cursor != PendingCursor_) ForgetPendingSelection();
}

void TTextAccess::ForgetPendingSelection() {
  PendingStartKnown_ = PendingLengthKnown_ = false;
}

std::string TTextAccess::GetSelText() {
  const int count = Doc_.GetSelectedText(nullptr, nullptr, 0);
  if (count <= 0) return {};
  std::vector<char> chars(static_cast<std::size_t>(count) + 1);
  const int copied = Doc_.GetSelectedText(chars.data(), nullptr, count);
  return {chars.data(), static_cast<std::size_t>(std::clamp(copied, 0, count))};
}

bool TTextAccess::ReplaceSelection(const std::string& text,
                                   const std::function<void(std::string_view)>& input) {
  if (!Doc_.HasSelection()) return false;
  const int start = GetSelStart();
  SetCaretPosition(start);
  const TAttr attr = GetCursorAttr();
  if (!Doc_.DeleteSelection()) return false;
  // The deletion changed the text from the cursor's paragraph on.
  Positions_.ChangedFrom(Doc_.Cursor.Par);
  Doc_.CurrentAttr = attr;
  // The whole string goes in: the character processor counts every character, none is cut.
  input(text);
  Positions_.ChangedFrom(Doc_.Cursor.Par);
  SelectRange(start, GetCaretPosition() - start);
  return true;
}

int TTextAccess::GetCaretPosition() {
  return Positions_.PositionOf(Doc_.Cursor);
}

void TTextAccess::SetCaretPosition(int position) {
  PlaceCursor(Positions_.PlaceAt(std::max(0, position)));
}

void TTextAccess::PlaceCursor(const TTextPosition& place) {
  if (place.Par == nullptr) return;
  Doc_.Cursor = place;
  Doc_.CursorX = Doc_.GetCharX(place.Par, place.Line, place.Pos);
  // A placed cursor ends typing: the typing attribute follows the text again.
  Doc_.JustTyped = false;
  Doc_.NotifyChange();
  Doc_.ScrollToCursor();
}

int TTextAccess::GetCaretLine() {
  return Positions_.InfoOf(Doc_.Cursor).LinesBefore;
}

int TTextAccess::GetCaretPosInLine() const {
  return Doc_.Cursor.Pos;
}

char TTextAccess::GetCursorChar() {
  const TTextPosition& c = Doc_.Cursor;
  if (c.Line == nullptr) return kCarriageReturn;
  Doc_.Cursor.Pos = std::max(0, c.Pos);
  return c.Pos < c.Line->Length ? c.Line->Text[c.Pos] : kCarriageReturn;
}

std::string TTextAccess::GetCursorLineText() const {
  const TLine* line = Doc_.Cursor.Line;
  if (line == nullptr) return {};
  return {line->Text.get(), line->Length};
}

bool TTextAccess::StepCursor(bool forward) {
  TTextPosition place = Doc_.Cursor;
  if (place.Par == nullptr) return false;
  const bool moved = forward ? Doc_.NextTextPosition(place.Par, place.Line, place.Pos)
                             : Doc_.PriorTextPosition(place.Par, place.Line, place.Pos);
  if (moved) PlaceCursor(place);
  return moved;
}

TAttr& TTextAccess::GetCursorAttr() {
  TTextPosition& c = Doc_.Cursor;
  if (c.Line == nullptr || !c.Line->Attrs) return Doc_.CurrentAttr;
  c.Pos = std::max(0, c.Pos);
  return c.Pos < c.Line->Length ? c.Line->Attrs[c.Pos] : Doc_.CurrentAttr;
}

std::string TTextAccess::GetCurrentWord(bool endsAtCaret) {
  const TLine* line = Doc_.Cursor.Line;
  WordStart_ = 0;
  DelimiterBeforeWord_ = false;
  if (line == nullptr) return {};
  const int caret = std::clamp(Doc_.Cursor.Pos, 0, static_cast<int>(line->Length));
  int start = caret;
  if (DelimiterAt(*line, start) && start > 0) --start;
  while (start > 0 && !DelimiterAt(*line, start)) --start;
  if (start < line->Length && DelimiterAt(*line, start)) {
    ++start;
    DelimiterBeforeWord_ = true;
  }
  if (line->Attrs && start < line->Length && (line->Attrs[start].Style & afsIsInsertpoint)) ++start;
  WordStart_ = start;
  int end = start;
  while (!DelimiterAt(*line, end) && !(endsAtCaret && end >= caret)) ++end;
  return {line->Text.get() + start, static_cast<std::size_t>(std::max(0, end - start))};
}

void TTextAccess::ReplaceCurrentWord(const std::string& text, TEditorInputHost& host, bool endsAtCaret) {
  const std::string word = GetCurrentWord(endsAtCaret);
  if (text == word || !host.Changing()) return;
  ReplaceFoundWord(word, text);
  host.Change();
}

void TTextAccess::ReplaceFoundWord(const std::string& word, const std::string& text) {
  // The delimiter that goes with a removed word is the one before it: deleting on past the word
  // could take the paragraph end with it.
  const bool withDelimiter = text.empty() && DelimiterBeforeWord_ && WordStart_ > 0;
  Doc_.Cursor.Pos = WordStart_ - (withDelimiter ? 1 : 0);
  const std::size_t count = word.size() + (withDelimiter ? 1 : 0);
  if (count > 0) Doc_.InputString(std::string(count, TWPRTFTextInput::kDelete), true);
  if (!text.empty()) Doc_.InputString(text, true);
  Positions_.ChangedFrom(Doc_.Cursor.Par);
}
