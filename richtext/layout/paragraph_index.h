#pragma once

#include <cstdint>
#include <vector>

class TWPRTFTextIo;
struct TParagraph;

// Finds the first paragraph that reaches below a y of the text without walking from the top:
// painting, hit testing and the visible range start there. The index is built from the last
// layout's line positions. After layouts it is built again from the earliest paragraph they
// started at, the paragraphs before it having kept their places; it is built whole when a paragraph
// was freed, the layouts since cannot all be told, or the found paragraph no longer stands in the
// chain. Paragraphs inserted since are reached by walking on.
class TParagraphIndex {
 public:
  // The first paragraph whose bottom (its space below included) lies below `y`, or an earlier one;
  // the last paragraph when none does. Null for an empty text.
  TParagraph* FirstReaching(TWPRTFTextIo& doc, int y);

 private:
  bool Current(const TWPRTFTextIo& doc) const;
  // Rebuilds from the earliest start of the layouts since the last build; false when that cannot
  // be told.
  bool Update(TWPRTFTextIo& doc);
  // Where `par` stands in the index; Pars_.size() when it is not there.
  std::size_t Position(const TParagraph* par) const;
  void Build(TWPRTFTextIo& doc, std::size_t from = 0);
  TParagraph* Find(int y) const;

  std::vector<TParagraph*> Pars_;
  std::vector<int> Reach_;  // the lowest bottom of the paragraphs up to each one
  std::uint64_t Stamp_ = 0;
  std::uint64_t Freed_ = 0;
  const TParagraph* First_ = nullptr;
  bool Built_ = false;
};
