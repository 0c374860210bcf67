#include "apps/spelllib/lx_remote_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "tests/support/win/foreign_program.h"

namespace {

TEST(RemoteText, SelectionIndicesMapOntoTheTextAsHandedOut) {
  struct TCase {
    const char* Text;
    std::int64_t Index;
    bool BreakCountsOne;
    std::size_t Offset;
  };
  for (const TCase& c :
       {TCase{"ab\r\ncd", 3, false, 3}, TCase{"ab\r\ncd", 3, true, 4}, TCase{"ab\r\ncd", 99, true, 6},
        TCase{"ab\r\ncd", 99, false, 6}, TCase{"ab\rcd", 4, true, 4}, TCase{"ab", -5, true, 0}}) {
    EXPECT_EQ(TextOffsetOfIndex(c.Text, c.Index, c.BreakCountsOne), c.Offset) << c.Text << " @" << c.Index;
  }
}

TEST(RemoteText, NotepadSelectionIsReadAndReplaced) {
  TForeignProgram notepad = TForeignProgram::Notepad();
  HWND edit = notepad.FindControl("Edit");
  ASSERT_NE(edit, nullptr);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("first line\r\nsecond line"));
  SendMessageA(edit, EM_SETSEL, 3, 3);
  EXPECT_EQ(GetEditSelText(edit), std::string());
  SendMessageA(edit, EM_SETSEL, 6, 16);
  EXPECT_EQ(GetEditSelStart(edit), 6);
  EXPECT_EQ(GetEditSelLength(edit), 10);
  EXPECT_EQ(GetEditSelText(edit), std::string("line\r\nseco"));
  EXPECT_TRUE(ReplaceEditSel(edit, "LINE SECO"));
  EXPECT_EQ(ControlText(edit), "first LINE SECOnd line");
  EXPECT_EQ(GetEditText(edit, true), std::string("first LINE SECOnd line"));
  EXPECT_TRUE(ReplaceEditText(edit, "all new", true));
  EXPECT_EQ(ControlText(edit), "all new");
  std::array<char, 5> small{};
  EXPECT_EQ(GetEditTextBuf(edit, small), 4);
  EXPECT_STREQ(small.data(), "all ");
}

// A rich edit counts each paragraph break as one character but hands its text out with CR LF:
// taking the selection's length of that text would cut off the end of the whole text.
TEST(RemoteText, WordpadWholeTextKeepsEveryParagraph) {
  TForeignProgram wordpad(WordpadCommandLines());
  HWND rich = wordpad.FindControl("RichEdit20W");
  ASSERT_NE(rich, nullptr);
  SendMessageA(rich, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("one\r\ntwo\r\nthree"));
  const std::optional<std::string> all = GetEditText(rich, true);
  ASSERT_TRUE(all);
  EXPECT_EQ(*all, ControlText(rich));
  EXPECT_EQ(all->substr(all->size() - 5), "three");
  SendMessageA(rich, EM_SETSEL, 4, 11);  // "two", the break, "thr"
  EXPECT_EQ(GetEditSelText(rich), std::string("two\r\nthr"));
  EXPECT_TRUE(ReplaceEditText(rich, "one\r\n2\r\n3", true));
  std::string text = ControlText(rich);
  std::erase(text, '\r');
  EXPECT_EQ(text, "one\n2\n3");
}

// An edit control whose answers do not fit together, as a damaged or hostile one may give.
struct TLies {
  DWORD SelStart = 0;
  DWORD SelEnd = 0;
  LRESULT ClaimedLength = 0;
  std::string Text;
  bool FillsEveryBuffer = false;
};
TLies Lies;

LRESULT CALLBACK LyingEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case EM_GETLINECOUNT:
      return 1;
    case EM_GETSEL:
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = Lies.SelStart;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = Lies.SelEnd;
      return 0;
    case WM_GETTEXTLENGTH:
      return Lies.ClaimedLength;
    case WM_GETTEXT: {
      if (wParam == 0) return 0;
      auto* buffer = reinterpret_cast<char*>(lParam);
      const std::size_t room = wParam - 1;
      const std::size_t n = Lies.FillsEveryBuffer ? room : std::min(room, Lies.Text.size());
      for (std::size_t i = 0; i < n; ++i) buffer[i] = Lies.FillsEveryBuffer ? 'x' : Lies.Text[i];
      buffer[n] = 0;
      return static_cast<LRESULT>(n);
    }
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

TEST(RemoteText, ReadsNeverGoPastWhatTheControlCopied) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = LyingEditProc;
  windowClass.lpszClassName = "LyingEdit";
  windowClass.hInstance = GetModuleHandleA(nullptr);
  RegisterClassA(&windowClass);
  HWND liar = CreateWindowExA(0, "LyingEdit", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(liar, nullptr);
  struct TCase {
    const char* What;
    TLies Lies;
    std::optional<std::string> Expected;
  };
  const TCase cases[] = {
      {"selection past the text", {2, 5000, 10, "0123456789", false}, "23456789"},
      {"length claimed short, text longer", {0, 12, 3, "abcdefghijkl", false}, "abcdefghijkl"},
      {"text never fits", {0, 4, 4, "", true}, std::nullopt},
      {"selection beyond a short text", {50, 60, 5, "abc", false}, ""},
  };
  for (const TCase& c : cases) {
    Lies = c.Lies;
    EXPECT_EQ(GetEditSelText(liar), c.Expected) << c.What;
  }
  DestroyWindow(liar);
}

TEST(RemoteText, WindowsThatAreNoEditControlsAreLeftAlone) {
  HWND button =
      CreateWindowExA(0, "BUTTON", "OK", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(GetEditText(button, true), std::nullopt);
  EXPECT_FALSE(ReplaceEditText(button, "x", true));
  EXPECT_EQ(ControlText(button), "OK");
  DestroyWindow(button);
  EXPECT_EQ(GetEditSelText(button), std::nullopt);
  EXPECT_EQ(GetEditTextLength(button), 0);
}

}  // namespace
