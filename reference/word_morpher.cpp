#include "reference/word_morpher.h"

#include <algorithm>
#include <array>
#include <functional>

#include "base/ansi_string.h"
#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/exception.h"
#include "base/stream.h"
#include "base/string_list.h"

namespace {

constexpr char kLineEnd = '\r';
constexpr char kFieldSeparator = ',';
constexpr std::string_view kBeForms = "am,are,is,was,were,been,being";
constexpr std::string_view kAlsoSeparator = ", also ";
// The comma of a forms text that introduces the alternative forms of an irregular verb.
constexpr int kAlsoComma = 4;

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool StartsWith(std::string_view s, std::string_view head) {
  return s.size() >= head.size() && s.substr(0, head.size()) == head;
}

bool IsVowel(char c) {
  return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// A final Y after a consonant, tested on a normalised word.
bool EndsInConsonantY(std::string_view key) {
  return key.size() >= 2 && key.back() == 'Y' && !IsVowel(key[key.size() - 2]);
}

char Last(std::string_view s) {
  return s.empty() ? '\0' : s.back();
}

std::string_view WithoutLast(std::string_view s, std::size_t count) {
  return s.substr(0, s.size() >= count ? s.size() - count : 0);
}

std::string Concat(std::string_view a, std::string_view b) {
  std::string s(a);
  s += b;
  return s;
}

// Every occurrence of a needle in a list, in order. The lists run to tens of kilobytes and their
// needles start with a separator found on every line, so a skipping search pays off.
class TOccurrences {
 public:
  TOccurrences(std::string_view list, std::string_view needle)
      : List_(list), Needle_(needle), Searcher_(needle.begin(), needle.end()) {}

  std::size_t Next() {
    if (From_ > List_.size()) return std::string_view::npos;
    const auto it = std::search(List_.begin() + static_cast<std::ptrdiff_t>(From_), List_.end(), Searcher_);
    if (it == List_.end()) return std::string_view::npos;
    const auto at = static_cast<std::size_t>(it - List_.begin());
    From_ = at + 1;
    return at;
  }

 private:
  std::string_view List_;
  std::string_view Needle_;
  std::boyer_moore_horspool_searcher<std::string_view::const_iterator> Searcher_;
  std::size_t From_ = 0;
};

// The line (without its carriage returns) whose key is `key`, or nothing.
bool FindLine(std::string_view list, std::string_view key, std::string_view& line) {
  if (key.empty()) return false;
  const std::string needle = Concat(std::string_view(&kLineEnd, 1), key);
  TOccurrences occurrences(list, needle);
  for (std::size_t at = occurrences.Next(); at != std::string_view::npos; at = occurrences.Next()) {
    const std::size_t end = at + needle.size();
    if (end < list.size() && (list[end] == kFieldSeparator || list[end] == kLineEnd)) {
      const std::size_t lineEnd = list.find(kLineEnd, end);
      line = list.substr(at + 1, (lineEnd == std::string_view::npos ? list.size() : lineEnd) - at - 1);
      return true;
    }
  }
  return false;
}

// Field n of a line, counted after the base (field 1 follows the base); empty when missing.
std::string_view Field(std::string_view line, int n) {
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) {
    start = line.find(kFieldSeparator, start);
    if (start == std::string_view::npos) return {};
    ++start;
  }
  const std::size_t end = line.find(kFieldSeparator, start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// Appends the base of every line that lists `word` as one of its forms; answers the field number of
// the last such form (0: none).
int ExceptionBases(std::string_view word, std::string_view list, TStrings& bases) {
  if (word.size() < 2) return 0;
  const std::string needle = Concat(std::string_view(&kFieldSeparator, 1), word);
  int field = 0;
  TOccurrences occurrences(list, needle);
  for (std::size_t at = occurrences.Next(); at != std::string_view::npos; at = occurrences.Next()) {
    const std::size_t end = at + needle.size();
    if (end >= list.size() || (list[end] != kFieldSeparator && list[end] != kLineEnd)) continue;
    const std::size_t lineBreak = list.rfind(kLineEnd, at);
    const std::size_t lineStart = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
    const std::string_view line = list.substr(lineStart, at - lineStart + 1);
    bases.Add(std::string(line.substr(0, line.find(kFieldSeparator))));
    field = static_cast<int>(std::count(line.begin(), line.end(), kFieldSeparator));
  }
  return field;
}

std::string ReadList(TByteReader& reader) {
  const std::int32_t length = reader.I32();
  if (length < 0) throw EReadError("Negative word list length");
  return std::string(reader.Chars(static_cast<std::size_t>(length)));
}

void WriteList(TByteWriter& writer, const std::string& list) {
  writer.I32(static_cast<std::int32_t>(list.size()));
  writer.Chars(list);
}

// The fields of an exception line after its base, lower-cased, without empty fields, and with the
// alternatives of a verb introduced by ", also ".
std::string FieldsText(std::string_view line) {
  const std::size_t first = line.find(kFieldSeparator);
  std::string text;
  if (first == std::string_view::npos) return text;
  int commas = 0;
  bool afterComma = true;
  for (const char c : line.substr(first + 1)) {
    if (c != kFieldSeparator) {
      text += AnsiLowerChar(c);
      afterComma = false;
      continue;
    }
    ++commas;
    if (commas == kAlsoComma) {
      if (!text.empty() && text.back() == kFieldSeparator) text.pop_back();
      text += kAlsoSeparator;
    } else if (!afterComma) {
      text += kFieldSeparator;
    }
    afterComma = true;
  }
  return text;
}

}  // namespace

std::string NormaliseWord(std::string_view word) {
  std::string key;
  key.reserve(std::min(word.size(), kMaxKeyLength));
  for (const char c : word) {
    if (key.size() == kMaxKeyLength) break;
    if (c >= 'a' && c <= 'z') {
      key += static_cast<char>(c - 'a' + 'A');
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      key += c;
    }
  }
  return key;
}

std::string RegularComparison(std::string_view word, bool superlative) {
  const std::string key = NormaliseWord(word);
  if (Last(key) == 'E') return Concat(word, superlative ? "st" : "r");
  if (EndsInConsonantY(key)) return Concat(WithoutLast(word, 1), superlative ? "iest" : "ier");
  return Concat(word, superlative ? "est" : "er");
}

TWordMorpher::TWordMorpher(TByteReader& reader)
    : NounExceptions(ReadList(reader)),
      VerbExceptions(ReadList(reader)),
      AdjectiveExceptions(ReadList(reader)),
      ComparableStems(ReadList(reader)),
      DoublingVerbs(ReadList(reader)) {}

void TWordMorpher::WriteLists(TStream& stream) const {
  TByteWriter writer;
  for (const std::string* list :
       {&NounExceptions, &VerbExceptions, &AdjectiveExceptions, &ComparableStems, &DoublingVerbs}) {
    WriteList(writer, *list);
  }
  stream.WriteString(writer.View());
}

bool TWordMorpher::IsDoublingVerb(std::string_view key) const {
  std::string_view line;
  return FindLine(DoublingVerbs, key, line) && line == key;
}

int TWordMorpher::NounBaseForms(std::string_view word, TStrings& list) const {
  // The lists hold normalised forms: "mothers-in-law" and "courts martial" are found only without
  // their hyphens and blanks.
  const std::string w = NormaliseWord(word);
  if (ExceptionBases(w, NounExceptions, list) > 0) return list.Count();
  const std::string_view v = w;
  const std::size_t n = v.size();
  if (n > 4) {
    if (EndsWith(v, "IES")) {
      list.Add(Concat(WithoutLast(v, 3), "Y"));
    } else if (EndsWith(v, "ES")) {
      const char before = v[n - 3];
      const bool sibilantH = before == 'H' && (v[n - 4] == 'C' || v[n - 4] == 'S');
      if (before == 'O' || before == 'S' || before == 'X' || before == 'Z' || sibilantH) {
        list.Add(std::string(WithoutLast(v, 2)));
      }
    }
  }
  if (EndsWith(v, "S")) list.Add(std::string(WithoutLast(v, 1)));
  return list.Count();
}

void TWordMorpher::OfferVerbStem(std::string_view stem, std::string_view word, TStrings& list) const {
  if (IsDoublingVerb(stem)) return;
  std::string_view line;
  if (FindLine(VerbExceptions, stem, line) && line.substr(1).find(word) != std::string_view::npos) return;
  list.Add(std::string(stem));
}

int TWordMorpher::VerbBaseForms(std::string_view word, TStrings& list, std::uint8_t& code) const {
  code = fcThirdPerson;
  const std::string w = NormaliseWord(word);
  const int field = ExceptionBases(w, VerbExceptions, list);
  if (field > 0) {
    static constexpr std::array<std::uint8_t, 5> kFieldCodes{fcWord, fcPast, fcPastParticiple,
                                                             fcPresentParticiple, fcThirdPerson};
    // Fields after the fourth are alternatives of the past forms.
    code = fcPast;
    if (field < static_cast<int>(kFieldCodes.size())) code = kFieldCodes[static_cast<std::size_t>(field)];
    return list.Count();
  }
  const std::string_view v = w;
  const std::size_t n = v.size();
  const char last = Last(v);
  if (n > 2) {
    if (v[n - 3] == 'I' && v[n - 2] == 'E') {
      if (last == 'D' || last == 'S') {
        list.Add(Concat(WithoutLast(v, 3), "Y"));
        // Verbs ending in IE take only D or S: DIED, TIED and LIES reach DIE, TIE and LIE.
        list.Add(std::string(WithoutLast(v, 1)));
        if (last == 'D') code = fcPast;
      }
    } else if (v[n - 2] == 'E') {
      if (last == 'D' || last == 'S') {
        if (n > 4 && v[n - 4] == v[n - 3] && IsDoublingVerb(WithoutLast(v, 3))) {
          list.Add(std::string(WithoutLast(v, 3)));
        } else {
          list.Add(std::string(WithoutLast(v, 1)));
          OfferVerbStem(WithoutLast(v, 2), v, list);
        }
        if (last == 'D') code = fcPast;
      }
    } else if (EndsWith(v, "ING")) {
      if (n > 5 && v[n - 5] == v[n - 4] && IsDoublingVerb(WithoutLast(v, 4))) {
        list.Add(std::string(WithoutLast(v, 4)));
      } else {
        list.Add(Concat(WithoutLast(v, 3), "E"));
        OfferVerbStem(WithoutLast(v, 3), v, list);
      }
      code = fcPresentParticiple;
    } else if (last == 'S') {
      list.Add(std::string(WithoutLast(v, 1)));
    }
  }
  // A phrasal verb: the first word carries the inflection, the rest stays.
  const std::size_t blank = word.find(' ');
  if (blank != std::string_view::npos) {
    TStringList firstBases;
    VerbBaseForms(word.substr(0, blank), firstBases, code);
    const std::string rest = NormaliseWord(word.substr(blank));
    for (int i = 0; i < firstBases.Count(); ++i) list.Add(firstBases.Get(i) + rest);
  }
  return list.Count();
}

int TWordMorpher::AdjectiveBaseForms(std::string_view word, TStrings& list, std::uint8_t& code) const {
  const std::string w = NormaliseWord(word);
  const int field = ExceptionBases(w, AdjectiveExceptions, list);
  if (field > 0) {
    code = field == 1 ? fcComparative : fcSuperlative;
    return list.Count();
  }
  const std::string_view v = w;
  if (v.size() > 3) {
    if (v.size() > 4 && EndsWith(v, "IEST")) {
      code = fcSuperlative;
      list.Add(Concat(WithoutLast(v, 4), "Y"));
    } else if (EndsWith(v, "IER")) {
      code = fcComparative;
      list.Add(Concat(WithoutLast(v, 3), "Y"));
    }
    if (EndsWith(v, "EST")) {
      code = fcSuperlative;
      list.Add(std::string(WithoutLast(v, 3)));
      list.Add(std::string(WithoutLast(v, 2)));
    } else if (EndsWith(v, "ER")) {
      code = fcComparative;
      list.Add(std::string(WithoutLast(v, 2)));
      list.Add(std::string(WithoutLast(v, 1)));
    }
  }
  // "more happy", "less happy", "most happy": the comparison is written out.
  if (word.find(' ') == 4) {
    const std::string_view head = word.substr(0, 4);
    const std::string rest = NormaliseWord(word.substr(4));
    if (head == "more") {
      code = fcComparative;
      list.Add(rest);
    } else if (head == "less") {
      code = fcComparative;
      list.Add(Concat("UN", rest));
    } else if (head == "most") {
      code = fcSuperlative;
      list.Add(rest);
    }
  }
  return list.Count();
}

std::string TWordMorpher::Inflect(std::string_view word, std::uint8_t code) const {
  switch (code) {
    case fcWord:
      return std::string(word);
    case fcPlural:
      return InflectNoun(word);
    case fcThirdPerson:
    case fcPast:
    case fcPastParticiple:
    case fcPresentParticiple:
      return InflectVerb(word, code);
    case fcComparative:
    case fcSuperlative:
      return InflectAdjective(word, code);
    default:
      return {};
  }
}

std::string TWordMorpher::InflectNoun(std::string_view word) const {
  if (word.empty()) return {};
  const std::string key = NormaliseWord(word);
  std::string_view line;
  if (FindLine(NounExceptions, key, line)) return AnsiLowerCase(Field(line, 1));
  if (word.size() == 1) return Concat(word, "s");
  const bool capitalised = AnsiUpperChar(word[0]) == word[0] && AnsiUpperChar(word[1]) != word[1];
  if (word.find(' ') != std::string_view::npos || capitalised) return {};
  if (EndsWith(key, "S") || EndsWith(key, "X") || EndsWith(key, "Z") || EndsWith(key, "CH") ||
      EndsWith(key, "SH")) {
    return Concat(word, "es");
  }
  if (EndsInConsonantY(key)) return Concat(WithoutLast(word, 1), "ies");
  return Concat(word, "s");
}

std::string TWordMorpher::InflectVerb(std::string_view word, std::uint8_t code) const {
  if (word.size() < 2) return {};
  const std::string key = NormaliseWord(word);
  std::string_view line;
  if (FindLine(VerbExceptions, key, line)) {
    std::string_view form;
    switch (code) {
      case fcPast:
        form = Field(line, 1);
        break;
      case fcPastParticiple:
        form = Field(line, 2);
        if (form.empty()) form = Field(line, 1);
        break;
      case fcPresentParticiple:
        form = Field(line, 3);
        break;
      default:
        form = Field(line, 4);
        break;
    }
    if (!form.empty() || code == fcPast || code == fcPastParticiple) return AnsiLowerCase(form);
    return RegularVerbForm(word, code);
  }
  if (IsDoublingVerb(key)) {
    const std::string doubled = Concat(word, std::string_view(&word.back(), 1));
    switch (code) {
      case fcThirdPerson:
        return (EndsWith(key, "S") || EndsWith(key, "Z")) ? Concat(doubled, "es") : Concat(word, "s");
      case fcPresentParticiple:
        return Concat(doubled, "ing");
      default:
        return Concat(doubled, "ed");
    }
  }
  return RegularVerbForm(word, code);
}

std::string TWordMorpher::RegularVerbForm(std::string_view word, std::uint8_t code) const {
  const std::size_t blank = word.find(' ');
  if (blank != std::string_view::npos) {
    const std::string first = InflectVerb(word.substr(0, blank), code);
    return first.empty() ? std::string() : Concat(first, word.substr(blank));
  }
  const std::string key = NormaliseWord(word);
  const char last = Last(key);
  const char before = key.size() >= 2 ? key[key.size() - 2] : '\0';
  switch (code) {
    case fcPresentParticiple:
      if (EndsWith(key, "IE")) return Concat(WithoutLast(word, 2), "ying");
      // The E stays where dropping it would change the sound: agreeing, seeing, hoeing, dyeing.
      if (last == 'E' && before != 'E' && before != 'O' && before != 'Y')
        return Concat(WithoutLast(word, 1), "ing");
      return Concat(word, "ing");
    case fcPast:
    case fcPastParticiple:
      if (EndsInConsonantY(key)) return Concat(WithoutLast(word, 1), "ied");
      if (last == 'E') return Concat(word, "d");
      return Concat(word, "ed");
    default:
      if (EndsInConsonantY(key)) return Concat(WithoutLast(word, 1), "ies");
      if (last == 'Y' || last == 'E') return Concat(word, "s");
      if (last == 'O' || last == 'S' || last == 'X' || last == 'Z' || EndsWith(key, "CH") ||
          EndsWith(key, "SH")) {
        return Concat(word, "es");
      }
      return Concat(word, "s");
  }
}

std::string TWordMorpher::InflectAdjective(std::string_view word, std::uint8_t code) const {
  if (word.size() < 2) return {};
  const std::string key = NormaliseWord(word);
  std::string_view line;
  if (FindLine(AdjectiveExceptions, key, line)) {
    return AnsiLowerCase(Field(line, code == fcComparative ? 1 : 2));
  }
  const bool superlative = code == fcSuperlative;
  std::string result = RegularComparison(word, superlative);
  const std::string stem = AnsiUpperCase(WithoutLast(result, superlative ? 3 : 2));
  std::string_view stemLine;
  if (FindLine(ComparableStems, stem, stemLine) && stemLine == stem) return result;
  if (superlative) return Concat("most ", word);
  if (word.size() > 5 && StartsWith(word, "un")) return Concat("less ", word.substr(2));
  return Concat("more ", word);
}

void TWordMorpher::InflectList(TStrings& list, std::uint8_t code) const {
  for (int i = 0; i < list.Count(); ++i) {
    const std::string word = list.Get(i);
    std::string form = Inflect(word, code);
    list.Put(i, form.empty() ? word + "*" : std::move(form));
  }
}

std::string TWordMorpher::FormsText(std::string_view headword, int partOfSpeech) const {
  if (partOfSpeech > posAdjective || partOfSpeech < posNoun || headword.empty()) return {};
  const std::string key = NormaliseWord(headword);
  const std::string* lists[] = {&NounExceptions, &VerbExceptions, &AdjectiveExceptions};
  std::string_view line;
  if (FindLine(*lists[partOfSpeech], key, line)) {
    if (partOfSpeech == posVerb && key == "BE") return std::string(kBeForms);
    return FieldsText(line);
  }
  if (partOfSpeech != posVerb || !IsDoublingVerb(key)) return {};
  const std::string doubled = AnsiLowerCase(Concat(headword, std::string_view(&headword.back(), 1)));
  std::string text;
  const char last = AnsiLowerChar(headword.back());
  if (last == 's' || last == 'z') text = doubled + "es,";
  return text + doubled + "ed," + doubled + "ing";
}
