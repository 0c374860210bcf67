#include "apps/spelllib/handle_control_parser.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/code_page.h"
#include "common/parsing_engine.h"
#include "tests/support/win/edit_lines.h"
#include "tests/support/win/foreign_program.h"

namespace {

using TWords = std::vector<std::string>;

// Remembers which lines the walk read, so a test can tell that a line was never touched.
class TLineRecordingParser : public THandleControlParser {
 public:
  std::int32_t ReadLineText(std::int32_t line) override {
    LinesRead.insert(line);
    return THandleControlParser::ReadLineText(line);
  }
  std::set<std::int32_t> LinesRead;
};

// Walks with the engine; Visit sees every word and may select and replace it.
TWords Walk(
    TControlParser& parser, std::int32_t mode,
    const std::function<void(const std::string&)>& visit = [](const std::string&) {}) {
  TMainParsingEngine engine;
  engine.StartParsing(&parser, mode);
  TWords words;
  for (std::string word; engine.NextWord(word), !word.empty() && words.size() < 1000;) {
    words.push_back(word);
    visit(word);
  }
  return words;
}

// Every "teh" becomes a longer word, the way a user's correction makes the line grow.
std::function<void(const std::string&)> CorrectTeh(TControlParser& parser) {
  return [&parser](const std::string& word) {
    if (word != "teh") return;
    parser.SelectBack(3);
    parser.ReplaceSelection("theee", TControlParser::raChange);
  };
}

TEST(ForeignControlKind, EveryLaterRichEditGenerationIsTheSecondKind) {
  struct TCase {
    const char* ClassName;
    std::int32_t Kind;
  };
  for (const TCase& c :
       {TCase{"Edit", 0}, TCase{"RichEdit20A", 2}, TCase{"RICHEDIT50W", 2}, TCase{"RichEdit60W", 2},
        TCase{"RichEdit", 1}, TCase{"RICHEDIT_CLASS10A", 1}, TCase{"TSyntaxMemo", 1}, TCase{"TMemo", 0}}) {
    EXPECT_EQ(ForeignControlKind(c.ClassName), c.Kind) << c.ClassName;
  }
}

// The classification of real windows, each in a process other than the test's.
TEST(HandleControlParser, AttachClassifiesControlsOfOtherPrograms) {
  struct TCase {
    std::vector<std::string> CommandLines;
    const char* ClassName;
    std::int32_t Kind;
  };
  const TCase cases[] = {
      {{"notepad.exe"}, "Edit", TWinAPIControlParser::ckEdit},
      {WordpadCommandLines(), "RichEdit20W", TWinAPIControlParser::ckRichEdit2},
      {HostCommandLines("RichEdit20A"), "RichEdit20A", TWinAPIControlParser::ckRichEdit2},
      {HostCommandLines("RichEdit50W"), "RichEdit50W", TWinAPIControlParser::ckRichEdit2},
  };
  for (const TCase& c : cases) {
    TForeignProgram program(c.CommandLines);
    THandleControlParser parser;
    parser.AttachTo(program.FindControl(c.ClassName));
    EXPECT_TRUE(parser.Attached()) << c.ClassName;
    EXPECT_EQ(parser.ControlKind, c.Kind) << c.ClassName;
    EXPECT_GE(parser.LineCount, 1) << c.ClassName;
    // The word's rectangle comes without any pointer crossing into the other program.
    HWND control = program.FindControl(c.ClassName);
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("word"));
    SendMessageA(control, EM_SETSEL, 0, 4);
    TScreenRect rect{};
    parser.SelectionScreenRect(rect);
    EXPECT_NE(rect, NoScreenRect) << c.ClassName;
    EXPECT_GT(rect.Right, rect.Left) << c.ClassName;
    EXPECT_GT(rect.Bottom, rect.Top) << c.ClassName;
    EXPECT_TRUE(parser.Attached()) << c.ClassName << ": measuring the line keeps the control";
    EXPECT_TRUE(IsWindow(control)) << c.ClassName;
  }
}

TEST(HandleControlParser, RefusesWhatIsNoEditControl) {
  HWND button =
      CreateWindowExA(0, "BUTTON", "OK", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  HWND closed =
      CreateWindowExA(0, "EDIT", "gone", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(closed);
  for (HWND window : {button, closed, static_cast<HWND>(nullptr)}) {
    THandleControlParser parser;
    parser.AttachTo(window);
    EXPECT_FALSE(parser.Attached());
    EXPECT_EQ(parser.CurrentChar(), 0);
    EXPECT_FALSE(parser.MoveNext());
    EXPECT_TRUE(Walk(parser, TParsingEngine::pmWholeText).empty());
  }
  DestroyWindow(button);
}

TEST(HandleControlParser, ASingleLineControlReadsAsOneLineEndingInCrLf) {
  HWND edit =
      CreateWindowExA(0, "EDIT", "one line", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr);
  THandleControlParser parser;
  parser.AttachTo(edit);
  std::string read;
  do {
    read += parser.CurrentChar();
  } while (parser.MoveNext());
  EXPECT_EQ(read, "one line\r\n");
  EXPECT_EQ(parser.CurrentChar(), 0);
  DestroyWindow(edit);
}

// The same walks over a plain edit and a rich edit, each in a program of its own.
struct TProgramCase {
  const char* Name;
  std::vector<std::string> CommandLines;
  const char* ControlClass;
};

void PrintTo(const TProgramCase& c, std::ostream* os) {
  *os << c.Name;
}

class ForeignWalk : public testing::TestWithParam<TProgramCase> {
 protected:
  void SetUp() override {
    Program = std::make_unique<TForeignProgram>(GetParam().CommandLines);
    Control = Program->FindControl(GetParam().ControlClass);
    ASSERT_NE(Control, nullptr);
  }

  void SetText(const std::string& text) {
    SendMessageA(Control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // Text read back without the line-end characters, which the two kinds of control hand out
  // differently.
  std::string Text() const {
    std::string text = ControlText(Control);
    std::erase(text, '\r');
    return text;
  }

  std::unique_ptr<TForeignProgram> Program;
  HWND Control = nullptr;
};

TEST_P(ForeignWalk, WholeTextIsWalkedAndCorrected) {
  SetText("Teh cat sat on teh mat\r\nand teh dog\r\nslept");
  THandleControlParser parser;
  parser.AttachTo(Control);
  EXPECT_EQ(Walk(parser, TParsingEngine::pmWholeText, CorrectTeh(parser)),
            (TWords{"Teh", "cat", "sat", "on", "teh", "mat", "and", "teh", "dog", "slept"}));
  EXPECT_EQ(Text(), "Teh cat sat on theee mat\nand theee dog\nslept");
}

// The selection runs from the first line into the middle of the second. Longer replacements on
// the first line and on the end line leave the walk ending where the selection ended, and the line
// after the selection is never read.
TEST_P(ForeignWalk, SelectionWalkEndsAtTheSelectionEndAfterLongerReplacements) {
  SetText("one teh\r\nand teh two three\r\nfour teh");
  const int selectionEnd = static_cast<int>(std::string("one teh\r\nand teh two").size()) -
                           (GetParam().ControlClass == std::string("Edit") ? 0 : 1);
  SendMessageA(Control, EM_SETSEL, 0, selectionEnd);
  TLineRecordingParser parser;
  parser.AttachTo(Control);
  EXPECT_EQ(Walk(parser, TParsingEngine::pmSelection, CorrectTeh(parser)),
            (TWords{"one", "teh", "and", "teh", "two"}));
  EXPECT_EQ(Text(), "one theee\nand theee two three\nfour teh");
  EXPECT_EQ(parser.LinesRead.count(2), 0u);
}

// Another program's Unicode control with Russian text, on a Western system: the walk sees the words
// in the dictionary's code page (1251) and the correction shows as Cyrillic there.
TEST_P(ForeignWalk, RussianInAUnicodeControlIsCheckedAndCorrected) {
  ASSERT_TRUE(IsWindowUnicode(Control));
  // "кот сидел" ("the cat sat"); "кот" becomes "кошка".
  SendMessageW(Control, WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(L"\u043A\u043E\u0442 \u0441\u0438\u0434\u0435\u043B"));
  THandleControlParser parser;
  parser.TextCodePage = TCodePage::cpCyrillic;
  parser.AttachTo(Control);
  const TWords words = Walk(parser, TParsingEngine::pmWholeText, [&](const std::string& word) {
    if (word != "\xEA\xEE\xF2") return;
    parser.SelectBack(3);
    parser.ReplaceSelection("\xEA\xEE\xF8\xEA\xE0", TControlParser::raChange);
  });
  EXPECT_EQ(words, (TWords{"\xEA\xEE\xF2", "\xF1\xE8\xE4\xE5\xEB"}));
  std::wstring text(64, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(Control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  std::erase(text, L'\r');
  EXPECT_EQ(text, L"\u043A\u043E\u0448\u043A\u0430 \u0441\u0438\u0434\u0435\u043B");
}

TEST_P(ForeignWalk, TargetClosedMidWalkEndsTheWalk) {
  SetText("alpha beta gamma\r\ndelta epsilon\r\nzeta eta theta");
  THandleControlParser parser;
  parser.AttachTo(Control);
  TWords words = Walk(parser, TParsingEngine::pmWholeText, [&](const std::string& word) {
    if (word == "beta") Program->End();
  });
  // The line already read may finish; nothing after it is read, and nothing is written any more.
  EXPECT_LE(words.size(), 3u);
  EXPECT_FALSE(parser.Attached());
  parser.SelectBack(2);
  parser.ReplaceSelection("x", TControlParser::raChange);
  EXPECT_FALSE(parser.MoveNext());
}

INSTANTIATE_TEST_SUITE_P(WinePrograms, ForeignWalk,
                         testing::Values(TProgramCase{"notepad", {"notepad.exe"}, "Edit"},
                                         TProgramCase{"wordpad", WordpadCommandLines(), "RichEdit20W"},
                                         TProgramCase{"richedit50", HostCommandLines("RichEdit50W"),
                                                      "RichEdit50W"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A window whose thread stopped handling messages: attaching waits only the parser's time-out.
TEST(HandleControlParser, AHungTargetIsDroppedAfterTheTimeout) {
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HWND edit = nullptr;
  std::thread owner([&] {
    edit = CreateWindowExA(0, "EDIT", "frozen", WS_POPUP | ES_MULTILINE, 0, 0, 100, 40, nullptr, nullptr,
                           nullptr, nullptr);
    SetEvent(ready);
    WaitForSingleObject(release, INFINITE);
    DestroyWindow(edit);
  });
  WaitForSingleObject(ready, INFINITE);
  THandleControlParser parser;
  parser.SetTimeout(200);
  parser.AttachTo(edit);
  EXPECT_FALSE(parser.Attached());
  EXPECT_TRUE(Walk(parser, TParsingEngine::pmWholeText).empty());
  SetEvent(release);
  owner.join();
  CloseHandle(ready);
  CloseHandle(release);
}

}  // namespace

namespace {

// A word far down is brought to the middle of the other program's control, its lines measured as
// the control shows them: with a font far taller than the system's, the middle is that of the few
// lines that fit, not that of as many lines as the system font would fit.
TEST(HandleControlParser, TheSelectedWordIsScrolledToTheMiddle) {
  struct TCase {
    const char* Name;
    std::vector<std::string> CommandLines;
  };
  const TCase cases[] = {{"notepad", {"notepad.exe"}}, {"tall font", HostCommandLines("Edit 48")}};
  for (const TCase& c : cases) {
    TForeignProgram program(c.CommandLines);
    HWND edit = program.FindControl("Edit");
    ASSERT_NE(edit, nullptr) << c.Name;
    std::string text;
    for (int line = 0; line < 300; ++line) text += "line " + std::to_string(line) + "\r\n";
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(edit, EM_SETSEL, 0, 0);
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
    THandleControlParser parser;
    parser.AttachTo(edit);
    parser.MoveTo(4, 250, TControlParser::mkPosition);
    parser.SelectBack(4);
    parser.ScrollToCurrent();
    const auto first = static_cast<int>(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    EXPECT_NEAR(first, FirstLineCentring(edit, 250), 1)
        << c.Name << ", lines " << EditLineDistance(edit) << " px";
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(ControlText(edit).substr(start, end - start), "line") << c.Name;
  }
}

}  // namespace
