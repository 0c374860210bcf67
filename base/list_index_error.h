#pragma once

#include <string>

#include "base/exception.h"

// Raises the error of an index outside a list's items, worded as every list of ours words it.
[[noreturn]] inline void RaiseListIndexError(int index) {
  throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}
