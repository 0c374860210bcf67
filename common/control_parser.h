#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/object.h"

// A rectangle in screen pixels. Parsers answer (-1, -1, -1, -1) when the holder has none.
using TScreenRect = TRect;

constexpr TScreenRect NoScreenRect{-1, -1, -1, -1};

// The engines' only access to text: a cursor over one text holder (a string variable, an edit
// control, the rich-text editor, another program's window) that reads the character under it,
// moves, selects the word just read, replaces or skips it and says where it is on the screen.
//
// Positions are (X, Y) pairs whose meaning belongs to the implementation; callers only hand back
// pairs the same parser gave them, with two fixed exceptions: (0, 0) is the start of the text, and
// (MaxParserCoord, MaxParserCoord) given as end mark means "no end".
//
// Every implementation keeps two promises the word iteration relies on:
// - MoveNext always advances, even when it answers false, and MovePrior undoes it; look-ahead code
//   (one step on, one step back) therefore can never loop on the same character.
// - CurrentChar is 0 only past the end of the text. Past the end mark the text is still read, so a
//   word cut off by the end mark (a character follows) is told apart from a word that runs to the
//   very end of the text (nothing follows).
class TControlParser : public TObject {
 public:
  static constexpr std::int32_t MaxParserCoord = 2147483647;

  // Kinds of MoveTo.
  static constexpr std::uint8_t mkPosition = 0;
  static constexpr std::uint8_t mkEndMark = 1;

  // Why ReplaceSelection is called: the change states of the check loop.
  static constexpr std::int32_t raChange = 0;
  static constexpr std::int32_t raChangeAll = 1;
  static constexpr std::int32_t raAutoCorrect = 2;
  static constexpr std::int32_t raUndoChange = 3;
  static constexpr std::int32_t raUndoChangeAll = 4;
  static constexpr std::int32_t raUndoAutoCorrect = 5;

  // Why SkipSelection is called.
  static constexpr std::int32_t saIgnore = 10;
  static constexpr std::int32_t saIgnoreAll = 11;
  static constexpr std::int32_t saAdd = 12;

  // Phases of UndoNotify.
  static constexpr std::int32_t unRecorded = 0;
  static constexpr std::int32_t unBeforeUndo = 1;
  static constexpr std::int32_t unAfterUndo = 2;

  // Kinds of the undo records UndoNotify is told about.
  static constexpr std::uint8_t uaIgnore = 0;
  static constexpr std::uint8_t uaIgnoreAll = 1;
  static constexpr std::uint8_t uaChange = 2;
  static constexpr std::uint8_t uaChangeAll = 3;
  static constexpr std::uint8_t uaAdd = 4;
  static constexpr std::uint8_t uaAutoCorrect = 5;

  // Binds to the text holder; what Target points at belongs to the implementation (the address of
  // a string variable, a control, a window handle). Positions at the start; no end mark.
  virtual void AttachTo(void* Target) = 0;
  // The character at the position, also past the end mark; 0 where there is none.
  virtual char CurrentChar() = 0;
  // The text of the current line (with its line end where the holder has lines). Line is the
  // caller's, so a caller that asks often reuses one buffer.
  virtual void CurrentLine(std::string& Line) = 0;
  // One character on; false when the text is exhausted or the new position lies past the end mark.
  virtual bool MoveNext() = 0;
  // One character back; false when there is nothing before.
  virtual bool MovePrior() = 0;
  // Steps on like MoveNext for as long as the character reached is one of Marked, appending each
  // to Run, and answers what the last MoveNext answered: true standing on the first character not
  // marked, false when the text or its marked part ended. A word's letters are handed over in one
  // call instead of two per letter; a parser that can read its text directly overrides this.
  virtual bool ReadRun(const std::array<bool, 256>& Marked, std::string& Run);
  // Kind mkPosition moves to (X, Y), mkEndMark sets the end mark there; other kinds do nothing.
  virtual void MoveTo(std::int32_t X, std::int32_t Y, std::uint8_t Kind) = 0;
  virtual void ReadXY(std::int32_t& X, std::int32_t& Y) = 0;
  // Selects the Count characters before the position, whose start becomes the position.
  virtual void SelectBack(std::int32_t Count) = 0;
  // Replaces the selection and stands just behind the new text; an end mark behind it moves along.
  // A holder that refuses the change, or keeps only part of the text, stands behind what really
  // stands in the selection's place (the selected text when it refused), so the caller learns the
  // outcome from the position.
  virtual void ReplaceSelection(std::string_view Text, std::int32_t Action) = 0;
  // Leaves the selection as it is and stands just behind it.
  virtual void SkipSelection(std::int32_t Action) = 0;
  virtual void ScrollToCurrent() = 0;
  // The start of the holder's own selection.
  virtual void CaretXY(std::int32_t& X, std::int32_t& Y) = 0;
  virtual void SelectionXY(std::int32_t& StartX, std::int32_t& StartY, std::int32_t& EndX,
                           std::int32_t& EndY) = 0;
  virtual void ControlScreenRect(TScreenRect& R) = 0;
  // The screen rectangle of the selected word; the caller passes R filled with zeros.
  virtual void SelectionScreenRect(TScreenRect& R) = 0;
  // Told around the engine's undo records; Data starts at 0 and may carry the parser's own mark.
  virtual bool UndoNotify(std::int32_t Phase, std::uint8_t Action, std::int32_t& Data) = 0;
};
