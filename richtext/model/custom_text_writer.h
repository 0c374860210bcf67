#pragma once

#include <cstdint>
#include <span>

#include "base/persistent.h"

class TStream;

// The base of the document writers, registered and found by class name like the readers. The
// document fills the writer's range and switches, then calls Init, WriteHead, WriteBody and
// WriteTail in this order; each returns a status byte, 0 to go on.
class TWPCustomTextWriter : public TPersistent {
 public:
  virtual void WriteNumber(int value) = 0;
  virtual void WriteHexByte(std::uint8_t value) = 0;
  virtual void WriteHexData(std::span<const std::uint8_t> data) = 0;
  virtual void Init() = 0;
  virtual std::uint8_t WriteHead(TStream& stream) = 0;
  virtual std::uint8_t WriteBody(TStream& stream) = 0;
  virtual std::uint8_t WriteTail(TStream& stream) = 0;
  virtual void WriteEscaped(char c) = 0;
};
