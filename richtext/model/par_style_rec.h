#pragma once

#include <cstdint>
#include <string>

#include "richtext/model/par_props.h"

// Names of named paragraph formats are cut to this many characters and kept in upper case.
constexpr std::size_t kParStyleNameLength = 8;

// A named paragraph format, as readers keep the heading styles of a page. Numbers run from 1; 0 is
// never a number.
struct TParStyleRec {
  TParProps Props;
  std::string Name;
  std::uint8_t Number = 0;
};
