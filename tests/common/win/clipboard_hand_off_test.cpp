#include "common/win/clipboard_hand_off.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/support/win/win_test_support.h"

namespace {

// An edit control stands for the other program; the clipboard holds a bitmap and a private format
// of the user's, which no text copy may lose.
class ClipboardHandOffTest : public testing::Test {
 protected:
  ClipboardHandOffTest() {
    Edit = CreateWindowExA(0, "EDIT", "", WS_POPUP | ES_MULTILINE, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                           nullptr);
    Clipboard().Open();
    Clipboard().Clear();
    Clipboard().SetAsBytes(Private, "the user's own bytes");
    Clipboard().SetAsHandle(CF_BITMAP, CreateBitmap(4, 4, 1, 1, nullptr));
    Clipboard().Close();
  }
  ~ClipboardHandOffTest() override { DestroyWindow(Edit); }

  void Show(const char* text, int start, int end) {
    SetWindowTextA(Edit, text);
    SendMessageA(Edit, EM_SETSEL, start, end);
  }
  std::string EditText() const {
    char text[256] = {};
    GetWindowTextA(Edit, text, sizeof text);
    return text;
  }
  void ExpectTheUsersClipboard() {
    EXPECT_FALSE(Clipboard().HasText());
    EXPECT_EQ(Clipboard().AsBytes(Private).substr(0, 20), "the user's own bytes");
    EXPECT_TRUE(Clipboard().HasFormat(CF_BITMAP));
  }

  const UINT Private = TClipboard::RegisterFormat("Kesto hand-off test format");
  HWND Edit = nullptr;
  std::function<void()> Copy = [this] { SendMessageA(Edit, WM_COPY, 0, 0); };
  std::function<void()> Paste = [this] { SendMessageA(Edit, WM_PASTE, 0, 0); };
};

TEST_F(ClipboardHandOffTest, TheSelectionGoesOutAndTheCheckedTextComesBackAndTheClipboardIsRestored) {
  Show("a speling test", 2, 9);
  {
    TClipboardHandOff handOff;
    EXPECT_EQ(handOff.Copy(Copy), std::optional<std::string>("speling"));
    EXPECT_TRUE(handOff.PasteBack("spelling", Paste));
  }
  EXPECT_EQ(EditText(), "a spelling test");
  ExpectTheUsersClipboard();
}

TEST_F(ClipboardHandOffTest, NothingSelectedMeansNothingCopiedAndNothingPasted) {
  // Text the user copied earlier must not be taken for the selection and pasted into the control.
  Clipboard().SetAsText("earlier text");
  Show("a speling test", 4, 4);
  {
    TClipboardHandOff handOff;
    EXPECT_EQ(handOff.Copy(Copy), std::nullopt);
  }
  EXPECT_EQ(EditText(), "a speling test");
  EXPECT_EQ(Clipboard().AsText(), "earlier text");
}

TEST_F(ClipboardHandOffTest, AnUnchangedCheckPastesNothing) {
  Show("fine words", 0, -1);
  const DWORD before = TClipboard::SequenceNumber();
  {
    TClipboardHandOff handOff;
    ASSERT_EQ(handOff.Copy(Copy), std::optional<std::string>("fine words"));
    EXPECT_FALSE(handOff.PasteBack("fine words", Paste));
  }
  EXPECT_EQ(EditText(), "fine words");
  EXPECT_NE(TClipboard::SequenceNumber(), before);
  ExpectTheUsersClipboard();
}

TEST_F(ClipboardHandOffTest, AHandOffThatNeverCopiedLeavesTheClipboardUntouched) {
  const DWORD before = TClipboard::SequenceNumber();
  { TClipboardHandOff handOff; }
  EXPECT_EQ(TClipboard::SequenceNumber(), before);
}

}  // namespace
