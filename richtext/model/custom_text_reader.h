#pragma once

#include <cstdint>

#include "base/persistent.h"

class TStream;
struct TParagraph;

// The base of the document readers. Readers are registered by class name and found by name for each
// load; the document fills the reader's state and then drives it through Parse alone.
class TWPCustomTextReader : public TPersistent {
 public:
  virtual void HandleEscapeChar() = 0;
  virtual void HandleChar() = 0;
  virtual void AddChar(char c) = 0;
  virtual void AddRawChar(char c) = 0;
  virtual void SetStream(TStream* stream) = 0;
  // Reads the stream from its position to its end into the document (whole read) or into a new
  // paragraph chain handed back in `paragraph` (insert).
  virtual void Parse(TStream& stream, TParagraph*& paragraph) = 0;
  // The value of a named attribute of the current tag; none here.
  virtual const char* GetAttribute(const char* name) {
    (void)name;
    return nullptr;
  }
};
