#pragma once

#include "base/exception.h"

// Raised by the arithmetic coder and the code routines built on it when asked to code what they
// cannot: an empty symbol text, a symbol without a span in its model, or a code that would not fit
// its buffer.
class ECompressError : public Exception {
 public:
  using Exception::Exception;
};
