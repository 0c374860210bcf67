#include "richtext/editing/wprtf_text_input.h"

// With ppAllExceptForEditFields only the text between an opening and the following closing marker
// can be edited. Fields never nest, so the markers met on a walk tell where a position stands.

namespace {
constexpr char kFieldOpen = '[';
constexpr char kFieldClose = ']';

// The character at a position, 0 at a line's end or in a line without attributes (plain text holds
// no fields).
char FieldCharAt(const TTextPosition& p) {
  if (p.Line == nullptr || !p.Line->Attrs || p.Pos < 0 || p.Pos >= p.Line->Length) return 0;
  return p.Line->Text[p.Pos];
}

std::uint16_t TagAt(const TTextPosition& p) {
  return p.Line != nullptr && p.Line->Attrs && p.Pos >= 0 && p.Pos < p.Line->Length ? p.Line->Attrs[p.Pos].Tag
                                                                                    : 0;
}
}  // namespace

bool TWPRTFTextInput::EditFieldsOnly() const {
  return (ProtectedProp & ppAllExceptForEditFields) != 0;
}

TTextPosition TWPRTFTextInput::FieldStartBefore(TTextPosition p) const {
  while (PriorTextPosition(p.Par, p.Line, p.Pos)) {
    const char c = FieldCharAt(p);
    if (c == kFieldClose) break;
    if (c == kFieldOpen) return p;
  }
  return {};
}

int TWPRTFTextInput::EditFieldState() {
  EditFieldTag = TagAt(Cursor);
  const char at = FieldCharAt(Cursor);
  if (at == kFieldOpen) return 0;
  int state = 0;
  if (at == kFieldClose) {
    state = 2;
    InsertMode = true;
  }
  TTextPosition before = Cursor;
  if (PriorTextPosition(before.Par, before.Line, before.Pos) && FieldCharAt(before) == kFieldOpen) state += 1;
  if (state != 0) return state;
  const TTextPosition start = FieldStartBefore(Cursor);
  if (start.Par == nullptr) return 0;
  EditFieldTag = TagAt(start);
  return 4;
}

bool TWPRTFTextInput::CanTypeChar(char ch) {
  if (!EditFieldsOnly()) return true;
  if (ch == kFieldOpen || ch == kFieldClose || EditFieldState() == 0) return false;
  if (EditFieldTag != 0) {
    CurrentAttr.Style |= afsAutomatic;
    CurrentAttr.Tag = EditFieldTag;
  }
  return true;
}

void TWPRTFTextInput::SaveFieldCheckPosition(bool forwards, bool search) {
  FieldFallback_ = Cursor;
  FieldForwards_ = forwards;
  FieldSearch_ = search;
}

bool TWPRTFTextInput::CheckFieldAfterMove() {
  if (!EditFieldsOnly()) return true;
  if (Selecting_ && SelectionInOneField()) return true;
  if (EditFieldState() != 0) return true;
  TTextPosition found = FieldFallback_;
  if (FieldSearch_ && FieldFallback_.Par != nullptr &&
      (FieldForwards_ ? FindNextEditField(found.Par, found.Line, found.Pos)
                      : FindPriorEditField(found.Par, found.Line, found.Pos)) == 1) {
    Cursor = found;
    ScrollToCursor();
    return true;
  }
  Cursor = FieldFallback_;
  return false;
}

int TWPRTFTextInput::FindNextEditField(TParagraph*& par, TLine*& line, int& position) {
  // The first opening marker from here on starts the next field, whether the walk starts inside a
  // field or between two.
  TTextPosition p{par, line, position};
  do {
    if (FieldCharAt(p) == kFieldOpen) {
      if (!NextTextPosition(p.Par, p.Line, p.Pos)) p.Pos = p.Line->Length;
      par = p.Par;
      line = p.Line;
      position = p.Pos;
      return 1;
    }
  } while (NextTextPosition(p.Par, p.Line, p.Pos));
  return -1;
}

int TWPRTFTextInput::FindPriorEditField(TParagraph*& par, TLine*& line, int& position) {
  TTextPosition p{par, line, position};
  while (PriorTextPosition(p.Par, p.Line, p.Pos)) {
    if (FieldCharAt(p) == kFieldClose) {
      par = p.Par;
      line = p.Line;
      position = p.Pos;
      return 1;
    }
  }
  return -1;
}

bool TWPRTFTextInput::SelectionInOneField() {
  return HasSelection() && InOneField(SelAnchor, Cursor);
}

bool TWPRTFTextInput::InOneField(const TTextPosition& anchor, const TTextPosition& other) {
  const TTextPosition start = FieldStartBefore(anchor);
  if (start.Par == nullptr) return false;
  // The field runs from its opening marker to the next closing one.
  TTextPosition end = start;
  while (NextTextPosition(end.Par, end.Line, end.Pos) && FieldCharAt(end) != kFieldClose) {
  }
  const int first = AbsolutePosition(start);
  const int last = AbsolutePosition(end);
  const int a = AbsolutePosition(anchor);
  const int b = AbsolutePosition(other);
  return a > first && a <= last && b > first && b <= last;
}
