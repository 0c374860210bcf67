#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A word spelled wrong the way people do: neighbours swapped, a letter left out, put in or
// replaced, a letter doubled, or one of a double letter dropped.
struct TMisspelling {
  std::string Wrong;
  std::string Right;
  const char* Kind;
};

// One misspelling of each of `count` words drawn from `words` (lower-case, at least four letters),
// the kinds taken in turn; the same seed gives the same list.
std::vector<TMisspelling> MakeMisspellings(const std::vector<std::string>& words, std::size_t count,
                                           std::uint32_t seed);
