#pragma once

struct TLine;

// The run of characters a double click selects around the character it hits, within its line:
// the characters from Start up to (not including) End.
//   - an object placeholder: that one character;
//   - protected text: the protected characters up to a space or tab on either side;
//   - insert-point or field text: the characters of the same tag;
//   - a digit: from after the previous space or tab up to a space, tab, double quote, semicolon,
//     exclamation or question mark or colon; a full stop or comma ends it too until a digit was
//     seen, so 1,000.50 stays one run;
//   - any other character: the word bounded by WordDelimiters, with one space after it.
struct TClickRun {
  int Start = 0;
  int End = 0;
  bool operator==(const TClickRun&) const = default;
};

// `index` is a character of the line (0 to its length - 1).
TClickRun ClickRunAt(const TLine& line, int index);
