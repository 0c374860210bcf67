#include "common/win/win_api_control_parser.h"

#include <cwchar>

#include "base/code_page.h"

#include "tests/spell/win/edit_control_fixture.h"
#include "tests/support/spell/word_walk.h"
#include "tests/support/win/edit_lines.h"

namespace {

using TWords = std::vector<std::string>;

TEST(ControlKind, ComesFromTheClassNameInAnyLetterCase) {
  struct TCase {
    const char* ClassName;
    std::int32_t Kind;
  };
  for (const TCase& c : {TCase{"Edit", 0}, TCase{"EDIT", 0}, TCase{"RichEdit20A", 2}, TCase{"RICHEDIT20W", 2},
                         TCase{"xRichEdit2Clone", 2}, TCase{"RichEdit", 1}, TCase{"RICHEDIT50W", 1},
                         TCase{"TSyntaxMemo", 1}, TCase{"TLMDMemo", 1}, TCase{"TMemo", 0}, TCase{"", 0}}) {
    EXPECT_EQ(ControlKindOfClass(c.ClassName), c.Kind) << c.ClassName;
  }
}

class WinParserKinds : public EditControlTest {};

TEST_F(WinParserKinds, AttachReadsTheKindOfTheRealWindow) {
  Create("EDIT", "x");
  EXPECT_EQ(Parser.ControlKind, TWinAPIControlParser::ckEdit);
  EXPECT_EQ(Parser.LineCount, 1);
  DestroyWindow(Control);
  Control =
      CreateWindowExA(0, "RichEdit20A", "", kEditStyle, 0, 0, 100, 50, Window, nullptr, nullptr, nullptr);
  ASSERT_NE(Control, nullptr);
  Parser.AttachTo(Control);
  EXPECT_EQ(Parser.ControlKind, TWinAPIControlParser::ckRichEdit2);
}

class WinParser : public EditControlTest {};

TEST_F(WinParser, LinesReadWithCrLfAndTheWalkStopsAfterTheLastLine) {
  Create("EDIT", "ab\r\ncd\r\nef");
  std::string read;
  do {
    read += Parser.CurrentChar();
  } while (Parser.MoveNext());
  EXPECT_EQ(read, "ab\r\ncd\r\nef\r\n");
  EXPECT_EQ(Parser.CurrentChar(), 0);
  std::int32_t x, y;
  Parser.ReadXY(x, y);
  EXPECT_EQ(y, 3);
  // One step back from past the end returns to the last LF.
  EXPECT_TRUE(Parser.MovePrior());
  EXPECT_EQ(Parser.CurrentChar(), '\n');
  Parser.ReadXY(x, y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 2);
  std::string line = "stale";
  Parser.CurrentLine(line);
  EXPECT_EQ(line, "ef\r\n");
}

TEST_F(WinParser, SteppingBackBeforeTheTextFindsOnlyAnEmptyLine) {
  Create("EDIT", "ab");
  EXPECT_TRUE(Parser.MovePrior());
  EXPECT_EQ(Parser.CurrentChar(), '\n');
  EXPECT_TRUE(Parser.MovePrior());
  EXPECT_EQ(Parser.CurrentChar(), '\r');
  EXPECT_FALSE(Parser.MovePrior());
  EXPECT_TRUE(Parser.MoveNext());
  EXPECT_TRUE(Parser.MoveNext());
  EXPECT_EQ(Parser.CurrentChar(), 'a');
  std::int32_t x, y;
  Parser.ReadXY(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(WinParser, EngineFindsTheWordsOfEveryLine) {
  Create("EDIT", "one two\r\n\r\nthree's end.\r\nU.S.A. and");
  EXPECT_EQ(Walk(), (TWords{"one", "two", "three's", "end", "U.S.A.", "and"}));
}

TEST_F(WinParser, SelectionModeWalksTheSelectionOnly) {
  Create("EDIT", "alpha beta gamma delta");
  SendMessageA(Control, EM_SETSEL, 8, 13);  // "ta gam"
  // "beta" is walked whole; "gamma" is cut by the selection's end and not checked.
  EXPECT_EQ(Walk(TParsingEngine::pmSelection), TWords{"beta"});
  Parser.AttachTo(Control);
  SendMessageA(Control, EM_SETSEL, 8, 8);
  EXPECT_EQ(Walk(TParsingEngine::pmFromSelection), (TWords{"beta", "gamma", "delta"}));
}

TEST_F(WinParser, ReplaceAndSkipWordsInPlace) {
  Create("EDIT", "teh cat sat\r\nsecnd line teh");
  std::vector<std::string> skipped;
  const TWords words = Walk(TParsingEngine::pmWholeText, [&](const std::string& word) {
    Parser.SelectBack(static_cast<std::int32_t>(word.size()));
    if (word == "teh") {
      Parser.ReplaceSelection("the", TControlParser::raChange);
    } else if (word == "secnd") {
      Parser.ReplaceSelection("second", TControlParser::raChangeAll);
    } else {
      Parser.SkipSelection(TControlParser::saIgnore);
      skipped.push_back(word);
    }
  });
  EXPECT_EQ(words, (TWords{"teh", "cat", "sat", "secnd", "line", "teh"}));
  EXPECT_EQ(skipped, (TWords{"cat", "sat", "line"}));
  EXPECT_EQ(Lines(), (TWords{"the cat sat", "second line the"}));
}

TEST_F(WinParser, LongerReplacementKeepsTheRestOfTheLine) {
  Create("EDIT", "ab cd\r\nef");
  const TWords words = Walk(TParsingEngine::pmWholeText, [&](const std::string& word) {
    Parser.SelectBack(static_cast<std::int32_t>(word.size()));
    if (word == "ab")
      Parser.ReplaceSelection("abcdefghijkl", TControlParser::raChange);
    else
      Parser.SkipSelection(TControlParser::saIgnore);
  });
  EXPECT_EQ(words, (TWords{"ab", "cd", "ef"}));
  EXPECT_EQ(Lines(), (TWords{"abcdefghijkl cd", "ef"}));
}

TEST_F(WinParser, ReplacementMovesAnEndMarkOnItsLineOnly) {
  struct TCase {
    const char* Name;
    std::int32_t MarkY;
    std::int32_t ExpectedMarkX;
  };
  for (const TCase& c : {TCase{"SameLine", 0, 22}, TCase{"OtherLine", 1, 20}}) {
    SCOPED_TRACE(c.Name);
    Create("EDIT", "a teh b\r\nsecond line");
    Parser.MoveTo(20, c.MarkY, TControlParser::mkEndMark);
    Parser.MoveTo(5, 0, TControlParser::mkPosition);
    Parser.SelectBack(3);
    Parser.ReplaceSelection("there", TControlParser::raChange);
    EXPECT_EQ(Parser.EndMarkX, c.ExpectedMarkX);
    EXPECT_EQ(Parser.CurrentChar(), ' ');
    EXPECT_EQ(Lines()[0], "a there b");
    DestroyWindow(Window);
    Window = nullptr;
  }
}

TEST_F(WinParser, CaretAndSelectionInParserCoordinates) {
  Create("EDIT", "first\r\nsecond line");
  SendMessageA(Control, EM_SETSEL, 9, 15);  // "cond l"
  std::int32_t cx, cy, sx, sy, ex, ey;
  Parser.CaretXY(cx, cy);
  Parser.SelectionXY(sx, sy, ex, ey);
  EXPECT_EQ(cx, 2);
  EXPECT_EQ(cy, 1);
  EXPECT_EQ(sx, 2);
  EXPECT_EQ(sy, 1);
  EXPECT_EQ(ex, 8);
  EXPECT_EQ(ey, 1);
  Parser.MoveTo(4, 1, TControlParser::mkPosition);
  Parser.SelectBack(3);
  DWORD start = 0, end = 0;
  SendMessageA(Control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 8u);
  EXPECT_EQ(end, 11u);
  std::int32_t data = 0;
  EXPECT_FALSE(Parser.UndoNotify(TControlParser::unRecorded, TControlParser::uaChange, data));
}

TEST_F(WinParser, ScrollBringsTheWordToTheMiddle) {
  std::string text;
  for (int i = 0; i < 120; ++i) text += "line " + std::to_string(i) + "\r\n";
  Create("EDIT", text, 300, 120);
  Parser.MoveTo(7, 80, TControlParser::mkPosition);
  Parser.SelectBack(2);
  Parser.ScrollToCurrent();
  const auto first = SendMessageA(Control, EM_GETFIRSTVISIBLELINE, 0, 0);
  EXPECT_GT(first, 70);
  EXPECT_LE(first, 80);
  DWORD start = 0, end = 0;
  SendMessageA(Control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(end - start, 2u);  // the word's selection is kept
}

TEST_F(WinParser, ScreenRectanglesOfControlAndWord) {
  Create("EDIT", "one two\r\nthree");
  TScreenRect control;
  Parser.ControlScreenRect(control);
  RECT client;
  GetClientRect(Control, &client);
  POINT origin{0, 0};
  ClientToScreen(Control, &origin);
  // The client area, without the border and scroll bars.
  EXPECT_EQ(control, (TScreenRect{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom}));

  Parser.MoveTo(7, 0, TControlParser::mkPosition);
  Parser.SelectBack(3);  // "two"
  TScreenRect word;
  Parser.SelectionScreenRect(word);
  const auto packed = SendMessageA(Control, EM_POSFROMCHAR, 4, 0);
  EXPECT_EQ(word.Left, origin.x + LOWORD(packed));
  EXPECT_EQ(word.Top, origin.y + HIWORD(packed));
  EXPECT_GT(word.Right, word.Left);
  EXPECT_GT(word.Bottom, word.Top);
  EXPECT_LE(word.Right, control.Right);
  // The next line's top bounds the word from below.
  const auto below = SendMessageA(Control, EM_POSFROMCHAR, 9, 0);
  EXPECT_GE(word.Bottom, origin.y + HIWORD(below));

  // "three" ends the text, where the control itself knows no position.
  Parser.MoveTo(5, 1, TControlParser::mkPosition);
  Parser.SelectBack(5);
  TScreenRect last;
  Parser.SelectionScreenRect(last);
  const auto lastE = SendMessageA(Control, EM_POSFROMCHAR, 13, 0);
  EXPECT_EQ(last.Left, origin.x + LOWORD(SendMessageA(Control, EM_POSFROMCHAR, 9, 0)));
  EXPECT_GT(last.Right, origin.x + LOWORD(lastE));
  EXPECT_LT(last.Right, origin.x + LOWORD(lastE) + 30);
}

// A word selected far down is brought to the middle of the lines the control shows, whether the
// engine only selects it or also asks for it to be scrolled to.
TEST_F(WinParser, SelectingAWordFarDownCentresItsLine) {
  std::string text;
  for (int line = 0; line < 300; ++line) text += "line " + std::to_string(line) + "\r\n";
  Create("EDIT", text);
  struct TCase {
    const char* Name;
    bool ScrollToo;
  };
  for (const TCase& c : {TCase{"select", false}, TCase{"select and scroll", true}}) {
    SendMessageA(Control, EM_SETSEL, 0, 0);
    SendMessageA(Control, EM_SCROLLCARET, 0, 0);
    Parser.MoveTo(4, 250, TControlParser::mkPosition);
    Parser.SelectBack(4);
    if (c.ScrollToo) Parser.ScrollToCurrent();
    const auto first = static_cast<int>(SendMessageA(Control, EM_GETFIRSTVISIBLELINE, 0, 0));
    EXPECT_NEAR(first, FirstLineCentring(Control, 250), 1) << c.Name;
  }
}

TEST_F(WinParser, WordScrolledOutToTheLeftHasNegativeCoordinates) {
  std::string line = "first";
  while (line.size() < 400) line += " filler";
  Create("EDIT", line, 150, 60);
  Parser.MoveTo(5, 0, TControlParser::mkPosition);
  Parser.SelectBack(5);
  SendMessageA(Control, EM_LINESCROLL, 200, 0);  // the word is now far out to the left
  TScreenRect control, word;
  Parser.ControlScreenRect(control);
  Parser.SelectionScreenRect(word);
  EXPECT_LT(word.Left, control.Left);
  EXPECT_GT(word.Left, control.Left - 32768);
  EXPECT_LT(word.Right, control.Left);
}

TEST_F(WinParser, LineLongerThanOneReadNeverYieldsAFragment) {
  std::string line;
  while (line.size() < 16800) line += "abc ";
  Create("EDIT", line + "\r\nnext line");
  std::size_t whole = 0;
  const TWords words = Walk(TParsingEngine::pmWholeText, [&](const std::string& word) {
    if (word == "abc") ++whole;
  });
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(whole + 2, words.size()) << "a cut word reached the check";
  EXPECT_EQ(whole, TWinAPIControlParser::MaxLineRead / 4);
  EXPECT_EQ(TWords(words.end() - 2, words.end()), (TWords{"next", "line"}));
}

struct TRichEditKind {
  const char* Name;
  const char* ClassName;
  std::int32_t Kind;
};

class RichEditParser : public EditControlTest, public testing::WithParamInterface<TRichEditKind> {
 protected:
  static void SetUpTestSuite() {
    EditControlTest::SetUpTestSuite();
    LoadLibraryA("riched32.dll");
  }
};

TEST_P(RichEditParser, WalksAndReplacesInARichEdit) {
  Create(GetParam().ClassName, "Teh quick\r\nbrwn fox");
  ASSERT_EQ(Parser.ControlKind, GetParam().Kind);
  const TWords words = Walk(TParsingEngine::pmWholeText, [&](const std::string& word) {
    Parser.SelectBack(static_cast<std::int32_t>(word.size()));
    if (word == "Teh")
      Parser.ReplaceSelection("The", TControlParser::raChange);
    else if (word == "brwn")
      Parser.ReplaceSelection("brown", TControlParser::raChange);
    else
      Parser.SkipSelection(TControlParser::saIgnore);
  });
  EXPECT_EQ(words, (TWords{"Teh", "quick", "brwn", "fox"}));
  EXPECT_EQ(Lines(), (TWords{"The quick", "brown fox"}));
  TScreenRect word{};
  Parser.MoveTo(4, 1, TControlParser::mkPosition);
  Parser.SelectBack(4);
  Parser.SelectionScreenRect(word);
  TScreenRect control;
  Parser.ControlScreenRect(control);
  EXPECT_GE(word.Left, control.Left);
  EXPECT_GT(word.Right, word.Left);
  EXPECT_GT(word.Top, control.Top);
  EXPECT_GT(word.Bottom, word.Top);
}

INSTANTIATE_TEST_SUITE_P(Generations, RichEditParser,
                         testing::Values(TRichEditKind{"First", "RichEdit", TWinAPIControlParser::ckRichEdit},
                                         TRichEditKind{"Second", "RichEdit20A",
                                                       TWinAPIControlParser::ckRichEdit2}),
                         [](const testing::TestParamInfo<TRichEditKind>& info) { return info.param.Name; });

// Russian words of a Unicode control reach the walk as the dictionary's code page has them
// (1251) whatever the system's, and a replacement goes back as the Cyrillic it stands for.
TEST_F(WinParser, UnicodeControlsAreReadAndWrittenInTheTextCodePage) {
  // "мир" is replaced by "миру"; "\U0001F600" lies outside any code page and reads as one "?" per
  // UTF-16 unit, keeping the columns.
  const std::wstring shown =
      L"\u041F\u0440\u0438\u0432\u0435\u0442 \u043C\u0438\u0440\r\n\U0001F600 \u0434\u0430";
  const TWords read = {"\xCF\xF0\xE8\xE2\xE5\xF2", "\xEC\xE8\xF0", "\xE4\xE0"};
  const std::wstring corrected =
      L"\u041F\u0440\u0438\u0432\u0435\u0442 \u043C\u0438\u0440\u0443\r\n\U0001F600 \u0434\u0430";
  for (const wchar_t* className : {L"EDIT", L"RichEdit20W"}) {
    SCOPED_TRACE(std::string(className, className + std::wcslen(className)));
    Create("EDIT", "");
    DestroyWindow(Control);
    Control = CreateWindowExW(0, className, shown.c_str(), kEditStyle, 10, 10, 400, 200, Window, nullptr,
                              nullptr, nullptr);
    ASSERT_TRUE(Control && IsWindowUnicode(Control));
    Parser.TextCodePage = TCodePage::cpCyrillic;
    Parser.AttachTo(Control);
    std::string line;
    Parser.MoveTo(0, 1, TControlParser::mkPosition);
    Parser.CurrentLine(line);
    EXPECT_EQ(line.substr(0, 5), "?? \xE4\xE0") << "a rich edit's last line keeps its paragraph mark";
    Parser.MoveTo(0, 0, TControlParser::mkPosition);
    const TWords words = Walk(TParsingEngine::pmWholeText, [&](const std::string& word) {
      Parser.SelectBack(static_cast<std::int32_t>(word.size()));
      if (word == read[1])
        Parser.ReplaceSelection("\xEC\xE8\xF0\xF3", TControlParser::raChange);
      else
        Parser.SkipSelection(TControlParser::saIgnore);
    });
    EXPECT_EQ(words, read);
    std::wstring text(256, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(Control, text.data(), 256)));
    EXPECT_EQ(text, corrected);
  }
}

TEST_F(WinParser, SelectionOverLinesEndsAtTheMarkThatAReplacementOnItsLineMoved) {
  // The selection runs from "one" on the first line to the end of "five" on the third.
  Create("EDIT", "teh one\r\ntwo thre\r\nfor five six");
  SendMessageA(Control, EM_SETSEL, 4, 27);
  const TWords words = Walk(TParsingEngine::pmSelection, [&](const std::string& word) {
    Parser.SelectBack(static_cast<std::int32_t>(word.size()));
    if (word == "thre")
      Parser.ReplaceSelection("three", TControlParser::raChange);
    else if (word == "for")
      Parser.ReplaceSelection("four", TControlParser::raChange);
    else
      Parser.SkipSelection(TControlParser::saIgnore);
  });
  EXPECT_EQ(words, (TWords{"one", "two", "thre", "for", "five"}));
  EXPECT_EQ(Lines(), (TWords{"teh one", "two three", "four five six"}));
}

TEST_F(WinParser, IgnoreRulesSeeTheLinesOfTheControl) {
  struct TCase {
    const char* Name;
    std::unique_ptr<TParserIgnore> (*Rule)();
    const char* Text;
    TWords Checked;
  };
  const TCase cases[] = {
      {"QuotedLine",
       []() -> std::unique_ptr<TParserIgnore> { return std::make_unique<TQuotedLineIgnore>(">"); },
       "first line\r\n> quoted words\r\nlast >line",
       {"first", "line", "last", "line"}},
      {"TagOverALineEnd",
       []() -> std::unique_ptr<TParserIgnore> { return std::make_unique<THTMLIgnore>(); },
       "<p\r\nclass=x>text</p> a < b\r\nc > d <!-- e",
       {"text", "a", "b", "c", "d", "e"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Create("EDIT", c.Text);
    TWordWalk walk;
    walk.Add(c.Rule());
    EXPECT_EQ(walk.CheckedIn(Parser), c.Checked);
    DestroyWindow(Window);
    Window = nullptr;
  }
}

TEST_F(WinParser, DestroyedControlReadsAsNoText) {
  Create("EDIT", "abc");
  DestroyWindow(Control);
  Parser.AttachTo(Control);
  EXPECT_EQ(Parser.CurrentChar(), 0);
  EXPECT_FALSE(Parser.MoveNext());
  EXPECT_EQ(Walk(), TWords{});
  TScreenRect r;
  Parser.ControlScreenRect(r);
  EXPECT_EQ(r, NoScreenRect);
}

}  // namespace
