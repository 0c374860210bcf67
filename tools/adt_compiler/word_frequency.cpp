#include "tools/adt_compiler/word_frequency.h"

#include <algorithm>
#include <charconv>

#include "base/ansi_string.h"
#include "base/code_page.h"
#include "base/exception.h"
#include "tools/adt_compiler/text_decoding.h"

namespace {

bool IsJoiner(char c) {
  return c == '\'' || c == '-';
}

// Regular endings and what replaces them, as the lexical database's own look-up takes inflections
// apart: plurals, verb forms and comparisons.
struct TEnding {
  std::string_view Ending;
  std::string_view Base;
};
constexpr TEnding kEndings[] = {
    {"s", ""},      {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"},
    {"men", "man"}, {"ies", "y"}, {"es", "e"},  {"es", ""},   {"ed", "e"},    {"ed", ""},
    {"ing", "e"},   {"ing", ""},  {"er", ""},   {"est", ""},  {"er", "e"},    {"est", "e"},
};
// Endings after which a doubled consonant is single in the base ("stopped", "bigger").
constexpr std::string_view kDoublingEndings[] = {"ed", "ing", "er", "est"};
// A base keeps at least this many letters, so that "is" or "red" are not taken apart.
constexpr std::size_t kMinBaseLength = 2;

// Splits text into lines without their CR LF or LF; empty lines are skipped.
template <typename TVisit>
void ForEachLine(std::string_view text, TVisit visit) {
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) visit(line, lineNumber);
  }
}

std::string Phrase(std::string_view joined) {
  std::string phrase(joined);
  std::replace(phrase.begin(), phrase.end(), '_', ' ');
  return TCodePage::Get(TCodePage::cpWestern).LowerCase(phrase);
}

// Calls visit(word, afterBlanks) for each word of a Windows-1252 text, in lower case: a run of letters,
// which may hold an apostrophe or a hyphen between two letters ("don't", "well-known"). afterBlanks
// tells whether only blanks separate it from the word before, so that the two may form a phrase.
template <typename TVisit>
void ForEachWord(std::string_view text, TVisit visit) {
  const TCodePage& western = TCodePage::Get(TCodePage::cpWestern);
  bool afterBlanks = false;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!western.IsAlpha(text[i])) {
      if (text[i] != ' ' && text[i] != '\r' && text[i] != '\n' && text[i] != '\t') afterBlanks = false;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() &&
           (western.IsAlpha(text[end]) ||
            (IsJoiner(text[end]) && end + 1 < text.size() && western.IsAlpha(text[end + 1]))))
      ++end;
    visit(western.LowerCase(text.substr(i, end - i)), afterBlanks);
    afterBlanks = true;
    i = end;
  }
}

}  // namespace

void TWordFrequency::AddText(std::string_view text) {
  std::string previous;
  ForEachWord(text, [&](std::string word, bool afterBlanks) {
    ++Counts_[word];
    if (afterBlanks && !previous.empty()) ++Counts_[std::string(previous).append(1, ' ').append(word)];
    previous = std::move(word);
  });
}

void TWordFrequency::AddDefinitions(std::string_view data) {
  ForEachLine(data, [&](std::string_view line, int) {
    // The licence at the head of the file is indented; a sense's line holds its text after " | ".
    const std::size_t definition = line.find(" | ");
    if (line.front() == ' ' || definition == std::string_view::npos) return;
    ForEachWord(line.substr(definition + 3), [&](const std::string& word, bool) {
      ++Usage_[word];
      ++UsageTotal_;
    });
  });
}

void TWordFrequency::AddSenseCounts(std::string_view list) {
  ForEachLine(list, [&](std::string_view line, int lineNumber) {
    const std::size_t lemmaEnd = line.find('%');
    const std::size_t countStart = line.rfind(' ');
    std::uint32_t count = 0;
    const char* countEnd = line.data() + line.size();
    const bool fields = lemmaEnd != 0 && lemmaEnd != std::string_view::npos &&
                        countStart != std::string_view::npos && countStart > lemmaEnd &&
                        line.find(' ') != countStart;
    const auto [parsedEnd, error] =
        fields ? std::from_chars(line.data() + countStart + 1, countEnd, count) : std::from_chars_result{};
    if (!fields || error != std::errc() || parsedEnd != countEnd)
      throw Exception("Sense counts, line " + IntToStr(lineNumber) + ": not \"key number count\"");
    std::uint32_t& total = Counts_[Phrase(line.substr(0, lemmaEnd))];
    total += std::min(count, UINT32_MAX - total);
    SenseTotal_ += count;
  });
}

void TWordFrequency::AddExceptions(std::string_view list) {
  ForEachLine(list, [&](std::string_view line, int) {
    const std::size_t formEnd = line.find(' ');
    if (formEnd == std::string_view::npos) return;
    const std::string form = Phrase(line.substr(0, formEnd));
    for (std::size_t start = formEnd + 1; start < line.size();) {
      const std::size_t end = std::min(line.find(' ', start), line.size());
      if (end > start) BaseForms_.emplace(form, Phrase(line.substr(start, end - start)));
      start = end + 1;
    }
  });
}

void TWordFrequency::AddCommonWords(std::string_view list) {
  const TCodePage& western = TCodePage::Get(TCodePage::cpWestern);
  ForEachLine(list,
              [&](std::string_view line, int) { Common_.insert(western.LowerCase(DecodeMixedLine(line))); });
}

bool TWordFrequency::IsCommon(std::string_view word) const {
  return Common_.count(TCodePage::Get(TCodePage::cpWestern).LowerCase(word)) > 0;
}

std::uint32_t TWordFrequency::Count(std::string_view phrase) const {
  const auto found = Counts_.find(TCodePage::Get(TCodePage::cpWestern).LowerCase(phrase));
  return found == Counts_.end() ? 0 : found->second;
}

std::uint32_t TWordFrequency::CountWithBaseForms(std::string_view phrase) const {
  return WithBaseForms(Counts_, phrase);
}

double TWordFrequency::Share(std::string_view phrase) const {
  const auto share = [](std::uint32_t count, std::uint64_t total) {
    return total == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(total);
  };
  return share(CountWithBaseForms(phrase), SenseTotal_) + share(WithBaseForms(Usage_, phrase), UsageTotal_);
}

std::uint32_t TWordFrequency::WithBaseForms(const std::unordered_map<std::string, std::uint32_t>& counts,
                                            std::string_view phrase) const {
  const std::string word = TCodePage::Get(TCodePage::cpWestern).LowerCase(phrase);
  std::uint32_t best = 0;
  const auto consider = [&](const std::string& base) {
    const auto counted = counts.find(base);
    if (counted != counts.end()) best = std::max(best, counted->second);
  };
  consider(word);
  const auto [first, last] = BaseForms_.equal_range(word);
  for (auto it = first; it != last; ++it) consider(it->second);
  const std::string_view w = word;
  for (const TEnding& e : kEndings)
    if (w.size() >= e.Ending.size() + kMinBaseLength && w.ends_with(e.Ending))
      consider(std::string(w.substr(0, w.size() - e.Ending.size())) + std::string(e.Base));
  for (const std::string_view ending : kDoublingEndings) {
    const std::size_t stem = w.size() - std::min(w.size(), ending.size());
    if (stem > kMinBaseLength && w.ends_with(ending) && w[stem - 1] == w[stem - 2])
      consider(std::string(w.substr(0, stem - 1)));
  }
  return best;
}

std::vector<std::string> TWordFrequency::MostFrequentWords(std::size_t count) const {
  std::vector<std::pair<std::uint32_t, const std::string*>> words;
  for (const auto& [word, n] : Counts_)
    if (word.find(' ') == std::string::npos) words.emplace_back(n, &word);
  count = std::min(count, words.size());
  std::partial_sort(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(count), words.end(),
                    [](const auto& a, const auto& b) {
                      return a.first != b.first ? a.first > b.first : *a.second < *b.second;
                    });
  std::vector<std::string> result;
  for (std::size_t i = 0; i < count; ++i) result.push_back(*words[i].second);
  return result;
}
