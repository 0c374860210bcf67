#pragma once

#include <string>

#include "richtext/model/text_position.h"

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

// The word a right click hands to the program: the characters up to the word delimiters on either
// side of `index`, an insert-point character at its start left out. Empty (Start == End) on a
// delimiter or past the line.
TClickRun ClickWordAt(const TLine& line, int index);

// A hyperlink: its visible text (hyperlink characters that are not hidden; a paragraph end inside
// it reads "\r"), its target (the hidden characters after the visible text, within the paragraph)
// and where its first character stands.
struct THyperlink {
  std::string Text;
  std::string Stamp;
  TTextPosition Start;
};

// The hyperlink character `index` of `line` belongs to; false when that character is not visible
// hyperlink text (or the line has no attributes). A link may run over line and paragraph ends.
bool HyperlinkAt(TParagraph* par, TLine* line, int index, THyperlink& link);
