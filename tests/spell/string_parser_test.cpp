#include "spell/string_parser.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct StringParser : testing::Test {
  std::string Line() {
    std::string line = "stale";
    Parser.CurrentLine(line);
    return line;
  }
  void Attach(std::string text) {
    Text = std::move(text);
    Parser.AttachTo(&Text);
  }
  std::int32_t X() {
    std::int32_t x = -7, y = -7;
    Parser.ReadXY(x, y);
    EXPECT_EQ(y, 0);
    return x;
  }

  std::string Text;
  TStringParser Parser;
};

TEST_F(StringParser, WalksCharactersAndAdvancesEvenPastTheEnd) {
  Attach("a b");
  EXPECT_EQ(Parser.CurrentChar(), 'a');
  EXPECT_TRUE(Parser.MoveNext());
  EXPECT_EQ(Parser.CurrentChar(), ' ');
  EXPECT_TRUE(Parser.MoveNext());
  EXPECT_EQ(Parser.CurrentChar(), 'b');
  EXPECT_FALSE(Parser.MoveNext());
  EXPECT_EQ(Parser.CurrentChar(), 0);
  EXPECT_EQ(X(), 4);
  EXPECT_TRUE(Parser.MovePrior());
  EXPECT_EQ(Parser.CurrentChar(), 'b');
  // Look-ahead past the end and back lands where it started.
  EXPECT_FALSE(Parser.MoveNext());
  EXPECT_FALSE(Parser.MoveNext());
  EXPECT_TRUE(Parser.MovePrior());
  EXPECT_TRUE(Parser.MovePrior());
  EXPECT_EQ(Parser.CurrentChar(), 'b');
  Parser.MoveTo(1, 0, TControlParser::mkPosition);
  EXPECT_FALSE(Parser.MovePrior());
  EXPECT_EQ(X(), 1);
}

TEST_F(StringParser, EmptyOrUnattachedTextHasNoCharacters) {
  TStringParser unattached;
  EXPECT_EQ(unattached.CurrentChar(), 0);
  EXPECT_FALSE(unattached.MoveNext());
  std::string line = "stale";
  unattached.CurrentLine(line);
  EXPECT_EQ(line, "");
  unattached.SelectBack(3);
  unattached.ReplaceSelection("x", TControlParser::raChange);
  Attach("");
  EXPECT_EQ(Parser.CurrentChar(), 0);
  EXPECT_FALSE(Parser.MoveNext());
}

TEST_F(StringParser, EndMarkStopsMoveNext) {
  Attach("abcdef");
  Parser.MoveTo(3, 0, TControlParser::mkEndMark);
  EXPECT_TRUE(Parser.MoveNext());
  EXPECT_TRUE(Parser.MoveNext());
  EXPECT_FALSE(Parser.MoveNext());
  // Past the end mark the text is still there; only the end of the text reads as 0.
  EXPECT_EQ(Parser.CurrentChar(), 'd');
  Parser.AttachTo(&Text);
  EXPECT_FALSE(Parser.HasEndMark);
}

TEST_F(StringParser, MoveToKinds) {
  Attach("abcdef");
  Parser.MoveTo(4, 9, TControlParser::mkPosition);
  EXPECT_EQ(X(), 4);
  Parser.MoveTo(-5, 0, TControlParser::mkPosition);
  EXPECT_EQ(X(), 1);
  Parser.MoveTo(3, 0, 2);
  Parser.MoveTo(3, 0, 255);
  EXPECT_EQ(X(), 1);
  EXPECT_FALSE(Parser.HasEndMark);
}

TEST_F(StringParser, ReplaceSelectionEditsTheVariableInPlace) {
  struct TCase {
    const char* Name;
    std::string Text, Replacement, Expected;
    std::int32_t WordEnd, WordLength, ExpectedX, ExpectedEndMark;
  };
  for (const TCase& c : {TCase{"SameLength", "teh cat", "the", "the cat", 4, 3, 4, 20},
                         TCase{"Longer", "a teh cat", "there", "a there cat", 6, 3, 8, 22},
                         TCase{"Shorter", "a thee cat", "the", "a the cat", 7, 4, 6, 19},
                         TCase{"AtEnd", "ok teh", "the", "ok the", 7, 3, 7, 20}}) {
    SCOPED_TRACE(c.Name);
    Attach(c.Text);
    Parser.MoveTo(20, 0, TControlParser::mkEndMark);
    Parser.MoveTo(c.WordEnd, 0, TControlParser::mkPosition);
    Parser.SelectBack(c.WordLength);
    Parser.ReplaceSelection(c.Replacement, TControlParser::raChange);
    EXPECT_EQ(Text, c.Expected);
    EXPECT_EQ(X(), c.ExpectedX);
    EXPECT_EQ(Parser.EndMarkX, c.ExpectedEndMark);
  }
}

TEST_F(StringParser, SelectBackAndSkip) {
  Attach("one two");
  Parser.MoveTo(4, 0, TControlParser::mkPosition);
  Parser.SelectBack(3);
  EXPECT_EQ(X(), 1);
  std::int32_t sx, sy, ex, ey;
  Parser.SelectionXY(sx, sy, ex, ey);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(ex, 1);  // a string has no selection of its own
  Parser.SkipSelection(TControlParser::saIgnore);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(Text, "one two");
  // A count reaching before the text selects only what is there.
  Parser.SelectBack(50);
  EXPECT_EQ(X(), 1);
  Parser.ReplaceSelection("ONE", TControlParser::raChange);
  EXPECT_EQ(Text, "ONE two");
}

TEST_F(StringParser, CurrentLineIsTheLineHoldingThePosition) {
  struct TCase {
    std::int32_t X;
    const char* Line;
  };
  Attach("> first\r\nsecond\nthird");
  for (const TCase& c : {TCase{1, "> first"}, TCase{8, "> first"}, TCase{12, "second"}, TCase{16, "second"},
                         TCase{17, "third"}, TCase{22, "third"}, TCase{23, "third"}}) {
    Parser.MoveTo(c.X, 0, TControlParser::mkPosition);
    EXPECT_EQ(Line(), c.Line) << c.X;
  }
  Attach("no breaks at all");
  Parser.MoveTo(6, 0, TControlParser::mkPosition);
  EXPECT_EQ(Line(), "no breaks at all");
}

// The string parser reads a run straight from the string; it must end where stepping with MoveNext
// one character at a time ends, with the same characters and the same answer, at the end of the
// text, at the end mark and past both.
TEST_F(StringParser, ReadRunEndsWhereSteppingEnds) {
  std::array<bool, 256> letters{};
  for (char c = 'a'; c <= 'z'; ++c) letters[static_cast<std::uint8_t>(c)] = true;
  struct TCase {
    std::string Text;
    std::int32_t Start;
    std::int32_t EndMark;  // 0: none
  };
  const TCase cases[] = {
      {"abc def", 1, 0},
      {"abc def", 3, 0},
      {"abc def", 4, 0},
      {"abc", 1, 0},
      {"abc", 3, 0},
      {"abc", 4, 0},
      {"abc", 9, 0},
      {"", 1, 0},
      {"abcdef", 1, 3},
      {"abcdef", 3, 3},
      {"abcdef", 5, 3},
      {"ab,cd", 1, 2},
      {"abcdef", 1, -4},
      {"abc def", 2, 20},
      {"a\xE9"
       "b",
       1, 0},
  };
  for (const TCase& c : cases) {
    std::string runRead = "x";
    std::string runStepped = "x";
    Attach(c.Text);
    if (c.EndMark != 0) Parser.MoveTo(c.EndMark, 0, TControlParser::mkEndMark);
    Parser.MoveTo(c.Start, 0, TControlParser::mkPosition);
    const bool answerStepped = Parser.TControlParser::ReadRun(letters, runStepped);
    const std::int32_t endStepped = X();
    Parser.MoveTo(c.Start, 0, TControlParser::mkPosition);
    EXPECT_EQ(Parser.ReadRun(letters, runRead), answerStepped) << c.Text << " from " << c.Start;
    EXPECT_EQ(runRead, runStepped) << c.Text << " from " << c.Start;
    EXPECT_EQ(X(), endStepped) << c.Text << " from " << c.Start;
  }
}

TEST_F(StringParser, HasNoScreenPlaceOrMarks) {
  Attach("x");
  TScreenRect r;
  Parser.ControlScreenRect(r);
  EXPECT_EQ(r, NoScreenRect);
  r = {};
  Parser.SelectionScreenRect(r);
  EXPECT_EQ(r, NoScreenRect);
  std::int32_t data = 0;
  Parser.UndoNotify(TControlParser::unRecorded, TControlParser::uaChange, data);
  EXPECT_EQ(data, 0);
}

}  // namespace
