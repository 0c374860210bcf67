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

constexpr std::size_t kSuffixLength = 2;

// The suffix that follows a number whose last two digits are `tens` and `units`.
std::string_view OrdinalSuffix(char tens, char units) {
  if (tens != '1') {
    if (units == '1') return "st";
    if (units == '2') return "nd";
    if (units == '3') return "rd";
  }
  return "th";
}

bool IsSuffixOf(std::string_view written, std::string_view expected) {
  bool lower = true;
  bool upper = true;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    lower = lower && written[i] == expected[i];
    upper = upper && written[i] == expected[i] - 'a' + 'A';
  }
  return lower || upper;
}

}  // namespace

bool IsOrdinalWord(std::string_view Word) {
  std::size_t at = 0;
  const std::size_t digits = SkipDigits(Word, at);
  if (digits == 0 || Word.size() != at + kSuffixLength) return false;
  const char units = Word[at - 1];
  const char tens = digits > 1 ? Word[at - 2] : '0';
  return IsSuffixOf(Word.substr(at), OrdinalSuffix(tens, units));
}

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
