#include "spell/number_word.h"

#include <cstddef>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Advances `at` past a run of digits; answers how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

bool IsSign(char c) {
  return c == '+' || c == '-';
}

}  // namespace

bool IsNumberWord(std::string_view Word, char DecimalSeparator) {
  std::size_t at = 0;
  if (at < Word.size() && IsSign(Word[at])) ++at;
  std::size_t digits = SkipDigits(Word, at);
  if (at < Word.size() && Word[at] == DecimalSeparator) {
    ++at;
    digits += SkipDigits(Word, at);
  }
  if (digits == 0) return false;
  if (at < Word.size() && (Word[at] == 'e' || Word[at] == 'E')) {
    ++at;
    if (at < Word.size() && IsSign(Word[at])) ++at;
    if (SkipDigits(Word, at) == 0) return false;
  }
  return at == Word.size();
}
