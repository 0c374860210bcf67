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

// The kinds of mistake, as TMisspelling::Kind names them.
const std::vector<std::string>& MisspellingKinds();

// One misspelling of each of `count` words drawn from `words` (lower-case, at least four letters),
// the kinds taken in turn, or only the kind named `onlyKind` unless it is empty; the same seed gives
// the same list.
std::vector<TMisspelling> MakeMisspellings(const std::vector<std::string>& words, std::size_t count,
                                           std::uint32_t seed, const std::string& onlyKind = {});
