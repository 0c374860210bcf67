#pragma once

#include <cstdint>
#include <string_view>

// A text buffer a caller hands to an export for its result. Its capacity counts every byte the
// library may write, the terminating zero included, so a caller that passes its buffer's size
// never gets a byte written past it. A null buffer or a capacity of 0 or less is refused.
struct TResultBuffer {
  char* Buffer = nullptr;
  std::int32_t Capacity = 0;

  bool Usable() const { return Buffer != nullptr && Capacity > 0; }
  // Copies as much of `text` as fits before the zero; false, writing nothing, when not usable.
  bool Fill(std::string_view text) const;
};
