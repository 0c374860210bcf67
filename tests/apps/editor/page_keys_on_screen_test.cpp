// The real editor's pages as the display shows them, while more keys wait: a page a key painted
// reaches the screen before the keys after it are handled, as on a burst of Page Down.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "tests/apps/editor/desktop_session.h"
#include "tests/apps/editor/window_pixels.h"

namespace {

int InkDifference(const TPixels& a, const TPixels& b) {
  const RECT all{0, 0, a.Width, a.Height};
  const auto inkA = a.Ink(all);
  const auto inkB = b.Ink(all);
  int differing = 0;
  for (std::size_t row = 0; row < inkA.size(); ++row)
    for (std::size_t x = 0; x < inkA[row].size(); ++x) differing += inkA[row][x] != inkB[row][x];
  return differing;
}

// A clipboard whose text is only promised: a program that pastes it waits, inside the paste, until
// the test hands the text over, and the test runs `whileHeld` first.
class THeldClipboard {
 public:
  THeldClipboard() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Proc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KestoHeldClipboard";
    RegisterClassW(&windowClass);
    Owner_ = CreateWindowW(L"KestoHeldClipboard", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
    Current_ = this;
    if (OpenClipboard(Owner_)) {
      EmptyClipboard();
      SetClipboardData(CF_UNICODETEXT, nullptr);
      CloseClipboard();
    }
  }
  ~THeldClipboard() {
    Current_ = nullptr;
    DestroyWindow(Owner_);
  }
  THeldClipboard(const THeldClipboard&) = delete;
  THeldClipboard& operator=(const THeldClipboard&) = delete;

  // Handles the test's messages until a program asked for the text and got it, `seconds` at most.
  bool WaitForPaste(const std::function<void()>& whileHeld, int seconds = 20) {
    WhileHeld_ = whileHeld;
    const DWORD start = GetTickCount();
    while (!Rendered_ && GetTickCount() - start < static_cast<DWORD>(seconds) * 1000) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    return Rendered_;
  }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_RENDERFORMAT && wParam == CF_UNICODETEXT && Current_ != nullptr) {
      if (Current_->WhileHeld_) Current_->WhileHeld_();
      HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, sizeof(wchar_t));
      std::memset(GlobalLock(text), 0, sizeof(wchar_t));
      GlobalUnlock(text);
      SetClipboardData(CF_UNICODETEXT, text);
      Current_->Rendered_ = true;
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  static inline THeldClipboard* Current_ = nullptr;
  HWND Owner_ = nullptr;
  std::function<void()> WhileHeld_;
  bool Rendered_ = false;
};

using PageKeysOnScreenTest = desktop_session::TDesktopTest;

// Page Down, then a paste the editor has to wait for, queued at once: the editor handles the key
// and waits inside the paste, never idle in between. The screen then shows the page the key went
// to, not the page before it.
TEST_F(PageKeysOnScreenTest, APageDownShowsItsPageBeforeTheKeysAfterItAreHandled) {
  std::string text;
  for (int line = 1; line <= 400; ++line)
    text += "Line " + std::to_string(line) + " of a text some pages long\r\n";
  desktop_session::TEditorOnDocument editor(Folder.File("pages.txt"), text);
  SetForegroundWindow(editor.Window());
  editor.Settle();
  const HWND page = editor.ActiveEditor();
  ASSERT_NE(page, nullptr);
  THeldClipboard clipboard;
  editor.Settle();
  const TPixels before = ReadShown(page);
  // The editor's thread stands still while the messages go in, so none of them finds it idle.
  HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(page, nullptr));
  ASSERT_NE(thread, nullptr);
  SuspendThread(thread);
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(VK_NEXT, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(page, WM_KEYDOWN, VK_NEXT, scan | 1);
  PostMessageW(page, WM_KEYUP, VK_NEXT, scan | 1 | (LPARAM{3} << 30));
  PostMessageW(page, WM_PASTE, 0, 0);
  ResumeThread(thread);
  CloseHandle(thread);
  TPixels held;
  ASSERT_TRUE(clipboard.WaitForPaste([&] { held = ReadShown(page); })) << "the editor never pasted";
  editor.Settle();
  const TPixels after = ReadShown(page);
  const int moved = InkDifference(before, after);
  ASSERT_GT(moved, 500) << "Page Down showed no other page";
  // A caret is all that may differ.
  EXPECT_LT(InkDifference(held, after), 100) << "while the editor pasted, the screen showed "
                                             << InkDifference(held, before) << " pixels changed of " << moved;
}

}  // namespace
