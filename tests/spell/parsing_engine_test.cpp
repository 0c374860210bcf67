#include "common/parsing_engine.h"

#include <gtest/gtest.h>

#include "tests/support/spell/word_walk.h"

namespace {

using TWords = std::vector<std::string>;

struct TWordsCase {
  const char* Name;
  std::string Text;
  TWords Words;
};

class EngineWords : public testing::TestWithParam<TWordsCase> {};

TEST_P(EngineWords, NextWordWithoutRules) {
  TWordWalk walk;
  EXPECT_EQ(walk.Checked(GetParam().Text), GetParam().Words);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EngineWords,
    testing::Values(TWordsCase{"Empty", "", {}}, TWordsCase{"OnlyBlanks", " \r\n\t ", {}},
                    TWordsCase{"LastWordRunsToEnd", "helo wrld", {"helo", "wrld"}},
                    TWordsCase{"LastWordFollowedByBlank", "helo wrld ", {"helo", "wrld"}},
                    TWordsCase{"SingleLetterAtEnd", "x", {"x"}},
                    TWordsCase{"ApostropheInside", "don't stop", {"don't", "stop"}},
                    TWordsCase{"ApostropheCannotBegin", "'tis so", {"tis", "so"}},
                    TWordsCase{"TrailingApostropheStripped", "the dogs' toys", {"the", "dogs", "toys"}},
                    TWordsCase{"QuotedWords", "'quoted' words", {"quoted", "words"}},
                    TWordsCase{"DoubleQuotes", "said \"hello\" twice", {"said", "hello", "twice"}},
                    TWordsCase{"TypographicApostropheTrails", "dogs\x92 toys\x92", {"dogs", "toys"}},
                    TWordsCase{"TypographicApostropheInside", "don\x92t", {"don\x92t"}},
                    TWordsCase{"TypographicApostropheCannotBegin", "\x92tis \x92\x92 so", {"tis", "so"}},
                    TWordsCase{"PeriodEndsSentence", "end. Next", {"end", "Next"}},
                    TWordsCase{"PeriodAtEndOfText", "the end.", {"the", "end"}},
                    TWordsCase{"DottedAbbreviation", "e.g. this", {"e.g.", "this"}},
                    TWordsCase{"DottedCapitals", "U.S.A. and", {"U.S.A.", "and"}},
                    TWordsCase{"DottedAtEndOfText", "in the U.S.A.", {"in", "the", "U.S.A."}},
                    TWordsCase{"DottedThenApostrophe", "U.S.A.' x", {"U.S.A.", "x"}},
                    TWordsCase{"PeriodBeforeDigit", "pi is 3.14 or so", {"pi", "is", "3.14", "or", "so"}},
                    TWordsCase{"Ellipsis", "wait...what", {"wait", "what"}},
                    TWordsCase{"AmpersandBeginsOnly", "AT&T", {"AT", "&T"}},
                    TWordsCase{"DigitsBelongToWords", "b2b 2nd", {"b2b", "2nd"}},
                    TWordsCase{"Punctuation", "one,two;three(four)", {"one", "two", "three", "four"}},
                    TWordsCase{"LineEnds", "one\r\ntwo\nthree", {"one", "two", "three"}},
                    TWordsCase{"CyrillicLetters",
                               "\xEF\xF0\xE8\xE2\xE5\xF2 \xB8\xEB\xEA\xE0",
                               {"\xEF\xF0\xE8\xE2\xE5\xF2", "\xB8\xEB\xEA\xE0"}},
                    TWordsCase{"ZeroByteEndsWord", std::string("ab\0cd", 5), {"ab", "cd"}}),
    [](const testing::TestParamInfo<TWordsCase>& info) { return info.param.Name; });

TEST(ParsingEngine, WordRunningToEndIsDroppedWhenAskedTo) {
  TWordWalk walk;
  walk.Engine.KeepUnendedWord = false;
  EXPECT_EQ(walk.Checked("helo wrld"), TWords{"helo"});
}

TEST(ParsingEngine, PeriodsEndWordsWhenMidWordPeriodsIsOff) {
  TWordWalk walk;
  walk.Engine.MidWordPeriods = false;
  EXPECT_EQ(walk.Checked("e.g. U.S.A"), (TWords{"e", "g", "U", "S", "A"}));
}

TEST(ParsingEngine, ParserStandsBehindEachWordSoSelectBackSelectsIt) {
  TWordWalk walk;
  walk.Text = "say 'dogs' e.g. end.";
  walk.Parser.AttachTo(&walk.Text);
  walk.Engine.StartParsing(&walk.Parser, TParsingEngine::pmWholeText);
  std::string word;
  for (const char* expected : {"say", "dogs", "e.g.", "end"}) {
    walk.Engine.NextWord(word);
    ASSERT_EQ(word, expected);
    EXPECT_EQ(walk.Engine.LastWord, expected);
    walk.Parser.SelectBack(static_cast<std::int32_t>(word.size()));
    EXPECT_EQ(walk.Text.substr(walk.Parser.PosX - 1, word.size()), word);
    walk.Parser.SkipSelection(TControlParser::saIgnore);
  }
  walk.Engine.NextWord(word);
  EXPECT_EQ(word, "");
  EXPECT_EQ(walk.Engine.LastWord, "end");  // the end of the text leaves it alone
}

// A string parser whose holder has a selection, as an edit control has.
class TSelectedStringParser : public TStringParser {
 public:
  TSelectedStringParser(std::int32_t start, std::int32_t end) : Start_(start), End_(end) {}
  void SelectionXY(std::int32_t& sx, std::int32_t& sy, std::int32_t& ex, std::int32_t& ey) override {
    sx = Start_, sy = 0, ex = End_, ey = 0;
  }

 private:
  std::int32_t Start_, End_;
};

struct TModeCase {
  const char* Name;
  std::int32_t Mode;
  std::int32_t SelStart, SelEnd;  // 1-based string positions
  TWords Words;
};

class EngineModes : public testing::TestWithParam<TModeCase> {};

// "hello world again": h=1, w=7, a=13.
TEST_P(EngineModes, StartParsingWalksTheAskedPart) {
  std::string text = "hello world again";
  TSelectedStringParser parser(GetParam().SelStart, GetParam().SelEnd);
  parser.AttachTo(&text);
  TMainParsingEngine engine;
  engine.StartParsing(&parser, GetParam().Mode);
  TWords words;
  for (std::string word; engine.NextWord(word), !word.empty();) words.push_back(word);
  EXPECT_EQ(words, GetParam().Words);
}

INSTANTIATE_TEST_SUITE_P(Modes, EngineModes,
                         testing::Values(
                             // The selection starts inside "hello": its whole word comes first.
                             TModeCase{"SelectionFromInsideWord", 0, 3, 12, {"hello", "world"}},
                             // The end mark lies inside "again": the cut word is not checked.
                             TModeCase{"SelectionEndingInsideWord", 0, 8, 15, {"world"}},
                             TModeCase{"FromSelectionToEnd", 1, 9, 9, {"world", "again"}},
                             TModeCase{"WholeText", 2, 9, 9, {"hello", "world", "again"}},
                             TModeCase{"UnknownModeStaysPut", 7, 9, 9, {"hello", "world", "again"}}),
                         [](const testing::TestParamInfo<TModeCase>& info) { return info.param.Name; });

TEST(ParsingEngine, RestartAtReturnsTheWholeWordHoldingThePosition) {
  TWordWalk walk;
  walk.Text = "hello world again";
  walk.Parser.AttachTo(&walk.Text);
  walk.Engine.StartParsing(&walk.Parser, TParsingEngine::pmWholeText);
  std::string word;
  walk.Engine.RestartAt(10, 0);
  walk.Engine.NextWord(word);
  EXPECT_EQ(word, "world");
  walk.Engine.RestartAt(1, 0);
  walk.Engine.NextWord(word);
  EXPECT_EQ(word, "hello");
}

TEST(ParsingEngine, WithoutParserNothingHappens) {
  TMainParsingEngine engine;
  engine.StartParsing(nullptr, TParsingEngine::pmWholeText);
  engine.RestartAt(3, 0);
  std::string word = "stale";
  engine.NextWord(word);
  EXPECT_EQ(word, "");
}

TEST(ParsingEngine, CharacterTablesFollowTheCharSet) {
  TMainParsingEngine engine;
  EXPECT_EQ(engine.CharSet.size(), 131u);
  EXPECT_EQ(engine.CharSet.front(), TypographicApostrophe);
  for (unsigned c : std::initializer_list<unsigned>{'a', 'Z', '7', '\'', 0xC0, 0xFF, 0xB8, 0xA8, 0x92}) {
    EXPECT_TRUE(engine.StartTable[c]) << int(c);
    EXPECT_TRUE(engine.BodyTable[c]) << int(c);
  }
  EXPECT_TRUE(engine.StartTable['&']);
  EXPECT_FALSE(engine.BodyTable['&']);
  for (unsigned c : std::initializer_list<unsigned>{'.', ' ', '-', '"', 0, 0xBF})
    EXPECT_FALSE(engine.StartTable[c]) << int(c);
  for (unsigned c : std::initializer_list<unsigned>{'.', '\'', '"', 0x92})
    EXPECT_TRUE(engine.TrailTable[c]) << int(c);
  engine.SetCharSet("ab&");
  EXPECT_TRUE(engine.BodyTable['a']);
  EXPECT_FALSE(engine.StartTable['c']);
  EXPECT_FALSE(engine.BodyTable['&']);
}

TEST(ParsingEngine, WordOfOnlyTrailingCharactersDoesNotEndTheWalk) {
  TWordWalk walk;
  walk.Engine.NoStartChars = "";
  EXPECT_EQ(walk.Checked("a '' \"' b"), (TWords{"a", "b"}));
}

TEST(ParsingEngine, LookupFormTurnsTypographicApostrophes) {
  std::string word = "don\x92t\x92";
  ToLookupForm(word);
  EXPECT_EQ(word, "don't'");
}

// Handlers that answer "skipped" without moving forward would stall the walk; they count as not
// skipped, so the walk goes on and ends.
TEST(ParsingEngine, SkipWithoutMovingForwardCountsAsNotSkipped) {
  struct TCase {
    const char* Name;
    int StepsBack;  // 0: stays put
    bool Answer;
  };
  for (const TCase& c :
       {TCase{"StaysPut", 0, true}, TCase{"MovesBack", 1, true}, TCase{"MovesBackSilently", 1, false}}) {
    SCOPED_TRACE(c.Name);
    TWordWalk walk;
    int asked = 0;
    walk.Engine.OnSkipAtChar = [&](char, TControlParser& parser, bool& skipped) {
      ++asked;
      for (int i = 0; i < c.StepsBack; ++i) parser.MovePrior();
      skipped = c.Answer;
    };
    walk.Engine.OnSkipAfterWord = [&](const std::string&, TControlParser& parser, bool& skipped) {
      for (int i = 0; i < c.StepsBack; ++i) parser.MovePrior();
      skipped = c.Answer;
    };
    EXPECT_EQ(walk.Checked("ab, cd"), (TWords{"ab", "cd"}));
    EXPECT_GT(asked, 0);
  }
}

// By default the handler is asked at every character where a word could begin; narrowed, only at
// the marked ones, and the words are the same.
TEST(ParsingEngine, SkipHandlerIsAskedAtTheMarkedCharacters) {
  TWordWalk walk;
  std::string asked;
  walk.Engine.OnSkipAtChar = [&](char ch, TControlParser&, bool&) { asked += ch; };
  EXPECT_EQ(walk.Checked("ab, <c"), (TWords{"ab", "c"}));
  // The last question is asked past the end of the text, where there is no character.
  EXPECT_EQ(asked, std::string("a, <c\0", 6));
  asked.clear();
  walk.Engine.SkipAtChars.fill(false);
  walk.Engine.SkipAtChars['<'] = true;
  EXPECT_EQ(walk.Checked("ab, <c"), (TWords{"ab", "c"}));
  EXPECT_EQ(asked, "<");
}

TEST(ParsingEngine, SkipPastTheEndMarkEndsTheWalk) {
  // From "<" the rule lands on "d", beyond the end mark; "d" runs to the end of the text but lies
  // outside the selection, so it is not a word.
  std::string text = "ab <cd";
  TSelectedStringParser parser(1, 4);
  parser.AttachTo(&text);
  TMainParsingEngine engine;
  engine.OnSkipAtChar = [](char ch, TControlParser& p, bool& skipped) {
    if (ch != '<') return;
    p.MoveNext();
    p.MoveNext();
    skipped = true;
  };
  engine.StartParsing(&parser, TParsingEngine::pmSelection);
  std::string word;
  engine.NextWord(word);
  EXPECT_EQ(word, "ab");
  engine.NextWord(word);
  EXPECT_EQ(word, "");
}

TEST(ParsingEngine, SkippedWordIsDroppedAndTheWalkGoesOn) {
  TWordWalk walk;
  walk.Engine.OnSkipAfterWord = [](const std::string& word, TControlParser& parser, bool& skipped) {
    if (word != "skip") return;
    while (parser.CurrentChar() != ';' && parser.MoveNext()) {
    }
    skipped = true;
  };
  EXPECT_EQ(walk.Checked("one skip two three; four"), (TWords{"one", "four"}));
}

}  // namespace
