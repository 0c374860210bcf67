#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/object.h"

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// A sequence of bytes with a position. Read and Write move what they can and answer how much;
// ReadBuffer and WriteBuffer move all or raise.
class TStream : public TObject {
 public:
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  // Answers the new position; raises EStreamError for a position before the start.
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
  virtual std::int64_t Size();
  virtual void SetSize(std::int64_t size);

  std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(std::int64_t position) { Seek(position, TSeekOrigin::soBeginning); }

  void ReadBuffer(void* buffer, std::size_t count);         // throws EReadError
  void WriteBuffer(const void* buffer, std::size_t count);  // throws EWriteError
  // Copies `count` bytes from the source's position; 0 copies the whole source from its start.
  std::int64_t CopyFrom(TStream& source, std::int64_t count);

  void WriteString(std::string_view s) { WriteBuffer(s.data(), s.size()); }
  // Reads exactly `count` bytes; throws EReadError when fewer remain.
  std::string ReadString(std::size_t count);
  // The bytes from the position to the end.
  std::string ReadToEnd();
};
