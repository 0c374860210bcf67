#pragma once

struct TParagraph;
struct TLine;

// A place in the text: a paragraph, one of its lines and a character index in that line. The end
// of a line that has a successor is the same place as index 0 of the successor.
struct TTextPosition {
  TParagraph* Par = nullptr;
  TLine* Line = nullptr;
  int Pos = 0;

  void Clear() { *this = TTextPosition{}; }
  bool operator==(const TTextPosition&) const = default;
};
