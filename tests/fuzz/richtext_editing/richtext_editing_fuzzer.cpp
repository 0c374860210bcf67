// Random editing through the editing layer: keys, moves, clicks, selections, deletions, zoom
// changes, undo and redo on random documents, with the document's invariants and the cursor
// checked after every step. A fault stops the run with the steps that led to it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "tests/richtext/editing/editing_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = RunRandomEditing(std::span<const std::uint8_t>(data, size));
  if (!fault.empty()) {
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
