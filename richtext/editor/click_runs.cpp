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

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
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
  while (start > 0 && !IsBlank(text[start - 1])) --start;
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
    return Grow(line, index, [&](int k) { return (StyleAt(line, k) & afsProtected) && !IsBlank(text[k]); });
  if (style & kTaggedRun) {
    const auto tag = line.Attrs[index].Tag;
    return Grow(line, index,
                [&](int k) { return (StyleAt(line, k) & kTaggedRun) && line.Attrs[k].Tag == tag; });
  }
  return IsDigit(text[index]) ? NumberRun(line, index) : WordRun(line, index);
}
