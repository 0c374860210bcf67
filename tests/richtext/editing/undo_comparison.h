#pragma once

#include <string>

#include "richtext/editing/wprtf_text_input.h"

// The document as undoing back to the start must give it again, kept at the start of a random
// editing run and compared with the document at its end, in the document notation.
//
// Derived values are counted afresh (numbering counters), and objects show as their class and
// placed size instead of their ids, which a document read back from a snapshot gives out anew. The
// cells' marks show the selection, not the text: they are left out.
class TUndoStart {
 public:
  explicit TUndoStart(TWPRTFTextInput& doc);

  // Empty when `doc` is the start again; otherwise both documents.
  std::string Difference(TWPRTFTextInput& doc) const;

 private:
  std::string Dump_;
};
