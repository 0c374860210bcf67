#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "richtext/editor/text_positions.h"
#include "richtext/model/attr.h"

class TEditorInputHost;
class TWPRTFTextInput;

// The editor control's selection, cursor and text operations in absolute positions, over its
// document. Positions are found through the anchored TTextPositions, so asking for the caret or
// the selection near the end of a long text does not walk the text from its start each time. The
// control adds its change protocol and repaint around the operations that change what is shown.
class TTextAccess {
 public:
  explicit TTextAccess(TWPRTFTextInput& doc);

  TWPRTFTextInput& Doc() { return Doc_; }
  TTextPositions& Positions() { return Positions_; }

  // ---- Selection ----
  // Absolute start and length of the selection; 0 without one.
  int GetSelStart();
  int GetSelLength();
  // Selects `length` positions from `start`: a negative start counts as 0, a length of 0 or less
  // selects nothing (and drops the selection), a range past the end ends at the end of the text.
  // The cursor goes to the range's end.
  void SelectRange(int start, int length);
  void SelectAll() { SelectRange(0, Positions_.TextLength()); }
  // A start and a length given one by one: each is kept, and the range is selected once both are
  // known, until the cursor moves (any move since the last value given, or ForgetPendingSelection). With a
  // selection, the typing attribute becomes that of its first character.
  void SetSelStart(int start);
  void SetSelLength(int length);
  void ForgetPendingSelection();
  // The selected characters, paragraph ends as CR.
  std::string GetSelText();
  // Deletes the selection and types `text` through `input` in the attribute of the selection's
  // first character, then selects what went in. False, with nothing changed, without a selection
  // or when the selection cannot be deleted; the input may still refuse or drop characters.
  bool ReplaceSelection(const std::string& text, const std::function<void(std::string_view)>& input);

  // ---- Cursor ----
  int GetCaretPosition();
  // The cursor at an absolute position (negative = 0), scrolled into view.
  void SetCaretPosition(int position);
  // The cursor at a place of the text (a null paragraph changes nothing), scrolled into view.
  void PlaceCursor(const TTextPosition& place);
  // One position forward or back across line and paragraph ends; false at the text's end or start.
  bool StepCursor(bool forward);
  // The cursor line's index over all lines of the text, and the cursor's offset in it.
  int GetCaretLine();
  int GetCaretPosInLine() const;
  // The character at the cursor; CR at or past the end of its line.
  char GetCursorChar();
  // The characters of the cursor line.
  std::string GetCursorLineText() const;
  // The attribute of the character at the cursor; the typing attribute at a line's end or in a
  // line without attributes.
  TAttr& GetCursorAttr();

  // ---- Words ----
  // The word at the cursor, bounded by WordDelimiters; the end of the line is a delimiter too.
  // With `endsAtCaret` (while the control's word-completed event runs) the word ends at the caret.
  std::string GetCurrentWord(bool endsAtCaret);
  // Replaces the current word by `text` when they differ and the control allows the change; an
  // empty text also takes the delimiter before the word, so no space is left doubled. The text
  // goes in whole.
  // The word is found as GetCurrentWord(endsAtCaret) finds it.
  void ReplaceCurrentWord(const std::string& text, TEditorInputHost& host, bool endsAtCaret = false);
  // Replaces `word`, which GetCurrentWord just answered, by `text`, unasked.
  void ReplaceFoundWord(const std::string& word, const std::string& text);
  // Where the last word found starts in the cursor line, and whether a delimiter stands before it.
  int WordStart() const { return WordStart_; }
  bool DelimiterBeforeWord() const { return DelimiterBeforeWord_; }

 private:
  TWPRTFTextInput& Doc_;
  TTextPositions Positions_;
  int PendingStart_ = 0;
  int PendingLength_ = 0;
  bool PendingStartKnown_ = false;
  bool PendingLengthKnown_ = false;
  TTextPosition PendingCursor_;  // where the cursor stood after the last pending value was given
  void ForgetPendingSelectionAfterMove();
  int WordStart_ = 0;
  bool DelimiterBeforeWord_ = false;
};
