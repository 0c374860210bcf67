// Text steps kept as differences: consecutive text steps of one paragraph share most of their text,
// so the older keeps only the characters between their common start and end.
#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "richtext/model/chain_links.h"
#include "richtext/model/wprtf_text.h"

namespace {

// A paragraph's text and attributes in one piece.
struct TFlatText {
  std::string Chars;
  std::vector<TAttr> Attrs;
  bool HasAttrs = true;
};

TFlatText Flatten(const TParagraph& par) {
  TFlatText flat;
  for (const TLine* line = par.FirstLine; line != nullptr; line = line->Next) {
    flat.Chars.append(line->Text.get(), line->Length);
    if (!line->Attrs) flat.HasAttrs = false;
    if (flat.HasAttrs)
      flat.Attrs.insert(flat.Attrs.end(), line->Attrs.get(), line->Attrs.get() + line->Length);
  }
  if (!flat.HasAttrs) flat.Attrs.clear();
  return flat;
}

bool SameChar(const TFlatText& a, std::size_t i, const TFlatText& b, std::size_t j) {
  return a.Chars[i] == b.Chars[j] && (!a.HasAttrs || a.Attrs[i] == b.Attrs[j]);
}

// Lengths of at most a line's worth each; one empty line for no text.
std::vector<std::uint16_t> ChunkLengths(std::size_t total) {
  std::vector<std::uint16_t> lengths;
  do {
    const std::size_t n = std::min<std::size_t>(total, kMaxLineLength);
    lengths.push_back(static_cast<std::uint16_t>(n));
    total -= n;
  } while (total > 0);
  return lengths;
}

}  // namespace

TLine* TWPRTFText::LinesOfLengths(std::string_view text, const TAttr* attrs, bool withAttrs,
                                  std::span<const std::uint16_t> lengths) {
  TLine* first = nullptr;
  TLine* last = nullptr;
  std::size_t at = 0;
  try {
    for (const std::uint16_t length : lengths) {
      TLine* line = NewLine();
      if (last == nullptr)
        first = line;
      else
        JoinLinks(last, line);
      last = line;
      const int capacity = length + 2;
      if (!AllocLineChars(line, capacity) || (withAttrs && !AllocLineAttrs(line, capacity)))
        throw std::bad_alloc();
      std::memcpy(line->Text.get(), text.data() + at, length);
      if (withAttrs && length > 0) {
        std::copy_n(attrs + at, length, line->Attrs.get());
        line->Attrs[length] = attrs[at + length - 1];
      }
      line->Length = length;
      at += length;
    }
  } catch (...) {
    FreeLineChain(first);
    throw;
  }
  return first;
}

void TWPRTFText::KeepAsDelta(TUndoRec& older, const TParagraph& newer) {
  const TFlatText a = Flatten(*older.Copy.First());
  const TFlatText b = Flatten(newer);
  if (a.HasAttrs != b.HasAttrs) return;
  const std::size_t shorter = std::min(a.Chars.size(), b.Chars.size());
  std::size_t prefix = 0;
  while (prefix < shorter && SameChar(a, prefix, b, prefix)) ++prefix;
  std::size_t suffix = 0;
  while (suffix < shorter - prefix &&
         SameChar(a, a.Chars.size() - 1 - suffix, b, b.Chars.size() - 1 - suffix))
    ++suffix;
  std::vector<std::uint16_t> lengths;
  for (const TLine* line = older.Copy.First()->FirstLine; line != nullptr; line = line->Next)
    lengths.push_back(line->Length);
  const std::size_t middle = a.Chars.size() - prefix - suffix;
  TLine* lines = LinesOfLengths(std::string_view(a.Chars).substr(prefix, middle),
                                a.Attrs.data() + (a.HasAttrs ? prefix : 0), a.HasAttrs, ChunkLengths(middle));
  FreeLineChain(std::exchange(older.Copy.First()->FirstLine, lines));
  older.IsDelta = true;
  older.DeltaPrefix = static_cast<std::int32_t>(prefix);
  older.DeltaSuffix = static_cast<std::int32_t>(suffix);
  older.DeltaLines = std::move(lengths);
}

bool TWPRTFText::RestoreDelta(TParagraph* par, const TUndoRec& step) {
  const TFlatText now = Flatten(*par);
  const TFlatText middle = Flatten(*step.Copy.First());
  const std::size_t prefix = static_cast<std::size_t>(step.DeltaPrefix);
  const std::size_t suffix = static_cast<std::size_t>(step.DeltaSuffix);
  const std::size_t total = std::accumulate(step.DeltaLines.begin(), step.DeltaLines.end(), std::size_t{0});
  // A paragraph changed behind undo's back no longer holds the text the difference was taken from.
  if (prefix + suffix > now.Chars.size() || prefix + middle.Chars.size() + suffix != total ||
      middle.HasAttrs != now.HasAttrs || step.DeltaLines.empty())
    return false;
  TFlatText restored;
  restored.Chars = now.Chars.substr(0, prefix) + middle.Chars + now.Chars.substr(now.Chars.size() - suffix);
  if (now.HasAttrs) {
    restored.Attrs.assign(now.Attrs.begin(), now.Attrs.begin() + static_cast<std::ptrdiff_t>(prefix));
    restored.Attrs.insert(restored.Attrs.end(), middle.Attrs.begin(), middle.Attrs.end());
    restored.Attrs.insert(restored.Attrs.end(), now.Attrs.end() - static_cast<std::ptrdiff_t>(suffix),
                          now.Attrs.end());
  }
  ReplaceLines(par, LinesOfLengths(restored.Chars, restored.Attrs.data(), now.HasAttrs, step.DeltaLines));
  return true;
}
