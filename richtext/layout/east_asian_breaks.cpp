#include "richtext/layout/east_asian_breaks.h"

#include <string_view>

namespace {

// Ideographs, kana and the punctuation and full-width forms written among them. Hangul is not here:
// Korean is written with blanks between its words and breaks at them.
bool IsIdeographic(char16_t u) {
  return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0x3400 && u <= 0x4DBF) ||
         (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF01 && u <= 0xFF9F);
}

// Signs a line never starts with: closing brackets, full stops and commas, the iteration and
// prolonged sound marks and the small kana.
constexpr std::u16string_view kNoLineStart =
    u"、。，．：；？！）］｝」』】〕〉》〙〗〟・ーゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ｣";
// Signs a line never ends with: opening brackets.
constexpr std::u16string_view kNoLineEnd = u"（［｛「『【〔〈《〘〖｢";

}  // namespace

bool MayBreakBetween(char16_t before, char16_t after) {
  return IsIdeographic(before) && IsIdeographic(after) &&
         kNoLineStart.find(after) == std::u16string_view::npos &&
         kNoLineEnd.find(before) == std::u16string_view::npos;
}
