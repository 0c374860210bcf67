#pragma once

#include "base/exception.h"

// The definitions engine's error: a damaged database file, a pointer outside the synset area or a
// request the database cannot serve.
class EWLError : public Exception {
 public:
  using Exception::Exception;
};

// Raised for sizes, offsets or codes of the database file that cannot be right.
inline constexpr const char* kDamagedDatabaseMessage = "Damaged database file";
// Raised for a synset offset outside the synset area.
inline constexpr const char* kInvalidPointerMessage = "Invalid database pointer";
