#pragma once

#include <cstdint>
#include <string_view>

// The hash function and table sizes of the user dictionaries. Their files store slots computed
// with these, so any change makes existing files unreadable.

// The first size of the prime table (the largest prime below each power of two from 2^8 to 2^31)
// that is greater than N; the largest size when none is.
std::int32_t NextHashSize(std::uint32_t N);

// A slot in 0..Size-1 for the bytes of Text up to its first 0 byte. Sizes below 2 answer 0.
std::int32_t HashText(std::string_view Text, std::int32_t Size);

// The probe step after slot H.
std::int32_t HashStep(std::int32_t H);
