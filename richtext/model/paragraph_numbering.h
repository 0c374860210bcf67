#pragma once

#include <cstdint>
#include <vector>

struct TParagraph;

// Keeps the paragraph numbers of one chain right without renumbering the whole chain after every
// structural change: a change records the first index from which numbers may have moved, and a
// number is brought up to date only when it is asked for, by numbering on from the last paragraph
// known to be right.
//
// Each number carries the epoch in which it was set. A number set in epoch e is still right when it
// lies below every cut recorded after e; the cuts are kept as a short stack whose cut indexes rise
// with their epochs, so the test is one binary search.
class TParagraphNumbering {
 public:
  TParagraphNumbering();

  bool Known(const TParagraph* par) const;
  // The index of `par` in the chain that starts at `first`.
  int Number(TParagraph* par, TParagraph* first);
  // The numbers after `lastUnchanged` may have moved; null: every number of the chain.
  void Changed(const TParagraph* lastUnchanged, const TParagraph* first);
  void Reset();
  // A paragraph is about to be freed.
  void Forget(const TParagraph* par);
  // A paragraph that comes from elsewhere (another chain, another document) has no number here.
  static void MarkUnknown(TParagraph* par);

  int KnownCount() const { return KnownCount_; }
  const TParagraph* LastKnown() const { return LastKnown_; }

 private:
  struct TCut {
    std::uint64_t Epoch;
    int Index;
  };
  void Cut(int index);
  int CutAfter(std::uint64_t epoch) const;

  std::uint64_t Epoch_ = 1;
  std::vector<TCut> Cuts_;
  // The paragraphs before KnownCount_ are numbered right; LastKnown_ is the last of them.
  int KnownCount_ = 0;
  TParagraph* LastKnown_ = nullptr;
};
