#include "base/stream.h"

#include <algorithm>
#include <array>

#include "base/exception.h"

std::int64_t TStream::Size() {
  std::int64_t saved = Position();
  std::int64_t size = Seek(0, TSeekOrigin::soEnd);
  Seek(saved, TSeekOrigin::soBeginning);
  return size;
}

void TStream::SetSize(std::int64_t) {
  throw EStreamError("Stream size cannot be changed");
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  std::array<char, 65536> chunk;
  std::int64_t left = count;
  while (left > 0) {
    auto n = static_cast<std::size_t>(std::min<std::int64_t>(left, chunk.size()));
    source.ReadBuffer(chunk.data(), n);
    WriteBuffer(chunk.data(), n);
    left -= static_cast<std::int64_t>(n);
  }
  return count;
}

std::string TStream::ReadString(std::size_t count) {
  // Never trust a count from a file with an allocation larger than what is there to read.
  if (static_cast<std::int64_t>(count) > Size() - Position()) throw EReadError("Stream read error");
  std::string s(count, '\0');
  ReadBuffer(s.data(), count);
  return s;
}

std::string TStream::ReadToEnd() {
  std::int64_t left = Size() - Position();
  return left > 0 ? ReadString(static_cast<std::size_t>(left)) : std::string();
}
