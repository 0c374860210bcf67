#include <gtest/gtest.h>

#include <string>

#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/win/foreign_program.h"

namespace {

constexpr UINT kPeerTimeoutMs = 5000;

// A message to another program's window, never waiting on a hung one.
void SendToPeer(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kPeerTimeoutMs, &result);
}

// The other program takes what the control copied, types a character of its own at the end (in the
// attributes there), and copies all of its text back.
void PasteAppendAndCopyBack(HWND control) {
  SendToPeer(control, WM_PASTE);
  SendToPeer(control, EM_SETSEL, static_cast<WPARAM>(-1), -1);
  SendToPeer(control, WM_CHAR, '!', 0);
  SendToPeer(control, EM_SETSEL, 0, -1);
  SendToPeer(control, WM_COPY);
}

struct TPeerCase {
  const char* Name;
  bool Wordpad;  // else notepad
  const char* Copied;
  const char* Expected;
};

const TPeerCase kPeers[] = {
    {"NotepadTakesAndGivesPlainText", false, "[hello {B:notepad}]", "hello notepad!"},
    {"WordpadTakesAndGivesRichText", true, "[hello {B:wordpad}]", "hello {B:wordpad!}"},
};

class ClipboardPeersTest : public ::testing::TestWithParam<TPeerCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(ClipboardPeersTest, TextCopiedToAnotherProgramComesBackWithItsChange) {
  const TPeerCase& c = GetParam();
  TEditorForm form(300, 120);
  form.Load(c.Copied);
  form.Edit().CopyToClipboard();
  TForeignProgram peer = c.Wordpad ? TForeignProgram(WordpadCommandLines()) : TForeignProgram::Notepad();
  HWND control = peer.FindControl(c.Wordpad ? "RichEdit20W" : "Edit");
  if (control == nullptr)
    GTEST_SKIP() << "Wine's " << (c.Wordpad ? "wordpad" : "notepad") << " did not come up";

  PasteAppendAndCopyBack(control);
  form.Load("^");
  form.Edit().PasteFromClipboard();

  const std::string text = DumpChain(form.Doc().FirstPar);
  // A program may end what it copies with a paragraph end of its own and bring its own paragraph
  // properties (wordpad's line spacing); the characters and their styles are the point.
  const std::size_t start = text.front() == '<' ? text.find('>') + 1 : 0;
  EXPECT_EQ(text.substr(start, text.find('/') - start), c.Expected) << text;
}

INSTANTIATE_TEST_SUITE_P(Programs, ClipboardPeersTest, ::testing::ValuesIn(kPeers),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
