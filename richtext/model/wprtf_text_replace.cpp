#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "richtext/model/wprtf_text.h"

namespace {

// A stretch of a line's old characters that went, and how many new ones stand in its place.
struct TReplacedSpan {
  int From = 0;  // in the line
  int To = 0;
  int Inserted = 0;
};

// Where a place on the line stands once the spans are replaced: one inside a span goes to its start.
int PlaceAfterSpans(int pos, const std::vector<TReplacedSpan>& spans) {
  int shift = 0;
  for (const TReplacedSpan& span : spans) {
    if (pos <= span.From) break;
    if (pos < span.To) return span.From + shift;
    shift += span.Inserted - (span.To - span.From);
  }
  return pos + shift;
}

}  // namespace

void TWPRTFText::ReplaceRanges(TParagraph* par, std::span<const TTextReplacement> ranges,
                               std::string_view text) {
  if (par == nullptr || ranges.empty()) return;
  par->Flags |= parNeedsReformat;
  const int inserted = static_cast<int>(text.size());
  std::string chars;
  std::vector<TAttr> attrs;
  std::vector<TReplacedSpan> spans;
  std::size_t next = 0;  // the first range not passed yet
  int lineStart = 0;
  for (TLine* line = par->FirstLine; line != nullptr && next < ranges.size();) {
    const int lineEnd = lineStart + line->Length;
    TLine* following = line->Next;
    if (ranges[next].Start >= lineEnd) {
      lineStart = lineEnd;
      line = following;
      continue;
    }
    chars.clear();
    attrs.clear();
    spans.clear();
    auto keep = [&](int from, int to) {
      chars.append(line->Text.get() + from, static_cast<std::size_t>(to - from));
      for (int i = from; i < to; ++i) attrs.push_back(line->Attrs ? line->Attrs[i] : par->EndAttr);
    };
    int kept = 0;
    for (; next < ranges.size() && ranges[next].Start < lineEnd; ++next) {
      const TTextReplacement& range = ranges[next];
      const int from = std::max(range.Start, lineStart) - lineStart;
      const int to = std::min(range.End, lineEnd) - lineStart;
      keep(kept, from);
      // A range running over soft line breaks gets its text on the line where it starts.
      const bool startsHere = range.Start >= lineStart;
      if (startsHere) {
        chars.append(text);
        attrs.insert(attrs.end(), text.size(), range.Attr);
      }
      spans.push_back({from, to, startsHere ? inserted : 0});
      DetachObjectChars(line, from, to - from);
      kept = to;
      if (range.End > lineEnd) break;
    }
    keep(kept, line->Length);
    ForEachTrackedPosition([&](TTextPosition& pos) {
      if (pos.Line == line) pos.Pos = std::min(PlaceAfterSpans(pos.Pos, spans), kMaxLineLength);
    });
    WriteLineContent(par, line, chars, attrs);
    lineStart = lineEnd;
    line = following;
  }
}

// The line holds the characters; what one line cannot hold goes on in lines after it.
void TWPRTFText::WriteLineContent(TParagraph* par, TLine* line, std::string_view chars,
                                  std::span<const TAttr> attrs) {
  const std::string_view here = chars.substr(0, kMaxLineLength);
  const int length = static_cast<int>(here.size());
  if (line->Capacity <= length && !ResizeLine(line, length + 1)) return;
  if (!here.empty()) std::memcpy(line->Text.get(), here.data(), here.size());
  if (line->Attrs) std::copy_n(attrs.begin(), here.size(), line->Attrs.get());
  line->Length = static_cast<std::uint16_t>(length);
  line->Text[line->Length] = 0;
  if (chars.size() == here.size()) return;
  const TLine* last = AddTextLines(par, line, chars.substr(here.size()), &attrs[here.size()]);
  std::size_t at = here.size();
  for (TLine* added = line->Next; added != nullptr; added = added->Next) {
    if (added->Attrs)
      std::copy_n(attrs.begin() + static_cast<std::ptrdiff_t>(at), added->Length, added->Attrs.get());
    at += added->Length;
    if (added == last) break;
  }
}
