#include "apps/spelllib/result_buffer.h"

#include <algorithm>

bool TResultBuffer::Fill(std::string_view text) const {
  if (!Usable()) return false;
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(MaxLen));
  std::copy_n(text.data(), count, Buffer);
  Buffer[count] = '\0';
  return true;
}
