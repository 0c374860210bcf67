#pragma once

#include <cstdint>
#include <string_view>

// A text buffer a caller hands to an export for its result, with its MaxLen: the buffer receives
// at most MaxLen characters and a terminating zero, so it holds MaxLen + 1 bytes. A MaxLen of 0
// receives the zero alone; a null buffer or a negative MaxLen is refused.
struct TResultBuffer {
  char* Buffer = nullptr;
  std::int32_t MaxLen = 0;

  bool Usable() const { return Buffer != nullptr && MaxLen >= 0; }
  // Copies as much of `text` as fits before the zero; false, writing nothing, when not usable.
  bool Fill(std::string_view text) const;
};
