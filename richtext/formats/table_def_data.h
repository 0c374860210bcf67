#pragma once

#include <cstdint>

// The numbers a table definition keeps behind its name in the document's table list, as the RTF
// reader stores them and the writer reads them back.
struct TTableDefData {
  std::int32_t Values[3];  // right indent, left indent, cell gap (twips)
};
