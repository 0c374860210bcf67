#include "richtext/editor/click_runs.h"

#include <string_view>

#include "richtext/model/paragraph.h"
#include "richtext/model/word_delimiters.h"
#include "richtext/model/wp_types.h"

namespace {

constexpr WrtStyle kTaggedRun = afsIsInsertpoint | afsAutomatic;

WrtStyle StyleAt(const TLine& line, int i) {
  return line.Attrs ? line.Attrs[i].Style : 0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsDelimiter(char c) {
  return WordDelimiters[static_cast<unsigned char>(c)];
}

// Grows [i, i + 1) both ways while `belongs` holds for the character; empty at i when it does not
// hold for i itself.
template <class F>
TClickRun Grow(const TLine& line, int i, F belongs) {
  TClickRun run{i, i};
  if (!belongs(i)) return run;
  while (run.Start > 0 && belongs(run.Start - 1)) --run.Start;
  while (run.End < line.Length && belongs(run.End)) ++run.End;
  return run;
}

TClickRun NumberRun(const TLine& line, int i) {
  const std::string_view text(line.Text.get(), line.Length);
  int start = i;
  while (start > 0 && !IsSpaceOrTab(text[start - 1])) --start;
  constexpr std::string_view kEnds = " \t\";!?:";
  bool digitSeen = false;
  int end = start;
  for (; end < line.Length; ++end) {
    const char c = text[end];
    if (kEnds.find(c) != std::string_view::npos) break;
    if ((c == '.' || c == ',') && !digitSeen) break;
    digitSeen = digitSeen || IsDigit(c);
  }
  return {start, end};
}

TClickRun WordRun(const TLine& line, int i) {
  const char* text = line.Text.get();
  TClickRun run = Grow(line, i, [&](int k) { return !IsDelimiter(text[k]); });
  if (run.End > run.Start && run.End < line.Length && text[run.End] == ' ') ++run.End;
  return run;
}

}  // namespace

TClickRun ClickRunAt(const TLine& line, int index) {
  if (index < 0 || index >= line.Length) return {index, index};
  const WrtStyle style = StyleAt(line, index);
  const char* text = line.Text.get();
  if (style & afsIsObject) return {index, index + 1};
  if (style & afsProtected)
    return Grow(line, index,
                [&](int k) { return (StyleAt(line, k) & afsProtected) && !IsSpaceOrTab(text[k]); });
  if (style & kTaggedRun) {
    const auto tag = line.Attrs[index].Tag;
    return Grow(line, index,
                [&](int k) { return (StyleAt(line, k) & kTaggedRun) && line.Attrs[k].Tag == tag; });
  }
  return IsDigit(text[index]) ? NumberRun(line, index) : WordRun(line, index);
}

TClickRun ClickWordAt(const TLine& line, int index) {
  if (index < 0 || index >= line.Length) return {index, index};
  const char* text = line.Text.get();
  TClickRun word = Grow(line, index, [&](int k) { return !IsDelimiter(text[k]); });
  if (word.End > word.Start && (StyleAt(line, word.Start) & afsIsInsertpoint)) ++word.Start;
  return word;
}

namespace {

bool IsLinkText(const TLine& line, int i) {
  const WrtStyle style = StyleAt(line, i);
  return (style & afsHyperLink) && !(style & afsHidden);
}

// Steps from `at` to the character before it when that one is visible link text, across line and
// paragraph ends; false at the run's start.
bool StepBackInLink(TTextPosition& at) {
  if (at.Pos > 0) {
    if (!IsLinkText(*at.Line, at.Pos - 1)) return false;
    --at.Pos;
    return true;
  }
  TParagraph* par = at.Par;
  TLine* line = at.Line->Prev;
  if (line == nullptr) {
    if (par->Prev == nullptr) return false;
    par = par->Prev;
    line = LastLine(par);
  }
  if (line == nullptr || line->Length == 0 || !IsLinkText(*line, line->Length - 1)) return false;
  at = {par, line, line->Length - 1};
  return true;
}

// Past the line's last character: the next line of the paragraph. `paragraphEnd` tells whether a
// paragraph end was crossed; false at the text's end.
bool NextLine(TTextPosition& at, bool& paragraphEnd) {
  paragraphEnd = false;
  if (at.Line->Next != nullptr) {
    at = {at.Par, at.Line->Next, 0};
    return true;
  }
  if (at.Par->Next == nullptr || at.Par->Next->FirstLine == nullptr) return false;
  at = {at.Par->Next, at.Par->Next->FirstLine, 0};
  paragraphEnd = true;
  return true;
}

}  // namespace

bool HyperlinkAt(TParagraph* par, TLine* line, int index, THyperlink& link) {
  if (par == nullptr || line == nullptr || index < 0 || index >= line->Length || !IsLinkText(*line, index))
    return false;
  TTextPosition at{par, line, index};
  while (StepBackInLink(at)) {
  }
  link = {};
  link.Start = at;
  bool pendingBreak = false;
  for (;;) {
    if (at.Pos < at.Line->Length) {
      if (!IsLinkText(*at.Line, at.Pos)) break;
      if (pendingBreak) link.Text += '\r';
      pendingBreak = false;
      link.Text += at.Line->Text[at.Pos++];
      continue;
    }
    bool paragraphEnd = false;
    if (!NextLine(at, paragraphEnd)) return true;
    pendingBreak = pendingBreak || paragraphEnd;
  }
  // The target belongs to the visible text only when no paragraph end came between them.
  if (pendingBreak) return true;
  for (;;) {
    if (at.Pos < at.Line->Length) {
      if (!(StyleAt(*at.Line, at.Pos) & afsHidden)) break;
      link.Stamp += at.Line->Text[at.Pos++];
      continue;
    }
    bool paragraphEnd = false;
    if (!NextLine(at, paragraphEnd) || paragraphEnd) break;
  }
  return true;
}
