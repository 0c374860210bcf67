#include "richtext/model/numbering_text.h"

#include <array>
#include <string_view>

#include "base/ansi_string.h"
#include "richtext/model/paragraph.h"
#include "richtext/model/wp_list.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kLetters = 26;
constexpr std::uint8_t kLevelMask = 0xF;

std::string Letters(int number) {
  std::string text;
  for (int n = number; n > 0; n = (n - 1) / kLetters)
    text.insert(text.begin(), static_cast<char>('a' + (n - 1) % kLetters));
  return text;
}

// The forms below 100: one "l" per fifty, an "x" per further ten, then the units.
std::string RomanBelowHundred(int n) {
  static constexpr std::array<std::string_view, 10> kUnits = {"",  "i",  "ii",  "iii",  "iv",
                                                              "v", "vi", "vii", "viii", "ix"};
  std::string text(static_cast<std::size_t>(n / 50), 'l');
  text.append(static_cast<std::size_t>(n % 50 / 10), 'x');
  text += kUnits[static_cast<std::size_t>(n % 10)];
  return text;
}

std::string Roman(int number) {
  if (number <= 0) return {};
  std::string text(static_cast<std::size_t>(number / 1000), 'm');
  text.append(static_cast<std::size_t>(number % 1000 / 100), 'c');
  return text + RomanBelowHundred(number % 100);
}

}  // namespace

std::string NumberToText(int number, TWPNumberStyle style) {
  switch (style) {
    case wp_a:
      return Letters(number);
    case wp_lg_a:
      return UpperCase(Letters(number));
    case wp_i:
      return Roman(number);
    case wp_lg_i:
      return UpperCase(Roman(number));
    case wp_1:
      return std::to_string(number);
    default:
      return {};
  }
}

std::string NinesOfLength(int number) {
  return std::string(std::to_string(number).size() - (number < 0 ? 1 : 0), '9');
}

namespace {

// Each step of the recursion goes to a lower level, so it ends after at most 255 steps.
std::string OutlineText(const TParagraph* par) {
  const std::uint8_t level = par->NumberLevel;
  if (level == 0) return {};
  int count = 0;
  const TParagraph* stop = par;
  for (; stop != nullptr && stop->NumberLevel >= level; stop = stop->Prev)
    if (stop->NumberLevel == level && stop->FirstLine != nullptr && stop->FirstLine->Length > 0) ++count;
  if (count == 0) return {};
  std::string prefix = stop != nullptr && level != 1 ? OutlineText(stop) : std::string();
  return prefix + std::to_string(count) + ".";
}

}  // namespace

std::string OutlineNumberText(const TParagraph* par) {
  return par != nullptr ? OutlineText(par) : std::string();
}

std::string ParagraphNumberText(const TWPRTFText& doc, const TParagraph* par, bool outlineMode,
                                const TNumberLevel*& used) {
  used = nullptr;
  if (par == nullptr) return {};
  const int level = par->NumberLevel & kLevelMask;
  if (level >= 1 && level <= kOutlineLevels)
    used = &doc.OutlineLevels[static_cast<std::size_t>(level - 1)];
  else
    used = doc.NumberStyles.GetStyle(par->NumberStyle);
  if (outlineMode && par->NumberLevel != 0) return OutlineNumberText(par);
  if (used == nullptr) return {};
  return used->Before() + NumberToText(par->NumberCounter, static_cast<TWPNumberStyle>(used->Style)) +
         used->After();
}
