#include "richtext/model/attr.h"

#include <cstring>

void MoveCharAttrs(TAttr* dest, int destIndex, const TAttr* source, int count, int sourceIndex) {
  if (dest == nullptr || source == nullptr || count <= 0) return;
  std::memmove(dest + destIndex, source + sourceIndex, static_cast<std::size_t>(count) * sizeof(TAttr));
}
