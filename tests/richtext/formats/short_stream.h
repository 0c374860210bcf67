#pragma once

#include <algorithm>
#include <cstddef>

#include "base/memory_stream.h"

// A stream that takes only `Room` bytes more and refuses the rest, as a full disk does: a writer must
// report the first write that fell short.
class TShortStream : public TMemoryStream {
 public:
  explicit TShortStream(std::size_t room) : Room(room) {}

  std::size_t Write(const void* buffer, std::size_t count) override {
    const std::size_t n = std::min(count, Room);
    Room -= n;
    return TMemoryStream::Write(buffer, n);
  }

  std::size_t Room;
};
