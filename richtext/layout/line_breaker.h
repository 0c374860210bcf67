#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "richtext/model/wprtf_text_io.h"

// Deals a measured paragraph's characters out into lines that fit between its margins: word wrap
// at blanks and tabs and between ideographs, tab stops resolved, justification spread, the cursor and the
// selection kept at their characters, and (on request) how much the new lines differ from the old ones.
//
// It reads the characters of all old lines by length (an embedded 0 is text like any other) and
// rewrites the paragraph's line records in place: records beyond the new line count are deleted
// through the document, which keeps every position it tracks valid. Widths come from the
// characters' measured attributes, or from the current font entry in the plain memory format.
//
// Promises: the new lines concatenate to the old text; no line is empty unless it is the
// paragraph's only one; no line holds more characters than the line limit; a line passes its
// width only by hanging blanks and tabs or by its one forced first character (two for a double-
// byte pair). Re-breaking an unchanged paragraph reports 0. A table cell is laid out again before
// the comparison: its last line carries the filler that brings it down to its row's bottom, and
// only the layout knows the row's new height.
class TLineBreaker {
 public:
  struct TOptions {
    WrtStyle HiddenMask = afsHidden;
    TWPDBCSMode DBCSMode = 0;
    bool KeepBreaks = false;  // lines end where the old lines ended (and where LineStart asks)
    int CodePage = 1252;      // for lead bytes
    int LineStart = -1;       // a line begins at this character of the paragraph, whatever fits
    // The most characters a line holds, 2 (a double-byte pair) to kMaxLineLength: a smaller limit
    // lets a test reach the line limit with a short text.
    int LineLimit = kMaxLineLength;
  };

  explicit TLineBreaker(TWPRTFTextIo& doc) : Doc_(doc) {}

  int Break(TParagraph* par, bool compare, const TOptions& options);

 private:
  struct TOldLine {
    int Start, Length, Height, Advance, Y, Page, Above, Below;
    std::uint8_t Flags;
  };
  struct TNewLine {
    int Start, Length;
  };
  struct TOffsets {
    int Cursor = -1, Anchor = -1, End = -1, Body = -1;
  };
  // New buffers for a line record, taken before any record changes.
  struct TBuffers {
    std::unique_ptr<char[]> Text;
    std::unique_ptr<TAttr[]> Attrs;
    int Capacity = 0;
  };

  void Collect(TParagraph* par);
  void Deal(TParagraph* par, const TOptions& options);
  // Where the line being dealt stands, so floating objects beside it narrow it.
  struct TLinePlace {
    int Y = 0;
    int Height = 0;  // grows with the tallest character dealt
  };
  int LineEnd(TParagraph* par, int start, bool firstLine, const TOptions& options, int keepEnd,
              TLinePlace& place);
  int PlacedHeight(const TParagraph* par, bool firstLine, int tallest) const;
  int Width(int i) const;
  bool IsLead(int i, const TOptions& options) const;
  // The character of the double-byte pair that starts at `i`; 0 where none starts there.
  char16_t PairCharacter(int i, const TOptions& options) const;
  void Fill(TParagraph* par);
  // Whether `line`'s buffers take a piece that needs `capacity` slots.
  bool KeepsBuffers(const TLine* line, int capacity) const;
  TOffsets RememberPositions(TParagraph* par) const;
  void RestorePositions(TParagraph* par, const TOffsets& offsets);
  // `placed`: the lines were laid out again and keep the page and room the layout gave them.
  int Compare(TParagraph* par, bool placed) const;

  TWPRTFTextIo& Doc_;
  bool Rich_ = false;
  std::string Text_;
  std::vector<TAttr> Attrs_;
  std::vector<std::int16_t> OldWidths_;  // as measured, before tabs took their new widths
  std::vector<TOldLine> Old_;
  std::vector<TNewLine> New_;
  // Fill's list of new buffers, kept between paragraphs so that breaking one takes no list of its own.
  std::vector<TBuffers> Buffers_;
};
