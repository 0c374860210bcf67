#include "tools/adt_compiler/word_frequency.h"

#include "base/code_page.h"

namespace {

bool IsJoiner(char c) {
  return c == '\'' || c == '-';
}

}  // namespace

void TWordFrequency::AddText(std::string_view text) {
  const TCodePage& western = TCodePage::Get(TCodePage::cpWestern);
  std::string previous;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!western.IsAlpha(text[i])) {
      // Only blanks keep two words together as a phrase; punctuation ends it.
      if (text[i] != ' ' && text[i] != '\r' && text[i] != '\n' && text[i] != '\t') previous.clear();
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() &&
           (western.IsAlpha(text[end]) ||
            (IsJoiner(text[end]) && end + 1 < text.size() && western.IsAlpha(text[end + 1]))))
      ++end;
    const std::string word = western.LowerCase(text.substr(i, end - i));
    ++Counts_[word];
    if (!previous.empty()) ++Counts_[previous + ' ' + word];
    previous = word;
    i = end;
  }
}

std::uint32_t TWordFrequency::Count(std::string_view phrase) const {
  const auto found = Counts_.find(TCodePage::Get(TCodePage::cpWestern).LowerCase(phrase));
  return found == Counts_.end() ? 0 : found->second;
}
