#include "tools/kdd_builder/word_form_lists.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "base/exception.h"

namespace {

constexpr char kLineEnd = '\r';

// Verbs whose past tense or past participle is the base itself. The exception files never list a
// form equal to its base, so without this table "cut" would become "cutted" and "run" "ran" twice.
struct TUnchangedForms {
  std::string_view Base;
  std::string_view Past;
  std::string_view PastParticiple;
};
constexpr TUnchangedForms kUnchanged[] = {
    {"bet", "bet", "bet"},
    {"bid", "bid", "bid"},
    {"burst", "burst", "burst"},
    {"cast", "cast", "cast"},
    {"cost", "cost", "cost"},
    {"cut", "cut", "cut"},
    {"hit", "hit", "hit"},
    {"hurt", "hurt", "hurt"},
    {"let", "let", "let"},
    {"put", "put", "put"},
    {"quit", "quit", "quit"},
    {"rid", "rid", "rid"},
    {"set", "set", "set"},
    {"shed", "shed", "shed"},
    {"shut", "shut", "shut"},
    {"slit", "slit", "slit"},
    {"split", "split", "split"},
    {"spread", "spread", "spread"},
    {"thrust", "thrust", "thrust"},
    {"upset", "upset", "upset"},
    {"broadcast", "broadcast", "broadcast"},
    {"forecast", "forecast", "forecast"},
    {"offset", "offset", "offset"},
    {"reset", "reset", "reset"},
    {"typeset", "typeset", "typeset"},
    {"undercut", "undercut", "undercut"},
    {"outbid", "outbid", "outbid"},
    {"beset", "beset", "beset"},
    {"recast", "recast", "recast"},
    {"sublet", "sublet", "sublet"},
    {"read", "read", "read"},
    {"beat", "beat", "beaten"},
    {"run", "ran", "run"},
    {"come", "came", "come"},
    {"become", "became", "become"},
    {"overcome", "overcame", "overcome"},
    {"outrun", "outran", "outrun"},
    {"overrun", "overran", "overrun"},
    {"rerun", "reran", "rerun"},
};

constexpr std::string_view kBeLine = "BE,WAS,BEEN,BEING,IS,WERE,AM,ARE";

const TUnchangedForms* UnchangedFormsOf(std::string_view base) {
  for (const TUnchangedForms& u : kUnchanged) {
    if (u.Base == base) return &u;
  }
  return nullptr;
}

bool IsPlainWord(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string ListText(const std::map<std::string, std::string>& lines) {
  std::string text(1, kLineEnd);
  for (const auto& [key, line] : lines) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  return line;
}

std::ifstream OpenText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception("Cannot read " + path);
  return in;
}

// The past and the past participle among a verb's irregular past forms; the rest are alternatives.
// A vowel change from a to u marks the participle (sang, sung); otherwise a final n does (went, gone).
// The past stays empty when only a participle is listed.
void SortPastForms(std::vector<std::string> forms, std::string& past, std::string& participle,
                   std::vector<std::string>& alternatives) {
  std::sort(forms.begin(), forms.end());
  past.clear();
  participle.clear();
  // A lone -wn, -en or -rn form (sewn, swollen, shorn) is a participle beside a regular past.
  if (forms.size() == 1 &&
      (EndsWith(forms[0], "wn") || EndsWith(forms[0], "en") || EndsWith(forms[0], "rn"))) {
    participle = forms[0];
    return;
  }
  for (const std::string& x : forms) {
    for (const std::string& y : forms) {
      if (x.size() != y.size() || !past.empty()) continue;
      std::size_t differences = 0, at = 0;
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] != y[i]) {
          ++differences;
          at = i;
        }
      }
      if (differences == 1 && x[at] == 'a' && y[at] == 'u') {
        past = x;
        participle = y;
      }
    }
  }
  if (past.empty() && forms.size() > 1) {
    for (const std::string& f : forms) {
      if (EndsWith(f, "n") || EndsWith(f, "ne")) {
        if (participle.empty()) participle = f;
      } else if (past.empty()) {
        past = f;
      }
    }
  }
  for (const std::string& f : forms) {
    if (past.empty() && f != participle) past = f;
    if (f != past && f != participle) alternatives.push_back(f);
  }
}

}  // namespace

void TWordFormLists::ReadExceptions(const std::string& folder) {
  const std::pair<const char*, std::vector<TException>*> files[] = {
      {"noun.exc", &Nouns_}, {"verb.exc", &Verbs_}, {"adj.exc", &Adjectives_}};
  for (const auto& [name, target] : files) {
    std::ifstream in = OpenText(folder + "/" + name);
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> fields;
      std::size_t at = 0;
      while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \r", at);
        if (start == std::string::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \r", start), line.size());
        std::string field = line.substr(start, end - start);
        std::replace(field.begin(), field.end(), '_', ' ');
        fields.push_back(std::move(field));
        at = end;
      }
      for (std::size_t b = 1; b < fields.size(); ++b) {
        if (fields[b] != fields[0]) target->push_back(TException{fields[0], fields[b]});
      }
    }
  }
}

void TWordFormLists::ReadWordList(const std::string& path) {
  std::ifstream in = OpenText(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsPlainWord(line)) WordList_.insert(line);
  }
}

std::string TWordFormLists::NounList(const std::vector<std::string>& nouns) {
  std::map<std::string, std::vector<std::string>> plurals;
  for (const TException& e : Nouns_) {
    const std::string base = NormaliseWord(e.Base), plural = NormaliseWord(e.Inflected);
    if (base.empty() || plural.empty() || base == plural) continue;
    auto& list = plurals[base];
    if (std::find(list.begin(), list.end(), plural) == list.end()) list.push_back(plural);
  }
  // Nouns in -man whose -men plural is a word while their -mans plural is not: woman, fireman.
  for (const std::string& noun : nouns) {
    if (!IsPlainWord(noun) || noun.size() <= 3 || !EndsWith(noun, "man")) continue;
    const std::string plural = noun.substr(0, noun.size() - 3) + "men";
    const std::string key = NormaliseWord(noun);
    if (!WordList_.count(plural) || WordList_.count(noun + "s") || plurals.count(key)) continue;
    plurals[key].push_back(NormaliseWord(plural));
    ++AddedMenPlurals;
  }
  std::map<std::string, std::string> lines;
  for (const auto& [base, forms] : plurals) {
    std::vector<std::string> fields{base};
    fields.insert(fields.end(), forms.begin(), forms.end());
    lines[base] = Join(fields);
  }
  return ListText(lines);
}

std::string TWordFormLists::DoublingList() {
  std::map<std::string, std::string> lines;
  for (const TException& e : Verbs_) {
    if (!IsPlainWord(e.Base)) continue;
    const std::string doubled = e.Base + e.Base.back();
    if (e.Inflected == doubled + "ed" || e.Inflected == doubled + "ing") {
      const std::string key = NormaliseWord(e.Base);
      lines[key] = key;
    }
  }
  return ListText(lines);
}

std::string TWordFormLists::VerbList(const std::vector<std::string>& verbs, const TWordMorpher& regular) {
  std::map<std::string, std::vector<std::string>> forms;
  for (const TException& e : Verbs_) {
    if (IsPlainWord(e.Base) && IsPlainWord(e.Inflected)) forms[e.Base].push_back(e.Inflected);
  }
  for (const std::string& verb : verbs) {
    if (UnchangedFormsOf(verb)) forms[verb];
  }
  std::map<std::string, std::string> lines;
  lines["BE"] = kBeLine;
  for (const auto& [base, list] : forms) {
    if (base == "be") continue;
    const TUnchangedForms* unchanged = UnchangedFormsOf(base);
    bool irregular = unchanged != nullptr;
    std::string presentParticiple, thirdPerson;
    std::vector<std::string> pastForms, alternatives;
    for (const std::string& f : list) {
      // The ending tells the form: -ing the present participle, -s the third person, else a past.
      std::uint8_t code = fcPast;
      std::string* field = nullptr;
      if (EndsWith(f, "ing")) {
        code = fcPresentParticiple;
        field = &presentParticiple;
      } else if (EndsWith(f, "s")) {
        code = fcThirdPerson;
        field = &thirdPerson;
      }
      if (field == nullptr) {
        pastForms.push_back(f);
      } else if (field->empty()) {
        *field = f;
      } else {
        alternatives.push_back(f);
      }
      if (f != regular.InflectVerb(base, code)) irregular = true;
    }
    if (!irregular) continue;
    std::string past, participle;
    SortPastForms(pastForms, past, participle, alternatives);
    if (past.empty()) past = unchanged ? std::string(unchanged->Past) : regular.InflectVerb(base, fcPast);
    if (participle.empty() && unchanged) participle = unchanged->PastParticiple;
    if (participle == past) participle.clear();
    if (presentParticiple.empty()) presentParticiple = regular.InflectVerb(base, fcPresentParticiple);
    if (thirdPerson.empty()) thirdPerson = regular.InflectVerb(base, fcThirdPerson);
    std::vector<std::string> fields{base, past, participle, presentParticiple, thirdPerson};
    fields.insert(fields.end(), alternatives.begin(), alternatives.end());
    for (std::string& f : fields) f = NormaliseWord(f);
    lines[fields[0]] = Join(fields);
  }
  return ListText(lines);
}

std::string TWordFormLists::AdjectiveList() {
  std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> forms;
  for (const TException& e : Adjectives_) {
    if (!IsPlainWord(e.Base) || !IsPlainWord(e.Inflected)) continue;
    auto& [comparatives, superlatives] = forms[e.Base];
    (EndsWith(e.Inflected, "st") ? superlatives : comparatives).push_back(e.Inflected);
  }
  std::map<std::string, std::string> lines;
  for (auto& [base, pair] : forms) {
    auto& [comparatives, superlatives] = pair;
    std::sort(comparatives.begin(), comparatives.end());
    std::sort(superlatives.begin(), superlatives.end());
    const std::size_t count = std::max(comparatives.size(), superlatives.size());
    // One line per pair: farther with farthest, further with furthest.
    for (std::size_t i = 0; i < count; ++i) {
      const std::string comparative = comparatives.empty()
                                          ? RegularComparison(base, false)
                                          : comparatives[std::min(i, comparatives.size() - 1)];
      const std::string superlative = superlatives.empty()
                                          ? RegularComparison(base, true)
                                          : superlatives[std::min(i, superlatives.size() - 1)];
      const std::string key = NormaliseWord(base);
      lines[key + "," + std::to_string(i)] =
          Join({key, NormaliseWord(comparative), NormaliseWord(superlative)});
    }
  }
  return ListText(lines);
}

std::string TWordFormLists::StemList(const std::vector<std::string>& adjectives, const TWordMorpher& lists) {
  std::map<std::string, std::string> lines;
  for (const std::string& adjective : adjectives) {
    if (!IsPlainWord(adjective) || adjective.size() < 2) continue;
    const std::string key = NormaliseWord(adjective);
    if (lists.AdjectiveExceptions.find("\r" + key + ",") != std::string::npos) continue;
    const std::string comparative = RegularComparison(adjective, false);
    if (!WordList_.count(comparative) || !WordList_.count(RegularComparison(adjective, true))) continue;
    const std::string stem = NormaliseWord(comparative.substr(0, comparative.size() - 2));
    if (lines.emplace(stem, stem).second) ++ComparableAdjectives;
  }
  return ListText(lines);
}

TWordMorpher TWordFormLists::Build(const std::vector<std::string>& nouns,
                                   const std::vector<std::string>& verbs,
                                   const std::vector<std::string>& adjectives) {
  TWordMorpher lists;
  lists.DoublingVerbs = DoublingList();
  lists.NounExceptions = lists.VerbExceptions = lists.AdjectiveExceptions = lists.ComparableStems =
      std::string(1, kLineEnd);
  // Forms the rules already make (with the doubling verbs) need no line.
  const TWordMorpher regular = lists;
  lists.NounExceptions = NounList(nouns);
  lists.VerbExceptions = VerbList(verbs, regular);
  lists.AdjectiveExceptions = AdjectiveList();
  lists.ComparableStems = StemList(adjectives, lists);
  return lists;
}
