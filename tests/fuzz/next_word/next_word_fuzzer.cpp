// Walks any text with any combination of ignore rules and engine switches, optionally inside an
// end mark and with words replaced on the way, and checks that the walk ends and that every word
// stands where the parser says it does.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/support/spell/word_walk.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

enum TSwitches : unsigned {
  swURL = 1,
  swUpper = 2,
  swNumbers = 4,
  swHTML = 8,
  swQuoted = 16,
  swAbbreviations = 32,
  swKeepUnended = 64,
  swMidWordPeriods = 128,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const unsigned switches = data[0];
  const unsigned endMark = data[1];        // 0: none
  const unsigned editEvery = data[2] & 7;  // 0: no edits; else every n-th word is replaced
  const bool growing = data[2] & 8;

  TWordWalk walk;
  if (switches & swURL) walk.Add(std::make_unique<TURLIgnore>());
  if (switches & swUpper) walk.Add(std::make_unique<TUppercaseWordIgnore>());
  if (switches & swNumbers) walk.Add(std::make_unique<TNumbersIgnore>());
  if (switches & swHTML) walk.Add(std::make_unique<THTMLIgnore>());
  if (switches & swQuoted) walk.Add(std::make_unique<TQuotedLineIgnore>(">|"));
  if (switches & swAbbreviations) walk.Add(std::make_unique<TAbbreviationsIgnore>());
  walk.Engine.KeepUnendedWord = switches & swKeepUnended;
  walk.Engine.MidWordPeriods = switches & swMidWordPeriods;

  walk.Text.assign(reinterpret_cast<const char*>(data + 3), size - 3);
  walk.Parser.AttachTo(&walk.Text);
  walk.Engine.StartParsing(&walk.Parser, TParsingEngine::pmWholeText);
  if (endMark) walk.Parser.MoveTo(static_cast<std::int32_t>(endMark), 0, TControlParser::mkEndMark);

  // Each word moves the walk on by at least one character; each edit adds at most one.
  std::size_t budget = walk.Text.size() + 2;
  std::int32_t minStart = 1;
  std::size_t count = 0;
  for (std::string word; walk.Engine.NextWord(word), !word.empty();) {
    Check(budget-- > 0);
    Check(walk.Engine.LastWord == word);
    std::int32_t x = 0, y = 0;
    walk.Parser.ReadXY(x, y);
    const std::int32_t start = x - static_cast<std::int32_t>(word.size());
    Check(y == 0 && start >= minStart);
    Check(walk.Text.compare(static_cast<std::size_t>(start - 1), word.size(), word) == 0);
    Check(walk.Engine.StartTable[static_cast<std::uint8_t>(word.front())]);
    Check(walk.Engine.NoStartChars.find(word.front()) == std::string::npos);
    if (endMark && !editEvery) Check(x - 1 <= walk.Parser.EndMarkX);
    walk.Ignored(word);  // the word rules judge it without harm

    walk.Parser.SelectBack(static_cast<std::int32_t>(word.size()));
    Check(walk.Parser.PosX == start);
    if (editEvery && ++count % editEvery == 0) {
      const std::string replacement = growing ? word + "e" : word.substr(0, word.size() - 1);
      walk.Parser.ReplaceSelection(replacement, TControlParser::raChange);
      Check(walk.Parser.PosX == start + static_cast<std::int32_t>(replacement.size()));
      Check(walk.Text.compare(static_cast<std::size_t>(start - 1), replacement.size(), replacement) == 0);
      if (growing) ++budget;
      minStart = walk.Parser.PosX;
    } else {
      walk.Parser.SkipSelection(TControlParser::saIgnore);
      Check(walk.Parser.PosX == x);
      minStart = x;
    }
  }
  return 0;
}
