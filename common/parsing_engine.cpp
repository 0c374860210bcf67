#include "common/parsing_engine.h"

#include <algorithm>

namespace {

constexpr char kApostrophe = '\'';
constexpr char kPeriod = '.';

std::string MakeDefaultCharSet() {
  std::string set{TypographicApostrophe};
  set += "1234567890&'";
  for (char c = 'a'; c <= 'z'; ++c) set += c;
  for (char c = 'A'; c <= 'Z'; ++c) set += c;
  for (int b = 0xC0; b <= 0xFF; ++b) set += static_cast<char>(b);
  set += "\xB8\xA8";
  return set;
}

const std::string g_defaultCharSet = MakeDefaultCharSet();

// Positions are compared line first; every parser's positions grow this way through its text.
bool IsAfter(std::int32_t x, std::int32_t y, std::int32_t x0, std::int32_t y0) {
  return y > y0 || (y == y0 && x > x0);
}

}  // namespace

const std::string_view TMainParsingEngine::DefaultCharSet = g_defaultCharSet;

void ToLookupForm(std::string& Word) {
  std::replace(Word.begin(), Word.end(), TypographicApostrophe, kApostrophe);
}

TMainParsingEngine::TMainParsingEngine()
    : NoStartChars(std::string("'\"") + TypographicApostrophe),
      TrailChars(std::string("'\".") + TypographicApostrophe),
      NoBodyChars("&") {
  SetCharSet(DefaultCharSet);
}

void TMainParsingEngine::SetCharSet(std::string_view Chars) {
  CharSet = Chars;
  StartTable.fill(false);
  BodyTable.fill(false);
  TrailTable.fill(false);
  for (char c : CharSet) {
    StartTable[static_cast<std::uint8_t>(c)] = true;
    if (NoBodyChars.find(c) == std::string::npos) BodyTable[static_cast<std::uint8_t>(c)] = true;
  }
  for (char c : TrailChars) TrailTable[static_cast<std::uint8_t>(c)] = true;
}

void TMainParsingEngine::StartParsing(TControlParser* NewParser, std::int32_t Mode) {
  Parser = NewParser;
  if (!Parser) return;
  std::int32_t startX = 0, startY = 0, endX = 0, endY = 0;
  Parser->SelectionXY(startX, startY, endX, endY);
  switch (Mode) {
    case pmSelection:
      RestartAt(startX, startY);
      Parser->MoveTo(endX, endY, TControlParser::mkEndMark);
      break;
    case pmFromSelection:
      RestartAt(startX, startY);
      break;
    case pmWholeText:
      Parser->MoveTo(0, 0, TControlParser::mkPosition);
      break;
    default:
      break;
  }
}

void TMainParsingEngine::RestartAt(std::int32_t X, std::int32_t Y) {
  if (!Parser) return;
  Parser->MoveTo(X, Y, TControlParser::mkPosition);
  while (In(BodyTable, Parser->CurrentChar()) && Parser->MovePrior()) {
  }
}

// A handler counts as having skipped only when it answered so and moved the parser forward;
// otherwise the parser goes back to where it was, so no handler can stall or rewind the walk.
template <class Handler, class Subject>
bool TMainParsingEngine::Skipped(const Handler& handler, const Subject& subject) {
  if (!handler) return false;
  std::int32_t x = 0, y = 0;
  Parser->ReadXY(x, y);
  bool skipped = false;
  handler(subject, *Parser, skipped);
  std::int32_t nowX = 0, nowY = 0;
  Parser->ReadXY(nowX, nowY);
  if (skipped && IsAfter(nowX, nowY, x, y)) return true;
  if (nowX != x || nowY != y) Parser->MoveTo(x, y, TControlParser::mkPosition);
  return false;
}

// After a rule moved the parser, whether it went past the end of the text or the end mark: one
// step back and forward again asks the parser without changing the position.
bool TMainParsingEngine::Exhausted() {
  return Parser->MovePrior() && !Parser->MoveNext();
}

// Step 2: stands on the first character of a word and puts it into word; false at the end.
bool TMainParsingEngine::FindStart(std::string& word) {
  for (;;) {
    const char c = Parser->CurrentChar();
    if (In(SkipAtChars, c) && Skipped(OnSkipAtChar, c)) {
      if (Exhausted()) return false;
      continue;
    }
    if (In(StartTable, c) && std::find(NoStartChars.begin(), NoStartChars.end(), c) == NoStartChars.end()) {
      word.assign(1, c);
      return true;
    }
    if (!Parser->MoveNext()) return false;
  }
}

// Step 3: the body of the word; the parser ends on the character that stopped it. False when the
// word was dropped because the text or its marked part ended inside it.
bool TMainParsingEngine::Collect(std::string& word, bool& dotted) {
  bool hasPeriod = false;
  for (;;) {
    if (!Parser->ReadRun(BodyTable, word)) {
      // CurrentChar is 0 only past the end of the text; a character there means the end mark
      // cut the word, whose real end is unknown.
      if (KeepUnendedWord && Parser->CurrentChar() == 0) return true;
      word.clear();
      return false;
    }
    const char c = Parser->CurrentChar();
    if (!MidWordPeriods || c != kPeriod) return true;
    Parser->MoveNext();
    const char next = Parser->CurrentChar();
    Parser->MovePrior();
    if (hasPeriod) dotted = true;
    if (!In(BodyTable, next) && !hasPeriod) return true;
    word += c;
    hasPeriod = true;
  }
}

// Step 4: trailing apostrophes, quotes and periods leave the word; the parser steps back over them.
void TMainParsingEngine::StripTrail(std::string& word, bool dotted) {
  while (!word.empty() && In(TrailTable, word.back()) && !(dotted && word.back() == kPeriod)) {
    word.pop_back();
    Parser->MovePrior();
  }
}

void TMainParsingEngine::NextWord(std::string& Word) {
  Word.clear();
  if (!Parser) return;
  for (;;) {
    if (!FindStart(Word)) {
      Word.clear();
      return;
    }
    bool dotted = false;
    if (!Collect(Word, dotted)) break;
    StripTrail(Word, dotted);
    if (Word.empty()) {
      // Nothing but trailing characters (possible with a changed character set): step over them.
      if (!Parser->MoveNext()) break;
      continue;
    }
    if (!Skipped(OnSkipAfterWord, Word)) break;
    Word.clear();
    if (Exhausted()) return;
  }
  LastWord = Word;
}
