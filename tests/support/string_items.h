#pragma once

#include <string>
#include <vector>

#include "base/strings.h"

// The lines of a string list, in order, for comparing with a list of expected lines.
inline std::vector<std::string> Items(const TStrings& list) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) items.push_back(list.Get(i));
  return items;
}
