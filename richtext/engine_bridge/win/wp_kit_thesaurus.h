#pragma once

#include "reference/win/thesaurus3.h"

// The thesaurus component the programs' thesaurus data modules hold. Its look-ups over an editor
// go through a TWPKitControlParser, so it needs nothing of its own.
class TWPKitThesaurus : public TThesaurus3 {
 public:
  using TThesaurus3::TThesaurus3;
};
