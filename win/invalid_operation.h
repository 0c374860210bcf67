#pragma once

#include "base/exception.h"

// An operation that the object's current state does not allow.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};
