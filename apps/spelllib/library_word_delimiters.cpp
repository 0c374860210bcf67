#include "apps/spelllib/library_word_delimiters.h"

#include <utility>

#include "richtext/model/word_delimiters.h"

namespace {

// Inclusive ranges of codes (code page 1252) that end a word.
constexpr std::pair<int, int> EndsAWord[] = {
    {0x21, 0x26}, {0x28, 0x2F}, {0x3A, 0x40}, {0x5B, 0x60}, {0x7B, 0x7E}, {0x82, 0x82},
    {0x84, 0x84}, {0x91, 0x97}, {0xA1, 0xA3}, {0xAB, 0xAB}, {0xBB, 0xBB}, {0xBF, 0xBF},
};
constexpr int Apostrophe = 0x27;

}  // namespace

void SetLibraryWordDelimiters() {
  for (const auto& [first, last] : EndsAWord)
    for (int code = first; code <= last; ++code) WordDelimiters[static_cast<std::size_t>(code)] = true;
  WordDelimiters[Apostrophe] = false;
}
