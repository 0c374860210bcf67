#include "richtext/editor/text_positions.h"

#include <algorithm>
#include <climits>

#include "richtext/model/wprtf_text_io.h"

namespace {

struct TSpan {
  int Characters = 0;
  int Lines = 0;
};

TSpan SpanOf(const TParagraph* par) {
  TSpan span;
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
    span.Characters += line->Length;
    ++span.Lines;
  }
  return span;
}

}  // namespace

void TTextPositions::Forget() {
  Anchors_.clear();
}

void TTextPositions::ChangedFrom(TParagraph* par) {
  if (Anchors_.empty() || par == nullptr) return;
  KeepBefore(Doc_.ParagraphNumber(par));
}

void TTextPositions::KeepBefore(int parIndex) {
  // Anchor k counts the paragraphs before index k * kStep, so those up to `parIndex` hold.
  const auto keep = static_cast<std::size_t>(std::max(0, parIndex) / kStep) + 1;
  if (keep < Anchors_.size()) {
    Anchors_.resize(keep);
    Complete_ = false;
  }
}

bool TTextPositions::KeepBeforeLayouts() {
  const std::uint64_t now = Doc_.LayoutStamp();
  std::uint64_t told = 0;
  int from = INT_MAX;
  for (const TWPRTFTextIo::TLayoutStart& start : Doc_.LayoutStarts()) {
    if (start.Stamp <= LayoutStamp_ || start.Stamp > now) continue;
    if (start.From == nullptr) return false;
    from = std::min(from, Doc_.ParagraphNumber(start.From));
    ++told;
  }
  if (told != now - LayoutStamp_ || from < 0) return false;
  KeepBefore(from);
  LayoutStamp_ = now;
  return true;
}

void TTextPositions::DropWhenStale() {
  // With no paragraph freed, each layout since started at a paragraph that is still in the text.
  if (!Anchors_.empty() && Freed_ == Doc_.FreedParagraphs() && First_ == Doc_.FirstPar &&
      (LayoutStamp_ == Doc_.LayoutStamp() || KeepBeforeLayouts()))
    return;
  Anchors_.clear();
  LayoutStamp_ = Doc_.LayoutStamp();
  Freed_ = Doc_.FreedParagraphs();
  First_ = Doc_.FirstPar;
  Complete_ = Doc_.FirstPar == nullptr;
  if (Doc_.FirstPar != nullptr) Anchors_.push_back({Doc_.FirstPar, 0, 0});
}

bool TTextPositions::ExtendOnce() {
  if (Complete_) return false;
  TAnchor next = Anchors_.back();
  for (int i = 0; i < kStep; ++i) {
    if (next.Par->Next == nullptr) {
      Complete_ = true;
      return false;
    }
    const TSpan span = SpanOf(next.Par);
    ++Counted_;
    next.Start += span.Characters + 1;
    next.LinesBefore += span.Lines;
    next.Par = next.Par->Next;
  }
  Anchors_.push_back(next);
  return true;
}

void TTextPositions::ExtendTo(int parIndex) {
  const auto wanted = static_cast<std::size_t>(std::max(0, parIndex) / kStep);
  while (Anchors_.size() <= wanted && ExtendOnce()) {
  }
}

void TTextPositions::ExtendPast(int position) {
  while (Anchors_.back().Start <= position && ExtendOnce()) {
  }
}

std::size_t TTextPositions::AnchorBefore(int position) const {
  const auto after = std::upper_bound(Anchors_.begin(), Anchors_.end(), position,
                                      [](int p, const TAnchor& a) { return p < a.Start; });
  return after == Anchors_.begin() ? 0 : static_cast<std::size_t>(after - Anchors_.begin()) - 1;
}

bool TTextPositions::InPlace(std::size_t k) {
  // Paragraphs inserted before an anchor without a layout move it from where it was counted (one
  // taken out is freed, which drops every anchor); the anchors from the first moved one go.
  if (Doc_.ParagraphNumber(Anchors_[k].Par) == static_cast<int>(k) * kStep) return true;
  std::size_t first = 1;
  while (Doc_.ParagraphNumber(Anchors_[first].Par) == static_cast<int>(first) * kStep) ++first;
  Anchors_.resize(first);
  Complete_ = false;
  return false;
}

const TTextPositions::TAnchor& TTextPositions::AnchorFor(int parIndex) {
  const auto wanted = static_cast<std::size_t>(std::max(0, parIndex) / kStep);
  for (;;) {
    ExtendTo(parIndex);
    const std::size_t k = std::min(wanted, Anchors_.size() - 1);
    if (InPlace(k)) return Anchors_[k];
  }
}

TTextPositions::TInfo TTextPositions::InfoOf(const TTextPosition& place) {
  if (place.Par == nullptr) return {};
  DropWhenStale();
  const int index = Doc_.ParagraphNumber(place.Par);
  const TAnchor& anchor = AnchorFor(index);
  const int k = static_cast<int>(&anchor - Anchors_.data());
  TInfo info{anchor.Start, anchor.LinesBefore, k * kStep, 0};
  const TParagraph* par = anchor.Par;
  for (; par != nullptr && par != place.Par; par = par->Next) {
    const TSpan span = SpanOf(par);
    ++Counted_;
    info.Absolute += span.Characters + 1;
    info.LinesBefore += span.Lines;
    ++info.ParIndex;
  }
  if (par == nullptr) return {};
  const TLine* line = par->FirstLine;
  for (; line != nullptr && line != place.Line; line = line->Next) {
    info.Absolute += line->Length;
    info.PosInPar += line->Length;
    ++info.LinesBefore;
  }
  info.Absolute += place.Pos;
  if (line != nullptr) info.PosInPar += place.Pos;
  return info;
}

TTextPosition TTextPositions::PlaceAt(int position) {
  DropWhenStale();
  if (Anchors_.empty() || Doc_.FirstPar->FirstLine == nullptr) return {};
  int p = std::max(0, position);
  std::size_t k = 0;
  do {
    ExtendPast(p);
    k = AnchorBefore(p);
  } while (!InPlace(k));
  const TAnchor& anchor = Anchors_[k];
  return TWPRTFText::PlaceFrom(anchor.Par, p - anchor.Start);
}

int TTextPositions::TextLength() {
  DropWhenStale();
  if (Anchors_.empty()) return 0;
  do {
    ExtendPast(INT_MAX);
  } while (!InPlace(Anchors_.size() - 1));
  const TAnchor& anchor = Anchors_.back();
  int length = anchor.Start;
  for (const TParagraph* par = anchor.Par; par != nullptr; par = par->Next)
    length += SpanOf(par).Characters + (par->Next != nullptr ? 1 : 0);
  return length;
}
