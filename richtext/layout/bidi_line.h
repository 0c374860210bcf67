#pragma once

#include <cstdint>
#include <span>
#include <vector>

class TTextHeader;
struct TLine;

// The directions of a character, as the platform's bidirectional layout reads them, reduced to what
// a left-to-right paragraph needs.
enum class TBidiClass : std::uint8_t {
  Left,          // letters of left-to-right scripts
  Right,         // Hebrew letters
  ArabicLetter,  // Arabic letters
  Number,        // European digits
  ArabicNumber,  // Arabic-Indic digits
  NumberSign,    // + and - between digits
  NumberAffix,   // %, currency, degrees beside digits
  NumberJoin,    // , . / : between digits
  Mark,          // combining marks: the direction of the letter they sit on
  Blank,
  Tab,
  LineEnd,
  Neutral,  // other signs and punctuation
};

// The class of a character of the Basic Multilingual Plane.
TBidiClass BidiClassOf(char16_t u);

// Where the characters of a line stand when it holds right-to-left letters (Hebrew or Arabic in a
// font of those character sets), for a left-to-right paragraph: runs of right-to-left letters, with
// the blanks and signs between them and digits among them, read from right to left, digits within
// them from left to right, and everything else from left to right as stored. The line is resolved on
// its own (not with the paragraph's other lines) and embeddings, overrides and right-to-left
// paragraphs are not known here. Positions stay in stored order: only where each character stands
// changes.
class TBidiLine {
 public:
  // Whether any character of the line is a right-to-left letter: the one test a line of other
  // scripts pays.
  static bool HoldsRightToLeft(const TTextHeader& header, const TLine& line);

  // Levels and places of the line's characters from their advances (stored order), the line starting
  // at `x`; false, with nothing placed, for a line without right-to-left letters.
  bool Place(const TTextHeader& header, const TLine& line, std::span<const int> advances, int x);

  bool RightToLeft(int i) const { return (Levels_[static_cast<std::size_t>(i)] & 1) != 0; }
  int Level(int i) const { return Levels_[static_cast<std::size_t>(i)]; }
  // The left edge of character i.
  int Left(int i) const { return Lefts_[static_cast<std::size_t>(i)]; }
  // Where the caret of position n (before character n) stands: at the edge of character n that
  // reads first, its right edge in a right-to-left run; past the last character at the edge where
  // the last one reads last.
  int CaretX(int n) const;
  // The position a click at x gives: before the character whose room holds x; left (right) of the
  // line, the position whose caret stands at its left (right) end.
  int PositionAt(int x) const;

 private:
  void Resolve(const TTextHeader& header, const TLine& line);
  void Reorder();

  std::vector<TBidiClass> Classes_;
  std::vector<std::uint8_t> Levels_;
  std::vector<int> Widths_;
  std::vector<int> Lefts_;
  std::vector<int> Visual_;  // stored positions in the order they stand from the left
  int Start_ = 0;
};
