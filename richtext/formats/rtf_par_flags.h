#pragma once

#include <cstdint>

// The paragraph flag the RTF reader sets for \keepn and the writer writes back: keep the paragraph
// on the page of the one after it. The model's flag list does not name it.
constexpr std::uint32_t kParKeepNext = 0x80;
