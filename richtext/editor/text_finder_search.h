#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/model/attr.h"

class TWPTextFinder;
struct TParagraph;
struct TLine;

// The longest head or tail a search text gives; longer parts are cut.
constexpr int kMaxSearchPart = 255;

// A search text as the finder matches it. A wildcard divides it once, at its first occurrence, into
// a head and a tail: a match is the head, then anything up to the nearest tail after it. Without a
// wildcard (or one too far in) the head is the whole text and there is no tail. The parts point into
// the text they were split from.
struct TSearchPattern {
  std::string_view Head;
  std::string_view Tail;
  bool Split = false;
  // The wildcard alone: each match is one run of word characters.
  bool WordMode() const { return Split && Head.empty() && Tail.empty(); }
};
TSearchPattern SplitSearchText(std::string_view text, char wildcard);

// A match inside one paragraph: characters Start to End (exclusive), never empty.
struct TTextRange {
  int Start = 0;
  int End = 0;
};

// One paragraph's characters, copied once so that a search can look anywhere in it without walking
// lines (a paragraph may hold soft line breaks, which carry no character); attributes are looked up
// in the lines only where a search asks. The buffers are kept for the next paragraph. Valid until
// the paragraph changes.
class TParagraphText {
 public:
  void Read(const TParagraph* par);
  int Length() const { return static_cast<int>(Chars_.size()); }
  // Indexes are checked by the caller: 0 to Length() - 1.
  char Char(int i) const { return Chars_[static_cast<std::size_t>(i)]; }
  TAttr Attr(int i) const;
  std::string_view Chars() const { return Chars_; }

 private:
  struct TLineStart {
    const TLine* Line;
    int Start;
  };
  const TParagraph* Par_ = nullptr;
  std::string Chars_;
  std::vector<TLineStart> Lines_;  // the lines that hold characters
};

// Finds the matches of a pattern in one paragraph with the finder's settings and character tests.
// Only positions 0 to Length() - 1 are ever read, whatever the pattern or the positions asked for.
// A search that moves over the paragraph tests each position for the tail or a run's end about
// once, so even a wildcard search with few tails stays linear in the paragraph's length.
class TParagraphSearch {
 public:
  TParagraphSearch(const TWPTextFinder& finder, const TParagraphText& text, const TSearchPattern& pattern);

  // The match with the smallest start at or after `from`.
  std::optional<TTextRange> First(int from);
  // The match with the greatest start among those that end at or before `limit`.
  std::optional<TTextRange> Last(int limit);

 private:
  // The nearest position at or after a point where a test holds (or the paragraph's length for
  // none), remembered as "nothing in From to Found": a later question inside that span costs
  // nothing, one just before it only the positions in between.
  struct TNearest {
    int From = 1;
    int Found = 0;
  };
  template <class Test>
  int Nearest(TNearest& cache, int x, Test test) const;

  bool PartAt(std::string_view part, int at) const;
  bool IsDelimiterAt(int i) const;
  bool WordStartsAt(int i) const;
  bool WordEndsAt(int i) const;
  bool HiddenAt(int i) const;
  // A character no word run holds: a run starts after such characters and ends before them.
  bool OutsideRuns(int i) const;
  // Whether a run that reached `i` past its first character ends before it.
  bool RunEndsAt(int i) const;
  int RunEnd(int from);
  int TailAt(int from);
  // The end of the match that starts exactly at `start`, if one does.
  std::optional<int> MatchEndAt(int start);
  std::optional<TTextRange> FirstRun(int from);

  const TWPTextFinder& Finder_;
  const TParagraphText& Text_;
  TSearchPattern Pattern_;
  int Length_;
  TNearest Tails_;
  TNearest RunStops_;
};
