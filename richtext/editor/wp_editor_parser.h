#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/control_parser.h"
#include "richtext/model/text_position.h"

class TTextAccess;
class TWPRTFTextInput;

// The engines' text access over a rich-text editor. X is the absolute position as the editor
// counts it (every character of every line and one for each paragraph end, from 0); Y is 0 on the
// way out and ignored on the way in. The position is the editor's cursor, stepped place by place
// without scrolling.
//
// Nothing the parser does paints at once: selecting, marking and replacing run with the document's
// painting held, and the descendant then shows the result when the editor next paints (ShowLater),
// so a check that answers many words without waiting for the user paints once, not once a word.
//
// What the engine decides about a word leaves the spell marks of checking while typing: replaced,
// ignored or added words lose their misspelled mark and are marked checked (ignore all and add on
// every whole-word occurrence); while the engine undoes one of its actions they are marked
// unchecked, so checking while typing judges them again.
//
// A replacement the editor refuses or cuts is reported as it came out: the parser stands behind
// what really stands in the selection's place (the old word when the editor refused), and the end
// mark moves by the length really inserted.
//
// Past the end of the text MoveNext still advances (CurrentChar is 0 there) and MovePrior comes
// back, so look-ahead at the very end cannot loop. The editor itself belongs to the descendant.
class TWPEditorParser : public TControlParser {
 public:
  char CurrentChar() override;
  void CurrentLine(std::string& Line) override;
  bool MoveNext() override;
  bool MovePrior() override;
  bool ReadRun(const std::array<bool, 256>& Marked, std::string& Run) override;
  void MoveTo(std::int32_t X, std::int32_t Y, std::uint8_t Kind) override;
  void ReadXY(std::int32_t& X, std::int32_t& Y) override;
  void SelectBack(std::int32_t Count) override;
  void ReplaceSelection(std::string_view Text, std::int32_t Action) override;
  void SkipSelection(std::int32_t Action) override;
  // The editor keeps its caret in view by itself.
  void ScrollToCurrent() override {}
  void CaretXY(std::int32_t& X, std::int32_t& Y) override;
  void SelectionXY(std::int32_t& StartX, std::int32_t& StartY, std::int32_t& EndX,
                   std::int32_t& EndY) override;
  // Phase unBeforeUndo starts the engine's undo: what the undone action marked is marked unchecked
  // again, and so is every replacement or skip made while it runs. The other phases end it.
  bool UndoNotify(std::int32_t Phase, std::uint8_t Action, std::int32_t& Data) override;

  bool EndMarkSet() const { return EndMarkSet_; }
  std::int32_t EndMark() const { return EndMark_; }
  bool Undoing() const { return Undoing_; }

 protected:
  // The editor's text access and document, or none while the parser is not attached.
  virtual TTextAccess* Access() = 0;
  // Replaces the selection through the editor's change protocol; the editor may refuse the change
  // or keep only part of the text.
  virtual void ReplaceSelectedText(const std::string& Text) = 0;
  // Attaching starts without an end mark, at the editor's caret.
  void Attached();
  // The selection, marks or text changed with painting held: the cursor's line is to come into
  // view and the editor to show the change when it next paints.
  virtual void ShowLater() {}

 private:
  // The absolute position of the editor's cursor, counted anew only when the cursor or the text's
  // layout changed since the parser last placed it.
  std::int32_t CursorX();
  void PlaceCursor(const TTextPosition& Place, std::int32_t X);
  bool PastEndMark(std::int32_t X) const { return EndMarkSet_ && X > EndMark_; }
  // Length places from Start lose their misspelled mark and are marked checked, or unchecked
  // while the engine undoes.
  void MarkRange(std::int32_t Start, std::int32_t Length);
  // Holds the document's painting for the scope of an operation that changes what the editor
  // shows, and asks for the change to be shown afterwards.
  class TShowAfter {
   public:
    explicit TShowAfter(TWPEditorParser& Parser);
    ~TShowAfter();
    TShowAfter(const TShowAfter&) = delete;
    TShowAfter& operator=(const TShowAfter&) = delete;

   private:
    TWPEditorParser& Parser_;
    bool WasLocked_;
  };
  // The characters of Length places from Start, paragraph ends as CR.
  std::string TextAt(std::int32_t Start, std::int32_t Length);

  std::int32_t EndMark_ = 0;
  bool EndMarkSet_ = false;
  bool Undoing_ = false;
  // Steps taken past the end of the text.
  std::int32_t Beyond_ = 0;
  // Where the parser left the cursor, and that place's absolute position.
  struct TPlaced {
    TTextPosition Place;
    std::uint64_t LayoutStamp = 0;
    std::uint64_t Freed = 0;
    std::int32_t X = -1;
  };
  TPlaced Placed_;
  // The words of the engine's ignore, ignore-all and add records (numbered from 1 in the records'
  // data), whose marks an undo takes away.
  struct TSkippedWord {
    std::int32_t Start;
    std::string Text;
  };
  std::vector<TSkippedWord> SkippedWords_;
};
