#pragma once

#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"

// Whether the layout the edits left equals a complete one: a copy of the document (through the
// document notation, with the same page, numbering styles and double-byte mode) in a window of the
// same size, zoom and canvas is measured, broken and laid out from scratch, and both must place
// every line alike. Empty when they do; otherwise the first line that differs.
std::string FullRelayoutDifference(const TWPRTFTextInput& doc);

// FullRelayoutDifference after each step of a run. A step that left the text, every line's place and
// all else the copy takes from the document as they were at the last comparison that agreed (the
// cursor or the selection moved, an edit was refused) is not laid out afresh again: the copy would be
// the same text, only with the cursor elsewhere, and give the same lines.
class TFullRelayoutCheck {
 public:
  std::string Difference(const TWPRTFTextInput& doc);

 private:
  std::vector<char> Agreed_;
  // The state of the step being checked, in a buffer kept from step to step.
  std::vector<char> State_;
};
