#include "richtext/model/paragraph_numbering.h"

#include <algorithm>
#include <climits>

#include "richtext/model/paragraph.h"

namespace {

// More cuts than this are folded into one; folding only forgets that some numbers were still right.
constexpr std::size_t kMaxCuts = 64;

}  // namespace

TParagraphNumbering::TParagraphNumbering() {
  Reset();
}

void TParagraphNumbering::MarkUnknown(TParagraph* par) {
  par->NumberStamp = 0;
  par->Number = INT32_MAX;
}

int TParagraphNumbering::CutAfter(std::uint64_t epoch) const {
  auto later = std::upper_bound(Cuts_.begin(), Cuts_.end(), epoch,
                                [](std::uint64_t e, const TCut& cut) { return e < cut.Epoch; });
  return later == Cuts_.end() ? INT_MAX : later->Index;
}

bool TParagraphNumbering::Known(const TParagraph* par) const {
  return par != nullptr && par->Number >= 0 && par->NumberStamp > 0 &&
         par->Number < CutAfter(par->NumberStamp);
}

void TParagraphNumbering::Cut(int index) {
  ++Epoch_;
  while (!Cuts_.empty() && Cuts_.back().Index >= index) Cuts_.pop_back();
  Cuts_.push_back({Epoch_, index});
  if (Cuts_.size() > kMaxCuts) Cuts_ = {{Epoch_, Cuts_.front().Index}};
  ++Epoch_;
}

void TParagraphNumbering::Reset() {
  Cuts_.clear();
  Cut(0);
  KnownCount_ = 0;
  LastKnown_ = nullptr;
}

void TParagraphNumbering::Changed(const TParagraph* lastUnchanged, const TParagraph* first) {
  if (lastUnchanged == nullptr) {
    Reset();
    return;
  }
  // Only a paragraph of the numbered chain can move the numbers; a copy or a paragraph of another
  // chain is not linked from its neighbour.
  const bool linked =
      lastUnchanged->Prev != nullptr ? lastUnchanged->Prev->Next == lastUnchanged : lastUnchanged == first;
  if (!linked || !Known(lastUnchanged)) return;
  const int index = lastUnchanged->Number + 1;
  if (index >= KnownCount_) return;
  Cut(index);
  KnownCount_ = index;
  LastKnown_ = const_cast<TParagraph*>(lastUnchanged);
}

void TParagraphNumbering::Forget(const TParagraph* par) {
  if (par == LastKnown_) Reset();
}

int TParagraphNumbering::Number(TParagraph* par, TParagraph* first) {
  if (par == nullptr) return -1;
  if (Known(par)) return par->Number;
  for (TParagraph* p = LastKnown_ != nullptr ? LastKnown_->Next : first; p != nullptr; p = p->Next) {
    p->Number = KnownCount_++;
    p->NumberStamp = Epoch_;
    LastKnown_ = p;
    if (p == par) return p->Number;
  }
  // Not in the numbered chain: count its predecessors.
  int number = 0;
  for (const TParagraph* p = par->Prev; p != nullptr; p = p->Prev) ++number;
  return number;
}
