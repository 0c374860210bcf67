#include "richtext/model/word_delimiters.h"

std::array<bool, 256> StartupWordDelimiters() {
  std::array<bool, 256> table{};
  for (int code = 0; code < 65; ++code) table[code] = code < '0' || code > '9';
  return table;
}

std::array<bool, 256> WordDelimiters = StartupWordDelimiters();
