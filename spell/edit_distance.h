#pragma once

#include <cstdint>
#include <string_view>

// Edit distance in bytes (letter case counts) where an exchange of two neighbouring letters at the
// same place in both words costs 1; it ranks spelling suggestions. Two different words are never at
// distance 0. Words longer than 254 characters are not compared: the answer is the longer length.
std::int32_t EditDistance(std::string_view A, std::string_view B);
