#include "richtext/editor/text_finder_search.h"

#include <algorithm>

#include "richtext/editor/text_finder.h"
#include "richtext/model/paragraph.h"

TSearchPattern SplitSearchText(std::string_view text, char wildcard) {
  const std::size_t at = wildcard != 0 ? text.find(wildcard) : std::string_view::npos;
  if (at == std::string_view::npos || at >= static_cast<std::size_t>(kMaxSearchPart))
    return {.Head = text.substr(0, kMaxSearchPart), .Tail = {}, .Split = false};
  return {.Head = text.substr(0, at), .Tail = text.substr(at + 1, kMaxSearchPart), .Split = true};
}

void TParagraphText::Read(const TParagraph* par) {
  Par_ = par;
  Chars_.clear();
  Lines_.clear();
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
    if (line->Length == 0) continue;
    Lines_.push_back({.Line = line, .Start = Length()});
    Chars_.append(line->Text.get(), line->Length);
  }
}

TAttr TParagraphText::Attr(int i) const {
  const auto after = std::upper_bound(Lines_.begin(), Lines_.end(), i,
                                      [](int index, const TLineStart& line) { return index < line.Start; });
  const TLineStart& at = *(after - 1);
  // Plain text keeps no attributes: its characters show in the paragraph end's.
  return at.Line->Attrs ? at.Line->Attrs[i - at.Start] : Par_->EndAttr;
}

TParagraphSearch::TParagraphSearch(const TWPTextFinder& finder, const TParagraphText& text,
                                   const TSearchPattern& pattern)
    : Finder_(finder), Text_(text), Pattern_(pattern), Length_(text.Length()) {}

template <class Test>
int TParagraphSearch::Nearest(TNearest& cache, int x, Test test) const {
  x = std::max(x, 0);
  if (x >= Length_) return Length_;
  const bool known = cache.From <= cache.Found;
  if (known && x >= cache.From && x <= cache.Found) return cache.Found;
  const int end = known && x < cache.From ? cache.From : Length_;
  int found = known && x < cache.From ? cache.Found : Length_;
  for (int i = x; i < end; ++i) {
    if (test(i)) {
      found = i;
      break;
    }
  }
  cache = {.From = x, .Found = found};
  return found;
}

bool TParagraphSearch::PartAt(std::string_view part, int at) const {
  if (at < 0 || at + static_cast<int>(part.size()) > Length_) return false;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (!Finder_.CharMatches(Text_.Char(at + static_cast<int>(i)), part[i])) return false;
  }
  return true;
}

bool TParagraphSearch::IsDelimiterAt(int i) const {
  return Finder_.IsWordDelimiter(Text_.Char(i));
}

bool TParagraphSearch::WordStartsAt(int i) const {
  return i <= 0 || IsDelimiterAt(i - 1);
}

bool TParagraphSearch::WordEndsAt(int i) const {
  return i >= Length_ || IsDelimiterAt(i);
}

bool TParagraphSearch::HiddenAt(int i) const {
  return Finder_.IgnoreHidden && (Text_.Attr(i).Style & (afsHidden | afsIsObject)) != 0;
}

bool TParagraphSearch::OutsideRuns(int i) const {
  const char c = Text_.Char(i);
  const bool delimitedRuns = Finder_.EndChar == ' ' || Finder_.EndAtWord;
  if (delimitedRuns && Finder_.IsWordDelimiter(c)) return true;
  if (HiddenAt(i)) return true;
  if (Finder_.EndChar != 0 && c == Finder_.EndChar) return true;
  return !Finder_.CharMatches(c, Finder_.Wildcard);
}

bool TParagraphSearch::RunEndsAt(int i) const {
  // "don't" is one word; a closing quote ('cat') or an apostrophe at the end is not part of it.
  if (Text_.Char(i) == '\'' && !HiddenAt(i)) return i + 1 >= Length_ || IsDelimiterAt(i + 1);
  return OutsideRuns(i);
}

int TParagraphSearch::RunEnd(int from) {
  return Nearest(RunStops_, from, [this](int i) { return RunEndsAt(i); });
}

int TParagraphSearch::TailAt(int from) {
  const std::string_view tail = Pattern_.Tail;
  const int length = static_cast<int>(tail.size());
  return Nearest(Tails_, from, [this, tail, length](int i) {
    return PartAt(tail, i) && (!Finder_.WholeWord || WordEndsAt(i + length));
  });
}

std::optional<int> TParagraphSearch::MatchEndAt(int start) {
  if (!PartAt(Pattern_.Head, start)) return std::nullopt;
  int end = start + static_cast<int>(Pattern_.Head.size());
  if (Pattern_.Split && Pattern_.Tail.empty()) {
    end = RunEnd(end);
  } else if (Pattern_.Split) {
    const int tail = TailAt(end);
    if (tail >= Length_) return std::nullopt;
    end = tail + static_cast<int>(Pattern_.Tail.size());
  }
  if (end <= start || (Finder_.WholeWord && !WordEndsAt(end))) return std::nullopt;
  return end;
}

std::optional<TTextRange> TParagraphSearch::FirstRun(int from) {
  int start = std::max(from, 0);
  while (start < Length_ && OutsideRuns(start)) ++start;
  if (start >= Length_) return std::nullopt;
  return TTextRange{.Start = start, .End = RunEnd(start + 1)};
}

std::optional<TTextRange> TParagraphSearch::First(int from) {
  if (Pattern_.WordMode()) return FirstRun(from);
  const int headLength = static_cast<int>(Pattern_.Head.size());
  const bool needsTail = Pattern_.Split && !Pattern_.Tail.empty();
  for (int start = std::max(from, 0); start + headLength <= Length_ && start < Length_; ++start) {
    // No tail after this head means none after any later head either.
    if (needsTail && TailAt(start + headLength) >= Length_) break;
    if (Finder_.WholeWord && !WordStartsAt(start)) continue;
    if (const std::optional<int> end = MatchEndAt(start)) return TTextRange{.Start = start, .End = *end};
  }
  return std::nullopt;
}

std::optional<TTextRange> TParagraphSearch::Last(int limit) {
  limit = std::min(limit, Length_);
  std::optional<TTextRange> last;
  // The matches are those a forward walk meets, so both directions agree on what a match is; a word
  // run is walked from its end, so a run is never taken for part of itself.
  for (int from = 0; from < limit;) {
    const std::optional<TTextRange> match = First(from);
    if (!match || match->Start >= limit) break;
    if (match->End <= limit) last = match;
    from = Pattern_.WordMode() ? match->End : match->Start + 1;
  }
  return last;
}
