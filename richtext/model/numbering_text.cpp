#include "richtext/model/numbering_text.h"

#include <algorithm>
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

namespace {

// A search for the items of the levels above a marker's own looks back over this many paragraphs at
// most: a level above that lies further back shows as its first number.
constexpr int kLevelsAboveSearch = 2000;

const TNumberLevel* LevelOf(const TWPRTFText& doc, const TParagraph* par) {
  const int level = par->NumberLevel & kLevelMask;
  if (level >= 1 && level <= kOutlineLevels) return &doc.OutlineLevels[static_cast<std::size_t>(level - 1)];
  return doc.NumberStyles.GetStyle(par->NumberStyle);
}

// The numbers of the items of the levels above `par`'s own that its marker shows, each followed by
// the joint: each is the nearest item before it at that depth within the same list. A level with no
// such item shows 1, as a list that has not counted yet.
std::string LevelsAbove(const TWPRTFText& doc, const TParagraph* par, const TNumberLevel& look) {
  const int depth = ListDepthOf(doc, par);
  const std::string joint = look.Joint != 0 ? std::string(1, look.Joint) : std::string();
  std::string text;
  const TParagraph* item = par->Prev;
  int steps = kLevelsAboveSearch;
  for (int wanted = depth - 1; wanted >= 1 && wanted >= depth - look.Levels; --wanted) {
    while (item != nullptr && steps-- > 0 && ListDepthOf(doc, item) > wanted) item = item->Prev;
    const bool found = item != nullptr && steps > 0 && ListDepthOf(doc, item) == wanted;
    const TNumberLevel* level = found ? LevelOf(doc, item) : nullptr;
    const std::string number =
        level != nullptr ? NumberToText(item->NumberCounter, static_cast<TWPNumberStyle>(level->Style)) : "1";
    text.insert(0, joint);
    text.insert(0, number);
    if (found) item = item->Prev;
  }
  return text;
}

}  // namespace

int ListDepthOf(const TWPRTFText& doc, const TParagraph* par) {
  if (par->NumberStyle == 0 && par->NumberLevel == 0) return 0;
  const TNumberLevel* level = par->NumberStyle != 0 ? doc.NumberStyles.GetStyle(par->NumberStyle) : nullptr;
  return level != nullptr ? std::max<int>(level->Depth, 1) : 1;
}

std::string ParagraphNumberText(const TWPRTFText& doc, const TParagraph* par, bool outlineMode,
                                const TNumberLevel*& used) {
  used = nullptr;
  if (par == nullptr) return {};
  used = LevelOf(doc, par);
  if (outlineMode && par->NumberLevel != 0) return OutlineNumberText(par);
  if (used == nullptr) return {};
  const std::string above = used->Levels != 0 ? LevelsAbove(doc, par, *used) : std::string();
  return used->Before() + above + NumberToText(par->NumberCounter, static_cast<TWPNumberStyle>(used->Style)) +
         used->After();
}
