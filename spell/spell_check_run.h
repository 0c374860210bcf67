#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "common/control_parser.h"
#include "spell/end_watch.h"
#include "spell/spell_types.h"

// One answered prompt or silent replacement, so that Undo can put the text and the dictionaries back.
struct TVerbaUndo {
  // The start of the word in the text (the parser's position when the record was made).
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::string Word;
  // What was put in the word's place; empty for records that replace nothing.
  std::string Replacement;
  // How many characters really stand in the word's place when the holder refused the replacement
  // (the word's own length) or cut it; -1 when it took the replacement whole.
  std::int32_t Placed = -1;
  TSpellAction Action = TControlParser::uaIgnore;
  // A silent replacement: undoing it undoes the record before it too.
  bool Chained = false;
  // The parser's own mark for the record (UndoNotify).
  std::int32_t Data = 0;
};

// Everything one check of the spelling component holds from its start to its end. Ending the check
// destroys it: a parser the check took over is freed with it, and every wait on the check learns
// of the end through Ended.
struct TSpellCheckRun {
  // Owned is the parser itself when the check took it over, else none.
  TSpellCheckRun(TControlParser& P, std::unique_ptr<TControlParser> Owned)
      : Parser(&P), OwnedParser(std::move(Owned)) {}
  TSpellCheckRun(const TSpellCheckRun&) = delete;
  TSpellCheckRun& operator=(const TSpellCheckRun&) = delete;

  // The check's last steps run without a parser.
  void ReleaseParser() {
    Parser = nullptr;
    OwnedParser.reset();
  }

  // Whether the word of `length` characters just read, which ends where the parser stands, lies beyond
  // every word this walk has counted. A word read again (after an Undo, or when the check resumes
  // before it) starts at or before the last one counted, so the count is of the words the text holds.
  bool FirstReading(std::int32_t length) {
    std::int32_t x = 0, y = 0;
    Parser->ReadXY(x, y);
    x -= length;
    const bool beyond = !Counted_ || y > CountedY_ || (y == CountedY_ && x > CountedX_);
    if (beyond) {
      Counted_ = true;
      CountedX_ = x;
      CountedY_ = y;
    }
    return beyond;
  }
  // `placed` characters now stand where `selected` stood from (x, y): the counted word behind them on
  // that line moved with them.
  void TextReplaced(std::int32_t x, std::int32_t y, std::int32_t selected, std::int32_t placed) {
    if (Counted_ && y == CountedY_ && x < CountedX_) CountedX_ += placed - selected;
  }

  TControlParser* Parser;
  std::unique_ptr<TControlParser> OwnedParser;
  // The caret when the check started.
  std::int32_t OriginalCaretX = 0;
  std::int32_t OriginalCaretY = 0;
  // The word prompted or judged; for a repeated word the word, one blank and the word again.
  std::string CurrentWord;
  // The last correct word read while repeated words are looked for.
  std::string PreviousWord;
  bool RepeatedPrompt = false;
  bool BeforeChangeFired = false;
  std::deque<TVerbaUndo> UndoList;
  // The length of the word the parser has selected.
  std::int32_t SelectedLength = 0;
  // The walk is over and the check's last steps (its events, its end message) are under way: the
  // end message runs a message loop in which the spelling dialog may be activated or a command
  // arrive, and none of them may walk the text again.
  bool Finishing = false;
  TEndWatchList Ended;

 private:
  // The start of the last word counted.
  bool Counted_ = false;
  std::int32_t CountedX_ = 0;
  std::int32_t CountedY_ = 0;
};
