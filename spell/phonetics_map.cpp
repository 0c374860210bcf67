#include "spell/phonetics_map.h"

#include <algorithm>

#include "base/code_page.h"

namespace {

struct TRuleText {
  std::string_view Source;
  std::string_view Output;
  std::int32_t Length;
};

struct TCyrillicRuleText {
  std::u16string_view Source;
  std::u16string_view Output;
  std::int32_t Length;
};

constexpr std::string_view kVowels = "aeiou";

// English rules before and after the vowel-h-vowel group; order only matters for equal sources.
constexpr TRuleText kEnglishHead[] = {
    {"b", "b", 1},   {"cia", "x", 1}, {"ch", "x", 2},  {"ci", "s", 1},  {"ce", "s", 1},
    {"cy", "s", 1},  {"c", "k", 1},   {"dge", "j", 2}, {"dgy", "j", 2}, {"dgi", "j", 2},
    {"d", "t", 1},   {"f", "f", 1},   {"gha", "k", 2}, {"ghe", "k", 2}, {"ghi", "k", 2},
    {"gho", "k", 2}, {"ghu", "k", 2}, {"ghy", "k", 2}, {"gh", "", 2},   {"gn", "n", 2},
    {"gi", "j", 1},  {"ge", "j", 1},  {"gy", "j", 1},  {"g", "k", 1},   {"h", "h", 1},
};
constexpr TRuleText kEnglishTail[] = {
    {"j", "j", 1},   {"ck", "k", 2}, {"k", "k", 1},   {"l", "l", 1},   {"m", "m", 1},  {"n", "n", 1},
    {"ph", "f", 2},  {"p", "p", 1},  {"q", "k", 1},   {"r", "r", 1},   {"sh", "x", 2}, {"sio", "x", 1},
    {"sia", "x", 1}, {"s", "s", 1},  {"tia", "x", 1}, {"tio", "x", 1}, {"th", "0", 2}, {"tch", "x", 3},
    {"t", "t", 1},   {"v", "f", 1},  {"wa", "w", 1},  {"we", "w", 1},  {"wi", "w", 1}, {"wo", "w", 1},
    {"wu", "w", 1},  {"wy", "w", 1}, {"x", "ks", 1},  {"ya", "y", 1},  {"ye", "y", 1}, {"yi", "y", 1},
    {"yo", "y", 1},  {"yu", "y", 1}, {"yy", "y", 2},  {"z", "s", 1},
};

// Consonants with and without the soft sign give the same code because the soft sign has no rule.
constexpr TCyrillicRuleText kRussian[] = {
    {u"б", u"бь", 1},    {u"в", u"вь", 1},    {u"г", u"гь", 1}, {u"д", u"т", 1},   {u"з", u"с", 1},
    {u"к", u"г", 1},     {u"л", u"ль", 1},    {u"м", u"мь", 1}, {u"н", u"нь", 1},  {u"п", u"пь", 1},
    {u"р", u"рь", 1},    {u"с", u"сь", 1},    {u"т", u"ть", 1}, {u"ж", u"ш", 1},   {u"о", u"а", 1},
    {u"оро", u"ора", 3}, {u"оло", u"ола", 3}, {u"нн", u"н", 2}, {u"сс", u"с", 2},  {u"ее", u"е", 2},
    {u"жи", u"жы", 2},   {u"ши", u"шы", 2},   {u"щ", u"шь", 1}, {u"щу", u"шю", 2}, {u"сч", u"щ", 2},
    {u"сш", u"ш", 1},
};

constexpr TRuleText kClassMap[] = {
    {"b", "b", 1}, {"f", "b", 1}, {"p", "b", 1}, {"v", "b", 1}, {"c", "k", 1}, {"g", "k", 1},
    {"j", "k", 1}, {"k", "k", 1}, {"q", "k", 1}, {"s", "k", 1}, {"x", "k", 1}, {"z", "k", 1},
    {"d", "d", 1}, {"t", "d", 1}, {"l", "l", 1}, {"m", "m", 1}, {"n", "m", 1}, {"r", "r", 1},
};

}  // namespace

bool TReplaceNode::Match(std::string_view Text, std::string_view& Output, std::size_t Position,
                         std::int32_t& Length) const {
  Output = {};
  if (HasChildren && Position < Text.size()) {
    const auto& child = Children_[static_cast<std::uint8_t>(Text[Position])];
    if (child && child->Match(Text, Output, Position + 1, Length)) return true;
  }
  if (!HasRule) return false;
  Output = RuleOutput;
  Length = RuleLength;
  return true;
}

void TReplaceNode::ClearRules() {
  for (auto& child : Children_) child.reset();
  HasChildren = false;
  RuleDepth = 0;
}

void TReplaceNode::AddRule(std::string_view Source, std::string_view Output, std::int32_t Length) {
  RuleDepth = std::max(RuleDepth, Source.size());
  if (Source.empty()) {
    HasRule = true;
    RuleOutput = Output;
    RuleLength = Length;
    return;
  }
  auto& child = Children_[static_cast<std::uint8_t>(Source.front())];
  if (!child) {
    child = std::make_unique<TReplaceNode>();
    HasChildren = true;
  }
  child->AddRule(Source.substr(1), Output, Length);
}

void TPhoneticsMap::BuildRules(std::int32_t Language) {
  if (Language == RuleLanguage) return;
  RuleLanguage = Language;
  ClearRules();
  switch (Language & 0xFF) {
    case LanguageEnglish:
      AddEnglishRules();
      break;
    case LanguageRussian:
      AddRussianRules();
      AddClassMap();
      break;
    default:
      AddClassMap();
      break;
  }
}

void TPhoneticsMap::AddEnglishRules() {
  for (const auto& rule : kEnglishHead) AddRule(rule.Source, rule.Output, rule.Length);
  // "h" after a vowel sounds only before another vowel.
  for (char before : kVowels) {
    for (char after : kVowels) AddRule(std::string{before, 'h', after}, "h", 2);
  }
  for (char before : kVowels) AddRule(std::string{before, 'h'}, "", 2);
  for (const auto& rule : kEnglishTail) AddRule(rule.Source, rule.Output, rule.Length);
}

void TPhoneticsMap::AddRussianRules() {
  const TCodePage& cyrillic = TCodePage::Get(TCodePage::cpCyrillic);
  for (const auto& rule : kRussian) {
    AddRule(cyrillic.FromUtf16(rule.Source), cyrillic.FromUtf16(rule.Output), rule.Length);
  }
}

void TPhoneticsMap::AddClassMap() {
  for (const auto& rule : kClassMap) AddRule(rule.Source, rule.Output, rule.Length);
}

void TPhoneticsMap::SetStartDepth(std::int32_t Value) {
  if (Value > 0) StartDepth = Value;
}

void TPhoneticsMap::Encode(std::string_view Word, std::string& Code) const {
  const TCodePage& codePage = ActiveCodePage();
  std::string w(Word.size(), '\0');
  std::transform(Word.begin(), Word.end(), w.begin(), [&](char c) { return codePage.Lower(c); });
  TCodeProgress progress;
  EncodeLower(w, true, progress);
  Code = std::move(progress.Code);
}

void TPhoneticsMap::ContinueSharedPart(std::string_view Lower, TCodeProgress& Progress) const {
  EncodeLower(Lower, false, Progress);
}

void TPhoneticsMap::EncodeLower(std::string_view w, bool WholeWord, TCodeProgress& Progress) const {
  std::string& code = Progress.Code;
  std::size_t& at = Progress.Position;
  const std::size_t copied =
      std::min<std::size_t>(w.size(), static_cast<std::size_t>(std::max(StartDepth, 0)));
  if (at < copied) {
    code.append(w.substr(at, copied - at));
    at = copied;
  }
  while (!Progress.Complete && at < w.size()) {
    // A longer word may match another rule here, and a rule may consume what it has not read.
    if (!WholeWord && w.size() - at < RuleDepth) return;
    std::string_view out;
    std::int32_t consumed = 1;
    if (!Match(w.substr(at), out, 0, consumed)) {
      ++at;
      continue;
    }
    if (!WholeWord && static_cast<std::size_t>(std::max(consumed, 1)) > w.size() - at) return;
    // A rule that consumed nothing (or more than is left) must not stall or overrun the walk.
    const std::size_t n = std::clamp<std::size_t>(std::max(consumed, 1), 1, w.size() - at);
    if (DropRepeats && !code.empty() && n == 1 && !out.empty() && out.front() == code.back()) {
      at += n;
      continue;
    }
    code += out;
    const auto length = static_cast<std::int32_t>(out.size());
    Progress.Complete = CodeLimit - Progress.Spent - length <= 0;
    Progress.Spent += length;
    at += n;
  }
}

bool TPhoneticsMap::AcceptsDistance(std::string_view Word, std::int32_t Distance) const {
  // A divisor below 1 would divide by zero or flip the sign; it counts as 1.
  const std::int32_t divisor = std::max(DistanceDivisor, 1);
  return static_cast<std::int32_t>(Word.size()) / divisor >= Distance && MaxDistance >= Distance;
}
