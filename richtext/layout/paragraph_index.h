#pragma once

#include <cstdint>
#include <vector>

class TWPRTFTextIo;
struct TParagraph;

// Finds the first paragraph that reaches below a y of the text without walking from the top:
// painting, hit testing and the visible range start there. The index is built from the last
// layout's line positions and built again when a layout ran, a paragraph was freed or the found
// paragraph no longer stands in the chain; paragraphs inserted since are reached by walking on.
class TParagraphIndex {
 public:
  // The first paragraph whose bottom (its space below included) lies below `y`, or an earlier one;
  // the last paragraph when none does. Null for an empty text.
  TParagraph* FirstReaching(TWPRTFTextIo& doc, int y);

 private:
  bool Current(const TWPRTFTextIo& doc) const;
  void Build(TWPRTFTextIo& doc);
  TParagraph* Find(int y) const;

  std::vector<TParagraph*> Pars_;
  std::vector<int> Reach_;  // the lowest bottom of the paragraphs up to each one
  std::uint64_t Stamp_ = 0;
  std::uint64_t Freed_ = 0;
  const TParagraph* First_ = nullptr;
  bool Built_ = false;
};
