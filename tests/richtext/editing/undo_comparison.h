#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"

// The document as undoing back to the start must give it again, kept at the start of a random
// editing run and compared with the document at its end, in the document notation.
//
// Derived values are counted afresh (numbering counters), and objects show as their class and
// placed size instead of their ids, which a document read back from a snapshot gives out anew.
class TUndoStart {
 public:
  explicit TUndoStart(TWPRTFTextInput& doc);

  // Empty when `doc` is the start again; otherwise both documents. With `numberingMayBeLost` a
  // paragraph may come back without the numbering it had, and the numbered paragraphs after it
  // counted without it: RTF writes no numbering for an empty paragraph, so a snapshot taken while a
  // numbered paragraph stood empty cannot keep it, and undoing older text steps puts the text back
  // into the unnumbered paragraph. Any other difference counts.
  std::string Difference(TWPRTFTextInput& doc, bool numberingMayBeLost) const;

  // Whether a paragraph of `doc` is numbered and empty.
  static bool HasEmptyNumberedParagraph(const TWPRTFText& doc);

 private:
  using TNumbering = std::pair<std::uint8_t, std::uint8_t>;  // style and level

  std::string Dump_;
  std::vector<TNumbering> Numbering_;
};
