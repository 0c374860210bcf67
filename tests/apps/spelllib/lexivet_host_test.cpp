// A program of our own that uses Lexivet.dll as other programs do: it loads the library, finds
// each function by its name and by its ordinal, and calls it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "apps/spelllib/lexivet.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/dialog_answers.h"
#include "tests/support/win/foreign_program.h"
#include "tests/support/win/win_test_support.h"
#include "win/clipboard.h"

namespace {

using wintest::TDialogAnswers;

struct TExport {
  const char* Name;
  WORD Ordinal;
};

constexpr TExport Exports[] = {
    {"LexivetStr", 1},           {"LexivetStrSilent", 4},
    {"DllUnregisterServer", 7},  {"DllRegisterServer", 8},
    {"DllCanUnloadNow", 9},      {"LexivetString", 12},
    {"BackupClipboard", 15},     {"RestoreClipboard", 16},
    {"GetClipboardSize", 17},    {"DllGetClassObject", 23},
    {"LexivetCtrl", 2},          {"LexivetCtrlSilent", 5},
    {"LexivetHandle", 10},       {"SpellApp", 18},
    {"SpellAppAll", 19},         {"MAGIC_BIND", 6},
    {"InstantSpellExecute", 21}, {"LexivetHandleDirect", 11},
};

// Another program's control is reached by messages only.
void SetForeignText(HWND control, const std::string& text) {
  SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
std::string ForeignText(HWND control) {
  char text[256] = {};
  SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

// The library is loaded once for the program, as a host that keeps it would.
class LexivetHostTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { Library = LoadLibraryA("Lexivet.dll"); }

  template <class TFunction>
  TFunction* ByName(const char* name) const {
    return reinterpret_cast<TFunction*>(reinterpret_cast<void*>(GetProcAddress(Library, name)));
  }
  template <class TFunction>
  TFunction* ByOrdinal(WORD ordinal) const {
    return reinterpret_cast<TFunction*>(
        reinterpret_cast<void*>(GetProcAddress(Library, MAKEINTRESOURCEA(ordinal))));
  }

  static inline HMODULE Library = nullptr;
};

// Wine's notepad is the other program: started for each test, its edit control found once its window is
// up, and ended with the test however the test ends, so a failure leaves no notepad behind.
class LexivetNotepadTest : public LexivetHostTest {
 protected:
  void SetUp() override {
    ASSERT_NE(Library, nullptr);
    Edit = Notepad.FindControl("Edit");
    ASSERT_NE(Edit, nullptr);
  }

  TForeignProgram Notepad = TForeignProgram::Notepad();
  HWND Edit = nullptr;
};

TEST_F(LexivetHostTest, EveryFunctionIsFoundByItsNameAndByItsOrdinal) {
  ASSERT_NE(Library, nullptr);
  for (const TExport& e : Exports) {
    void* byName = ByName<void>(e.Name);
    EXPECT_NE(byName, nullptr) << e.Name;
    EXPECT_EQ(ByOrdinal<void>(e.Ordinal), byName) << e.Name;
  }
}

// The library's own editor window: the call returns when the user has closed the window.
TEST_F(LexivetHostTest, TheEditorWindowCallReturnsWhenTheWindowIsClosed) {
  ASSERT_NE(Library, nullptr);
  using TExecute = decltype(InstantSpellExecute);
  for (TExecute* execute : {ByName<TExecute>("InstantSpellExecute"), ByOrdinal<TExecute>(21)}) {
    ASSERT_NE(execute, nullptr);
    HWND shown = nullptr;
    TDialogAnswers answers({{"", [&] {
                               shown = FindWindowA(nullptr, "Divudur Ezeri");
                               EXPECT_EQ(execute(), 1)
                                   << "a second window while the first is open is refused";
                               PostMessageA(shown, WM_CLOSE, 0, 0);
                             }}});
    EXPECT_EQ(execute(), 2);
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_NE(shown, nullptr);
    EXPECT_FALSE(IsWindow(shown)) << "the window is freed when the call returns";
  }
}

// Each clipboard function is called once by name and once by ordinal. A buffer of MaxLen takes
// MaxLen characters and the zero; the byte after the zero must survive.
TEST_F(LexivetHostTest, TheClipboardFunctionsKeepToTheBufferTheyAreGiven) {
  ASSERT_NE(Library, nullptr);
  struct TCase {
    std::string Clipboard;  // text put there first; empty puts none
    std::int32_t MaxLen;
    std::int32_t Result;
    std::string Output;  // what the buffer holds up to its zero; unused when refused
    std::int32_t Size;   // GetClipboardSize
  };
  const TCase cases[] = {
      {"hello", 5, 0, "hello", 6},                           // exactly the text's length
      {"hello", 4, 0, "hell", 6},                            // one short: cut before the zero
      {"hello", 6, 0, "hello", 6},                           // what GetClipboardSize answers
      {"hello", 0, 0, "", 6},      {"hello", -4, 1, "", 6},  // too small; refused
      {"", 8, 0, "", 1},
  };
  using TBackup = decltype(BackupClipboard);
  using TRestore = decltype(RestoreClipboard);
  using TSize = decltype(GetClipboardSize);
  for (bool byOrdinal : {false, true}) {
    TBackup* backup = byOrdinal ? ByOrdinal<TBackup>(15) : ByName<TBackup>("BackupClipboard");
    TRestore* restore = byOrdinal ? ByOrdinal<TRestore>(16) : ByName<TRestore>("RestoreClipboard");
    TSize* size = byOrdinal ? ByOrdinal<TSize>(17) : ByName<TSize>("GetClipboardSize");
    for (const TCase& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << (byOrdinal ? "ordinal " : "name ") << c.Clipboard << " " << c.MaxLen);
      if (c.Clipboard.empty()) {
        Clipboard().Clear();
      } else {
        EXPECT_EQ(restore(c.Clipboard.c_str()), 0);
      }
      EXPECT_EQ(size(), c.Size);
      std::vector<char> buffer(16, '#');
      EXPECT_EQ(backup(buffer.data(), c.MaxLen), c.Result);
      if (c.Result == 0) {
        EXPECT_EQ(std::string(buffer.data()), c.Output);
        EXPECT_EQ(buffer[c.Output.size() + 1], '#');
      } else {
        EXPECT_EQ(buffer[0], '#');
      }
    }
    EXPECT_EQ(backup(nullptr, 10), 1);
    EXPECT_EQ(restore(nullptr), 1);
    EXPECT_EQ(restore(""), 0);
    EXPECT_EQ(size(), 1);
  }
}

// Strings checked through the real spelling dialog with the American dictionary beside the host.
TEST_F(LexivetHostTest, AStringIsCheckedThroughTheDialogAndComesBackAsPlainText) {
  ASSERT_NE(Library, nullptr);
  using TString = decltype(LexivetString);
  using TStr = decltype(LexivetStr);
  using TStrSilent = decltype(LexivetStrSilent);
  auto* string = ByName<TString>("LexivetString");
  auto* str = ByOrdinal<TStr>(1);
  auto* strSilent = ByOrdinal<TStrSilent>(4);
  ASSERT_TRUE(string && str && strSilent);
  constexpr std::int32_t Capacity = 64;
  struct TCase {
    const char* Name;
    std::function<std::int32_t(char* output, std::int32_t maxLen)> Call;
    std::vector<TDialogAnswers::TStep> Answers;
    std::int32_t MaxLen;
    std::int32_t Result;
    std::string Output;
  };
  const std::string twoMistakes = "I recieve it becuase it works.";
  const TCase cases[] = {
      {"two words changed, silent",
       [&](char* o, std::int32_t n) { return strSilent(twoMistakes.c_str(), o, n, 1); },
       {{"C&hange", {}}, {"C&hange", {}}},
       Capacity,
       2,
       "I receive it because it works."},
      {"the end message answered",
       [&](char* o, std::int32_t n) { return str(twoMistakes.c_str(), o, n); },
       {{"C&hange", {}}, {"C&hange", {}}, {"OK", {}}},
       Capacity,
       2,
       "I receive it because it works."},
      {"cancelled: the text comes back as it was",
       [&](char* o, std::int32_t n) { return string("sil=1", twoMistakes.c_str(), o, n); },
       {{"Cancel", {}}},
       Capacity,
       3,
       twoMistakes},
      {"exactly the checked text's length",
       [&](char* o, std::int32_t n) { return string("sil=1", twoMistakes.c_str(), o, n); },
       {{"C&hange", {}}, {"C&hange", {}}},
       30,
       2,
       "I receive it because it works."},
      {"one short of it",
       [&](char* o, std::int32_t n) { return string("sil=1", twoMistakes.c_str(), o, n); },
       {{"C&hange", {}}, {"C&hange", {}}},
       29,
       2,
       "I receive it because it works"},
      {"cut to the buffer",
       [&](char* o, std::int32_t n) { return string("sil=1", twoMistakes.c_str(), o, n); },
       {{"C&hange", {}}, {"C&hange", {}}},
       5,
       2,
       "I rec"},
      {"no room but the zero: checked all the same",
       [&](char* o, std::int32_t n) { return str(twoMistakes.c_str(), o, n); },
       {{"C&hange", {}}, {"C&hange", {}}, {"OK", {}}},
       0,
       2,
       ""},
      {"RTF is read as RTF",
       [&](char* o, std::int32_t n) {
         return string("sil=1", "{\\rtf1 I recieve {\\b bold}.\\par Next}", o, n);
       },
       {{"C&hange", {}}},
       Capacity,
       2,
       "I receive bold.\r\nNext"},
      {"bare CR and LF become CR LF",
       [&](char* o, std::int32_t n) { return string("sil=1", "one\rtwo\r\nthree", o, n); },
       {},
       Capacity,
       2,
       "one\r\ntwo\r\nthree"},
      {"a call from inside the dialog is refused",
       [&](char* o, std::int32_t n) { return string("sil=1", twoMistakes.c_str(), o, n); },
       {{"",
         [&] {
           char inner[16] = {};
           EXPECT_EQ(str("word", inner, sizeof inner), 1);
         }},
        {"Cancel", {}}},
       Capacity,
       3,
       twoMistakes},
      {"no buffer",
       [&](char*, std::int32_t n) { return string("", "text", nullptr, n); },
       {},
       Capacity,
       1,
       ""},
      {"a negative MaxLen is refused",
       [&](char* o, std::int32_t n) { return strSilent("text", o, n, 1); },
       {},
       -1,
       1,
       ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<char> output(Capacity + 2, '#');
    TDialogAnswers answers(c.Answers);
    EXPECT_EQ(c.Call(output.data(), c.MaxLen), c.Result);
    EXPECT_EQ(answers.Left(), 0u);
    if (c.Result != 1) {
      EXPECT_EQ(std::string(output.data()), c.Output);
      EXPECT_EQ(output[c.Output.size() + 1], '#');
    } else {
      EXPECT_EQ(output[0], '#');
    }
  }
}

// Wine's notepad is the other program: its edit control is checked by its window handle.
TEST_F(LexivetNotepadTest, NotepadsTextIsCheckedByItsWindowHandle) {
  using THandle = decltype(LexivetHandle);
  using TCtrlSilent = decltype(LexivetCtrlSilent);
  auto* handle = ByName<THandle>("LexivetHandle");
  auto* ctrlSilent = ByOrdinal<TCtrlSilent>(5);
  ASSERT_TRUE(handle && ctrlSilent);
  const std::string mistakes = "I recieve it\r\nbecuase it works.";
  const std::string corrected = "I receive it\r\nbecause it works.";
  // Looks like RTF, but a control's text is taken as its characters.
  const std::string rtfLike = "{\\rtf1 I recieve it}";
  struct TCase {
    const char* Name;
    std::string Text;
    int SelStart, SelEnd;
    std::function<std::int32_t()> Call;
    std::vector<TDialogAnswers::TStep> Answers;
    std::int32_t Result;
    std::string After;
  };
  const TCase cases[] = {
      {"through the window",
       mistakes,
       0,
       0,
       [&] { return ctrlSilent(Edit, 1); },
       {{"C&hange", {}}, {"C&hange", {}}},
       2,
       corrected},
      {"cancelled: the control stays as it was",
       mistakes,
       0,
       0,
       [&] { return handle("sil=1", Edit, 0); },
       {{"C&hange", {}}, {"Cancel", {}}},
       3,
       mistakes},
      {"nothing selected with only the selection: no window",
       mistakes,
       3,
       3,
       [&] { return handle("", Edit, 1); },
       {},
       3,
       mistakes},
      {"only the selection",
       mistakes,
       14,
       21,
       [&] { return handle("sil=1", Edit, 1); },
       {{"C&hange", {}}},
       2,
       "I recieve it\r\nbecause it works."},
      {"plain text, never RTF",
       rtfLike,
       0,
       0,
       [&] { return handle("sil=1", Edit, 0); },
       {{"C&hange", {}}},
       2,
       "{\\rtf1 I receive it}"},
      {"not an Edit control",
       mistakes,
       0,
       0,
       [&] { return handle("", GetDesktopWindow(), 0); },
       {},
       1,
       mistakes},
      {"no window at all", mistakes, 0, 0, [&] { return handle("", nullptr, 0); }, {}, 1, mistakes},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetForeignText(Edit, c.Text);
    SendMessageA(Edit, EM_SETSEL, c.SelStart, c.SelEnd);
    TDialogAnswers answers(c.Answers);
    EXPECT_EQ(c.Call(), c.Result);
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_EQ(ForeignText(Edit), c.After);
  }
}

// Notepad's edit control checked in place: the dialog's corrections go straight into the control.
TEST_F(LexivetNotepadTest, NotepadsTextIsCheckedInPlaceByItsWindowHandle) {
  // A walk that ends early leaves answers waiting; the watchdog ends the wait as a failure.
  const wintest::TWatchdog watchdog;
  using THandleDirect = decltype(LexivetHandleDirect);
  auto* byName = ByName<THandleDirect>("LexivetHandleDirect");
  auto* byOrdinal = ByOrdinal<THandleDirect>(11);
  ASSERT_TRUE(byName && byOrdinal);
  const std::string mistakes = "I recieve it\r\nbecuase it works.";
  struct TCase {
    const char* Name;
    THandleDirect* Call;
    HWND Window;
    int SelStart, SelEnd;
    std::int32_t CheckSelectedOnly;
    std::vector<TDialogAnswers::TStep> Answers;
    std::int32_t Result;
    std::string After;
  };
  const TCase cases[] = {
      {"the whole text",
       byName,
       Edit,
       0,
       0,
       0,
       {{"C&hange", {}}, {"C&hange", {}}, {"OK", {}}},
       2,
       "I receive it\r\nbecause it works."},
      {"cancelled after one change",
       byOrdinal,
       Edit,
       0,
       0,
       0,
       {{"C&hange", {}}, {"Cancel", {}}},
       3,
       "I receive it\r\nbecuase it works."},
      {"only the selection",
       byName,
       Edit,
       14,
       21,
       1,
       {{"C&hange", {}}, {"OK", {}}},
       2,
       "I recieve it\r\nbecause it works."},
      {"nothing selected with only the selection: no dialog", byName, Edit, 3, 3, 1, {}, 3, mistakes},
      {"not an Edit control", byName, GetDesktopWindow(), 0, 0, 0, {}, 1, mistakes},
      {"no window at all", byName, nullptr, 0, 0, 0, {}, 1, mistakes},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetForeignText(Edit, mistakes);
    SendMessageA(Edit, EM_SETSEL, c.SelStart, c.SelEnd);
    TDialogAnswers answers(c.Answers);
    EXPECT_EQ(c.Call("", c.Window, c.CheckSelectedOnly), c.Result);
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_EQ(ForeignText(Edit), c.After);
  }
}

// Notepad keeps its text as Unicode. Text the American dictionary's code page holds is checked and
// written back with every letter it had; text with letters that code page lacks is refused and left
// exactly as it was, never written back with "?" in their place.
TEST_F(LexivetNotepadTest, UnicodeTextIsKeptOrRefusedNeverTurnedIntoQuestionMarks) {
  const wintest::TWatchdog watchdog;
  auto* handle = ByName<decltype(LexivetHandle)>("LexivetHandle");
  ASSERT_NE(handle, nullptr);
  struct TCase {
    const wchar_t* Text;
    std::vector<TDialogAnswers::TStep> Answers;
    std::int32_t Result;
    const wchar_t* After;
  };
  const TCase cases[] = {
      {L"\u00ABrecieve\u00BB \u00B1\u00BD", {{"C&hange", {}}}, 2, L"\u00ABreceive\u00BB \u00B1\u00BD"},
      {L"\u041F\u0438\u0432\u0442 wrld \u0440", {}, 1, L"\u041F\u0438\u0432\u0442 wrld \u0440"},
      {L"recieve \u20AC5 \u0100", {}, 1, L"recieve \u20AC5 \u0100"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Result);
    SendMessageW(Edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.Text));
    TDialogAnswers answers(c.Answers);
    EXPECT_EQ(handle("sil=1", Edit, 0), c.Result);
    EXPECT_EQ(answers.Left(), 0u);
    wchar_t text[256] = {};
    SendMessageW(Edit, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), c.After);
  }
}

// Notepad's word wrap as it keeps it between its runs, set for the programs started while this
// lives and put back afterwards.
class TNotepadWordWrap {
 public:
  explicit TNotepadWordWrap(bool wrap) {
    RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Notepad", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &Key_, nullptr);
    DWORD size = sizeof Saved_;
    Had_ = RegQueryValueExA(Key_, "fWrap", nullptr, nullptr, reinterpret_cast<BYTE*>(&Saved_), &size) ==
           ERROR_SUCCESS;
    const DWORD value = wrap ? 1 : 0;
    RegSetValueExA(Key_, "fWrap", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  }
  ~TNotepadWordWrap() {
    if (Had_)
      RegSetValueExA(Key_, "fWrap", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Saved_), sizeof Saved_);
    else
      RegDeleteValueA(Key_, "fWrap");
    RegCloseKey(Key_);
  }
  TNotepadWordWrap(const TNotepadWordWrap&) = delete;
  TNotepadWordWrap& operator=(const TNotepadWordWrap&) = delete;

 private:
  HKEY Key_ = nullptr;
  DWORD Saved_ = 0;
  bool Had_ = false;
};

// Correct words with misspelt ones planted among them, and the same text with each corrected: a
// text of about the given length, the planted words spread evenly over it.
struct TPlantedText {
  std::string Text;
  std::string Corrected;
  std::size_t Planted = 0;
};
TPlantedText PlantMisspellings(std::size_t length, std::size_t planted) {
  const std::string filler = "the cat sat on the mat ";
  // Corrections of the word's length and one longer, which moves the rest of the text.
  const std::pair<const char*, const char*> mistakes[] = {
      {"recieve", "receive"}, {"becuase", "because"}, {"wrld", "world"}};
  TPlantedText t;
  const std::size_t every = length / planted;
  while (t.Text.size() < length) {
    if (t.Text.size() >= (t.Planted + 1) * every - every / 2 && t.Planted < planted) {
      const auto& [wrong, right] = mistakes[t.Planted++ % std::size(mistakes)];
      t.Text += std::string(wrong) + " ";
      t.Corrected += std::string(right) + " ";
    } else {
      t.Text += filler;
      t.Corrected += filler;
    }
  }
  t.Text += "end";
  t.Corrected += "end";
  return t;
}

// The spelling dialog of this thread (not the message box, which has the same caption), made the
// active window as the system sometimes makes it while the end message is up.
void ActivateSpellingDialog() {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) {
        char caption[32] = {};
        char className[32] = {};
        GetWindowTextA(window, caption, sizeof caption);
        GetClassNameA(window, className, sizeof className);
        if (std::string(caption) != "Spelling" || std::string(className) == "#32770") return TRUE;
        SetActiveWindow(window);
        return FALSE;
      },
      0);
}

// Checked in place, another program's text is walked to its end however its lines fall: a
// paragraph that notepad wraps over many lines, one line far longer than one read of it, and a
// wrapped paragraph in the ANSI and the Unicode edit control of a second program. Each planted word
// is offered once, its correction lands exactly on it, and the check ends with one end message, also
// when the spelling dialog becomes active while that message is up.
TEST_F(LexivetHostTest, EveryWordOfWrappedAndLongLinesIsCheckedInPlace) {
  const wintest::TWatchdog watchdog(240000);
  auto* direct = ByName<decltype(LexivetHandleDirect)>("LexivetHandleDirect");
  ASSERT_NE(direct, nullptr);
  struct TCase {
    const char* Name;
    std::vector<std::string> Program;
    bool WordWrap;
    TPlantedText Text;
  };
  const TCase cases[] = {
      {"a wrapped paragraph", {"notepad.exe"}, true, PlantMisspellings(3000, 12)},
      {"one long line", {"notepad.exe"}, false, PlantMisspellings(24000, 12)},
      {"an ANSI edit control", HostCommandLines("Edit"), true, PlantMisspellings(3000, 12)},
      {"a Unicode edit control", HostCommandLines("Edit 0 wide"), true, PlantMisspellings(3000, 12)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TNotepadWordWrap wrap(c.WordWrap);
    TForeignProgram program(c.Program);
    HWND edit = program.FindControl("Edit");
    ASSERT_NE(edit, nullptr);
    SetForeignText(edit, c.Text.Text);
    SendMessageA(edit, EM_SETSEL, 0, 0);
    const LRESULT lines = SendMessageA(edit, EM_GETLINECOUNT, 0, 0);
    EXPECT_EQ(lines > 10, c.WordWrap) << lines << " lines";
    std::vector<TDialogAnswers::TStep> answers(c.Text.Planted, {"C&hange", {}});
    answers.push_back({"", ActivateSpellingDialog});
    answers.push_back({"OK", {}});
    TDialogAnswers answering(answers);
    EXPECT_EQ(direct("", edit, 0), 2);
    EXPECT_EQ(answering.Left(), 0u);
    EXPECT_EQ(ControlText(edit), c.Text.Corrected);
  }
}

// Cyrillic that the dictionary's code page lacks stays as it is while the English words around it
// are corrected, and the check ends with its one end message every time, also when the spelling
// dialog becomes active while that message is up: run after run, with a fresh notepad each time.
TEST_F(LexivetHostTest, ACheckAmongCyrillicWordsEndsOnceEveryTime) {
  const wintest::TWatchdog watchdog(240000);
  auto* direct = ByName<decltype(LexivetHandleDirect)>("LexivetHandleDirect");
  ASSERT_NE(direct, nullptr);
  constexpr int kRuns = 8;
  const TNotepadWordWrap wrap(true);
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run);
    TForeignProgram notepad = TForeignProgram::Notepad();
    HWND edit = notepad.FindControl("Edit");
    ASSERT_NE(edit, nullptr);
    SendMessageW(edit, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"\u041F\u0438\u0432\u0442 wrld \u0440\r\nThe secnd line."));
    TDialogAnswers answering({{"C&hange", {}}, {"C&hange", {}}, {"", ActivateSpellingDialog}, {"OK", {}}});
    EXPECT_EQ(direct("", edit, 0), 2);
    EXPECT_EQ(answering.Left(), 0u);
    wchar_t text[256] = {};
    SendMessageW(edit, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), L"\u041F\u0438\u0432\u0442 world \u0440\r\nThe scend line.");
  }
}

// The application in front is notepad; its selection goes out and back by the clipboard, which
// holds a picture of the user's before and after.
TEST_F(LexivetNotepadTest, TheSelectionOfTheApplicationInFrontIsCheckedAndTheClipboardKept) {
  using TApp = decltype(SpellApp);
  auto* app = ByName<TApp>("SpellApp");
  auto* appAll = ByOrdinal<TApp>(19);
  ASSERT_TRUE(app && appAll);
  const std::string mistakes = "I recieve it becuase it works.";
  struct TCase {
    const char* Name;
    TApp* Call;
    int SelStart, SelEnd;
    std::vector<TDialogAnswers::TStep> Answers;
    std::int32_t Result;
    std::string After;
  };
  const TCase cases[] = {
      {"the selection", app, 2, 9, {{"C&hange", {}}}, 1, "I receive it becuase it works."},
      {"nothing selected: nothing copied, nothing pasted", app, 4, 4, {}, -1, mistakes},
      {"cancelled", app, 2, 9, {{"Cancel", {}}}, 0, mistakes},
      {"the whole text",
       appAll,
       5,
       5,
       {{"C&hange", {}}, {"C&hange", {}}},
       1,
       "I receive it because it works."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetForeignText(Edit, mistakes);
    SendMessageA(Edit, EM_SETSEL, c.SelStart, c.SelEnd);
    SetForegroundWindow(GetAncestor(Edit, GA_ROOT));
    wintest::Pump();
    Clipboard().Open();
    Clipboard().Clear();
    Clipboard().SetAsText("copied earlier");
    Clipboard().SetAsHandle(CF_BITMAP, CreateBitmap(4, 4, 1, 1, nullptr));
    Clipboard().Close();
    TDialogAnswers answers(c.Answers);
    EXPECT_EQ(c.Call("sil=1"), c.Result);
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_EQ(ForeignText(Edit), c.After);
    EXPECT_EQ(Clipboard().AsText(), "copied earlier");
    EXPECT_TRUE(Clipboard().HasFormat(CF_BITMAP));
    DWORD start = 0, end = 0;
    SendMessageA(Edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, static_cast<DWORD>(c.SelStart));
    EXPECT_EQ(end, static_cast<DWORD>(c.SelEnd));
  }
}

// What a rich-edit control of another program holds, taken by its own copy.
std::string CopiedRichText(HWND rich) {
  SendMessageA(rich, EM_SETSEL, 0, -1);
  SendMessageA(rich, WM_COPY, 0, 0);
  std::string rtf = Clipboard().AsBytes(TClipboard::RegisterFormat("Rich Text Format"));
  rtf.resize(std::min(rtf.find('\0'), rtf.size()));
  return rtf;
}

// The words of a rich text that stand in runs of the given character style ("\\b", "\\i").
std::string StyledWords(const std::string& rtf, const std::string& style) {
  std::string words;
  for (std::size_t at = rtf.find(style + " "); at != std::string::npos; at = rtf.find(style + " ", at)) {
    at += style.size() + 1;
    const std::size_t end = rtf.find_first_of("\\}", at);
    words += rtf.substr(at, end - at) + "|";
  }
  return words;
}

// Wordpad's selection goes out and back as rich text: the corrected words keep their bold and
// italics, and the text gains no paragraph, whether the selection reaches the end of the text (whose
// rich text wordpad ends with a paragraph mark) or not.
TEST_F(LexivetHostTest, AWordpadSelectionKeepsItsCharacterStyles) {
  const wintest::TWatchdog watchdog;
  auto* app = ByName<decltype(SpellApp)>("SpellApp");
  ASSERT_NE(app, nullptr);
  TForeignProgram wordpad(WordpadCommandLines());
  HWND rich = wordpad.FindControl("RichEdit20W");
  ASSERT_NE(rich, nullptr);
  struct TCase {
    const char* Name;
    LPARAM SelStart;
    LPARAM SelEnd;
  };
  for (const TCase& c : {TCase{"the whole text", 0, -1}, TCase{"words in the middle", 2, 20}}) {
    SCOPED_TRACE(c.Name);
    const std::string styled = "{\\rtf1 I {\\b recieve} it {\\i becuase} it works.}";
    Clipboard().SetAsBytes(TClipboard::RegisterFormat("Rich Text Format"), styled + '\0');
    SendMessageA(rich, EM_SETSEL, 0, -1);
    SendMessageA(rich, WM_PASTE, 0, 0);
    ASSERT_EQ(ForeignText(rich), "I recieve it becuase it works.");
    SendMessageA(rich, EM_SETSEL, static_cast<WPARAM>(c.SelStart), c.SelEnd);
    SetForegroundWindow(GetAncestor(rich, GA_ROOT));
    wintest::Pump();
    TDialogAnswers answers({{"C&hange", {}}, {"C&hange", {}}});
    EXPECT_EQ(app("sil=1"), 1);
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_EQ(ForeignText(rich), "I receive it because it works.");
    const std::string rtf = CopiedRichText(rich);
    EXPECT_EQ(StyledWords(rtf, "\\b"), "receive|") << rtf;
    EXPECT_EQ(StyledWords(rtf, "\\i"), "because|") << rtf;
  }
}

// The clipboard's rich text is checked as rich text and goes back as such, its styles kept, with
// no line break added to the plain text beside it.
TEST_F(LexivetHostTest, TheClipboardsRichTextKeepsItsStyles) {
  ASSERT_NE(Library, nullptr);
  auto* spellClipboard = ByOrdinal<decltype(SpellClipboard)>(20);
  ASSERT_NE(spellClipboard, nullptr);
  // As a rich edit writes a selection that reaches the end of its text.
  const std::string styled = "{\\rtf1 I {\\b recieve} it.\\par\r\n}";
  Clipboard().Open();
  Clipboard().Clear();
  Clipboard().SetAsBytes(TClipboard::RegisterFormat("Rich Text Format"), styled + '\0');
  Clipboard().SetAsText("I recieve it.");
  Clipboard().Close();
  TDialogAnswers answers(std::vector<TDialogAnswers::TStep>{{"C&hange", {}}});
  EXPECT_EQ(spellClipboard("sil=1"), 2);
  EXPECT_EQ(answers.Left(), 0u);
  EXPECT_EQ(Clipboard().AsText(), "I receive it.");
  std::string rtf = Clipboard().AsBytes(TClipboard::RegisterFormat("Rich Text Format"));
  rtf.resize(std::min(rtf.find('\0'), rtf.size()));
  EXPECT_EQ(StyledWords(rtf, "\\b"), "receive|") << rtf;
}

// A focused control that copies and pastes by the clipboard messages is checked, whatever its
// class is called and whatever it is built on.
TEST_F(LexivetHostTest, AControlThatCopiesAndPastesIsCheckedWhateverItsClass) {
  const wintest::TWatchdog watchdog;
  auto* app = ByName<decltype(SpellApp)>("SpellApp");
  ASSERT_NE(app, nullptr);
  TForeignProgram host(HostCommandLines("NotesPad"));
  HWND pad = host.FindControl("NotesPad");
  ASSERT_NE(pad, nullptr);
  SetForeignText(pad, "I recieve it.");
  SetForegroundWindow(GetAncestor(pad, GA_ROOT));
  wintest::Pump();
  TDialogAnswers answers(std::vector<TDialogAnswers::TStep>{{"C&hange", {}}});
  EXPECT_EQ(app("sil=1"), 1);
  EXPECT_EQ(answers.Left(), 0u);
  EXPECT_EQ(ForeignText(pad), "I receive it.");
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_F(LexivetHostTest, AFileIsCheckedAndWrittenBackOnlyWhenTheCheckChangedIt) {
  ASSERT_NE(Library, nullptr);
  using TFile = decltype(LexivetFile);
  auto* file = ByOrdinal<TFile>(13);
  ASSERT_NE(file, nullptr);
  const TTempFolder folder;
  struct TCase {
    const char* Name;
    std::string Content;  // empty: no file
    std::vector<TDialogAnswers::TStep> Answers;
    std::int32_t Result;
    std::string After;
  };
  const std::string rtf = "{\\rtf1\\ansi I recieve {\\b bold}.\\par}";
  const std::string rtfWithoutMistakes = "{\\rtf1\\ansi I receive {\\b bold}.\\par}";
  const TCase cases[] = {
      {"plain text",
       "I recieve it.\r\nbecuase",
       {{"C&hange", {}}, {"C&hange", {}}},
       2,
       "I receive it.\r\nbecause"},
      {"RTF corrected becomes plain text", rtf, {{"C&hange", {}}}, 2, "I receive bold.\r\n"},
      {"RTF without mistakes stays RTF", rtfWithoutMistakes, {}, 2, rtfWithoutMistakes},
      {"cancelled", rtf, {{"Cancel", {}}}, 3, rtf},
      {"no such file", "", {}, 1, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = folder.File("letter.txt");
    std::filesystem::remove(path);
    if (!c.Content.empty()) std::ofstream(path, std::ios::binary) << c.Content;
    TDialogAnswers answers(c.Answers);
    EXPECT_EQ(file("sil=1", path.c_str()), c.Result);
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_EQ(FileText(path), c.After);
  }
  EXPECT_EQ(file("", nullptr), 1);
}

TEST_F(LexivetHostTest, TheClipboardsTextIsCheckedAndACancelLeavesItAsItWas) {
  ASSERT_NE(Library, nullptr);
  using TSpellClipboard = decltype(SpellClipboard);
  using TLexivetClipboard = decltype(LexivetClipboard);
  auto* spellClipboard = ByOrdinal<TSpellClipboard>(20);
  auto* lexivetClipboard = ByName<TLexivetClipboard>("LexivetClipboard");
  ASSERT_TRUE(spellClipboard && lexivetClipboard);
  struct TCase {
    const char* Name;
    std::function<std::int32_t()> Call;
    std::vector<TDialogAnswers::TStep> Answers;
    std::int32_t Result;
    std::string After;
    bool PictureKept;
  };
  const TCase cases[] = {
      {"checked", [&] { return spellClipboard("sil=1"); }, {{"C&hange", {}}}, 2, "I receive it", false},
      {"cancelled", [&] { return spellClipboard("sil=1"); }, {{"Cancel", {}}}, 3, "I recieve it", true},
      {"the caller's text while it runs, cancelled",
       [&] { return lexivetClipboard("sil=1", "their text"); },
       {{"Cancel", {}}},
       3,
       "their text",
       false},
      {"the caller's text while it runs, checked",
       [&] { return lexivetClipboard("sil=1", "their text"); },
       {{"C&hange", {}}},
       2,
       "I receive it",
       false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Clipboard().Open();
    Clipboard().Clear();
    Clipboard().SetAsText("I recieve it");
    Clipboard().SetAsHandle(CF_BITMAP, CreateBitmap(4, 4, 1, 1, nullptr));
    Clipboard().Close();
    TDialogAnswers answers(c.Answers);
    EXPECT_EQ(c.Call(), c.Result);
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_EQ(Clipboard().AsText(), c.After);
    EXPECT_EQ(Clipboard().HasFormat(CF_BITMAP), c.PictureKept);
  }
}

TEST_F(LexivetHostTest, TheSetupDialogsShowAndAnswerWhenClosed) {
  ASSERT_NE(Library, nullptr);
  using TSetup = decltype(LexivetSetup);
  auto* setup = ByOrdinal<TSetup>(3);
  auto* dictionaries = ByOrdinal<TSetup>(22);
  ASSERT_TRUE(setup && dictionaries);
  {
    TDialogAnswers answers(std::vector<TDialogAnswers::TStep>{{"&OK", {}}});
    EXPECT_EQ(setup(), 0);
    EXPECT_EQ(answers.Left(), 0u);
  }
  {
    TDialogAnswers answers(std::vector<TDialogAnswers::TStep>{{"&OK", {}}});
    EXPECT_EQ(dictionaries(), 0);
    EXPECT_EQ(answers.Left(), 0u);
  }
}

// The setup dialogs edit the configuration of the host's ini file: one that keeps the configuration in
// a file of its own has the options dialog save it there.
TEST_F(LexivetHostTest, TheSetupDialogsFollowTheHostsIniFile) {
  ASSERT_NE(Library, nullptr);
  using TString = decltype(LexivetString);
  using TSetup = decltype(LexivetSetup);
  auto* string = ByName<TString>("LexivetString");
  auto* setup = ByOrdinal<TSetup>(3);
  ASSERT_TRUE(string && setup);
  const TTempFolder folder;
  const std::string ini = folder.File("lexivet.ini");
  const std::string configFile = folder.File("host.cfg");
  std::ofstream(ini) << "[Advanced]\nLoad Spell Check Config From File=1\nSpell Check Config File="
                     << configFile << "\n";
  char output[16] = {};
  // A call names the ini file; it stays the library's until another option string names another.
  EXPECT_EQ(string(("sil=1;inifile=" + ini).c_str(), "the cat", output, sizeof output - 1), 2);
  std::filesystem::remove(configFile);
  TDialogAnswers answers(std::vector<TDialogAnswers::TStep>{{"&OK", {}}});
  EXPECT_EQ(setup(), 0);
  EXPECT_EQ(answers.Left(), 0u);
  EXPECT_TRUE(std::filesystem::exists(configFile)) << "the configuration was not saved to the host's file";
  // The next call without an ini file goes back to the one beside the host.
  EXPECT_EQ(string("sil=1", "the cat", output, sizeof output - 1), 2);
}

// Where no main dictionary is found a check would mark every word: it fails instead, showing nothing
// and leaving the caller's buffer as it was.
TEST_F(LexivetHostTest, WithoutAMainDictionaryACheckFailsInsteadOfMarkingEveryWord) {
  ASSERT_NE(Library, nullptr);
  using TString = decltype(LexivetString);
  auto* string = ByName<TString>("LexivetString");
  ASSERT_NE(string, nullptr);
  const TTempFolder folder;
  const std::string ini = folder.File("lexivet.ini");
  std::filesystem::create_directory(folder.File("empty"));
  std::ofstream(ini) << "[Advanced]\nDictionary Directory=" << folder.File("empty") << "\n";
  char output[32] = "untouched";
  {
    TDialogAnswers answers(std::vector<TDialogAnswers::TStep>{{"Cancel", {}}});
    EXPECT_EQ(string(("sil=1;inifile=" + ini).c_str(), "the cat", output, sizeof output - 1), 1);
    EXPECT_EQ(answers.Left(), 1u) << "a spelling dialog was shown";
  }
  EXPECT_STREQ(output, "untouched");
  EXPECT_TRUE(std::filesystem::is_empty(folder.File("empty"))) << "a file was made where no dictionary is";
  // With the dictionaries beside the host the next call checks again.
  EXPECT_EQ(string("sil=1", "the cat", output, sizeof output - 1), 2);
  EXPECT_STREQ(output, "the cat");
}

// A quit message that arrives while a check waits for the user ends the check and reaches the host's
// own loop; the library is not left ending, so the next check works.
TEST_F(LexivetHostTest, AQuitDuringACheckReachesTheHostAndTheNextCheckWorks) {
  ASSERT_NE(Library, nullptr);
  using TStr = decltype(LexivetStr);
  auto* str = ByOrdinal<TStr>(1);
  ASSERT_NE(str, nullptr);
  constexpr int ExitCode = 7;
  char output[64] = {};
  {
    TDialogAnswers answers({{"", [] { PostQuitMessage(ExitCode); }}});
    EXPECT_NE(str("I recieve it.", output, sizeof output - 1), 1);
    EXPECT_EQ(answers.Left(), 0u);
  }
  MSG quit{};
  ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit did not reach the host";
  EXPECT_EQ(quit.wParam, static_cast<WPARAM>(ExitCode));
  TDialogAnswers answers({{"C&hange", {}}, {"OK", {}}});
  EXPECT_EQ(str("I recieve it.", output, sizeof output - 1), 2);
  EXPECT_EQ(answers.Left(), 0u);
  EXPECT_STREQ(output, "I receive it.");
}

// Wine's wordpad is the other program with a rich-edit control.
TEST_F(LexivetHostTest, WordpadsRichEditTextIsCheckedByItsWindowHandle) {
  ASSERT_NE(Library, nullptr);
  using THandle = decltype(LexivetHandle);
  auto* handle = ByOrdinal<THandle>(10);
  ASSERT_NE(handle, nullptr);
  TForeignProgram wordpad(WordpadCommandLines());
  HWND edit = wordpad.FindControl("RichEdit20W");
  ASSERT_NE(edit, nullptr);
  struct TCase {
    const char* Name;
    std::vector<TDialogAnswers::TStep> Answers;
    std::int32_t Result;
    std::string After;
  };
  const TCase cases[] = {
      {"checked", {{"C&hange", {}}, {"C&hange", {}}}, 2, "I receive it because it works."},
      {"cancelled", {{"Cancel", {}}}, 3, "I recieve it becuase it works."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetForeignText(edit, "I recieve it becuase it works.");
    TDialogAnswers answers(c.Answers);
    EXPECT_EQ(handle("sil=1", edit, 0), c.Result);
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_EQ(ForeignText(edit), c.After);
  }
}

}  // namespace
