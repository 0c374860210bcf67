#pragma once

#include "richtext/model/wprtf_text.h"

// A document whose stream operations write and read the document notation where the real writer
// and reader would write and read RTF, so snapshots, undo and redo can be tested on their own. Only
// the format "RTF" is served, as the undo streams ask for it; any other format fails.
class TNotationDocument : public TWPRTFText {
 public:
  bool SaveToStream(TStream& stream) override;
  bool LoadFromStream(TStream& stream) override;

  // While set, saving fails, as a writer that runs out of memory would.
  bool FailSaving = false;
};
