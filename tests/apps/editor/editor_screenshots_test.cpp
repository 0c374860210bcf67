// The real editor as a user first sees it, at the size of its first start (800 x 600): a Letter page
// whose whole width the horizontal bar reaches. Each picture is left in the screenshot folder; the
// checks read back what the pictures would show wrong.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/apps/editor/editor_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

// The size of the main window at a first start.
constexpr int kFirstWidth = 800;
constexpr int kFirstHeight = 600;

// A picture SaveWindowShot wrote, read back from its file.
class TShot {
 public:
  explicit TShot(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    if (bytes.size() < sizeof file + sizeof info) return;
    std::memcpy(&file, bytes.data(), sizeof file);
    std::memcpy(&info, bytes.data() + sizeof file, sizeof info);
    if (info.biBitCount != 24 || info.biWidth <= 0 || info.biHeight <= 0) return;
    const std::size_t stride = (static_cast<std::size_t>(info.biWidth) * 3 + 3) & ~std::size_t{3};
    if (file.bfOffBits > bytes.size() || bytes.size() - file.bfOffBits < stride * info.biHeight) return;
    Width = info.biWidth;
    Height = info.biHeight;
    Stride_ = stride;
    Bits_.assign(bytes.begin() + file.bfOffBits, bytes.end());
  }

  // Dark enough to be text.
  bool Ink(int x, int y) const {
    const std::size_t at =
        static_cast<std::size_t>(Height - 1 - y) * Stride_ + static_cast<std::size_t>(x) * 3;
    return Bits_[at] + Bits_[at + 1] + Bits_[at + 2] < 3 * 128;
  }
  // The rightmost column with ink between the rows and the columns, -1 for none.
  int RightmostInk(int top, int bottom, int left, int right) const {
    for (int x = right - 1; x >= left; --x)
      for (int y = top; y < bottom; ++y)
        if (Ink(x, y)) return x;
    return -1;
  }

  int Width = 0;
  int Height = 0;

 private:
  std::size_t Stride_ = 0;
  std::vector<unsigned char> Bits_;
};

class EditorScreenshotTest : public ::testing::Test {
 protected:
  EditorScreenshotTest() { TEditorProcess::ClearSettings(); }
  ~EditorScreenshotTest() override { TEditorProcess::ClearSettings(); }

  std::string Document(const std::string& name, const std::string& text) {
    const std::string path = Folder.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return "\"" + path + "\"";
  }
  // The main window, checked to have its first start's size.
  static HWND FirstWindow(TEditorProcess& editor) {
    const HWND window = editor.Window();
    RECT bounds{};
    GetWindowRect(window, &bounds);
    EXPECT_EQ(bounds.right - bounds.left, kFirstWidth);
    EXPECT_EQ(bounds.bottom - bounds.top, kFirstHeight);
    return window;
  }

  const wintest::TDisplayLock Display;
  TTempFolder Folder;
};

// A Letter page with a new document's half-inch margins, of lines that run to its right margin: a
// word too long for a line is broken at the margin, so each line's ink ends where the text area ends.
std::string LetterPage() {
  std::string text =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw12240\\paperh15840"
      "\\margl720\\margr720\\f0\\fs24 ";
  for (int line = 0; line < 6; ++line) text += std::string(400, 'W') + "\\par ";
  return text + "}";
}

// How far right of the page's lines the editor's window ends, in a picture of the main window: the
// lines' ends are cut when nothing is left.
int RoomRightOfTheText(const TShot& shot, HWND window, HWND view) {
  RECT area{};
  GetClientRect(view, &area);
  MapWindowPoints(view, window, reinterpret_cast<POINT*>(&area), 2);
  const int last = shot.RightmostInk(area.top, (area.top + area.bottom) / 2, area.left, area.right);
  return last < 0 ? -1 : area.right - 1 - last;
}

TEST_F(EditorScreenshotTest, TheHorizontalBarReachesTheWholeWidthOfThePage) {
  TEditorProcess editor(Document("letter.rtf", LetterPage()));
  const HWND window = FirstWindow(editor);
  const HWND view = editor.ActiveEditor();
  ASSERT_NE(view, nullptr);
  auto barShown = [&] { return (GetWindowLongA(view, GWL_STYLE) & WS_HSCROLL) != 0; };
  // Scrolled as far right as the bar goes, the lines' ends show with room after them.
  auto scrolledRight = [&](const std::string& picture) {
    SendMessageA(view, WM_HSCROLL, SB_RIGHT, 0);
    editor.Settle();
    return RoomRightOfTheText(TShot(SaveWindowShot(window, picture)), window, view);
  };
  constexpr int kRoom = 4;

  EXPECT_FALSE(SaveWindowShot(window, "KestoEditor-letter-first-size").empty());
  ASSERT_TRUE(barShown()) << "a Letter page is wider than the window at its first size";
  EXPECT_GE(scrolledRight("KestoEditor-letter-scrolled-right"), kRoom);

  for (int step = 0; step < 3; ++step) {
    editor.Keys({VK_MENU}, {'V'});
    editor.Keys({}, {'I'});
  }
  ASSERT_TRUE(barShown()) << "zoomed in";
  EXPECT_GE(scrolledRight("KestoEditor-letter-zoomed-scrolled-right"), kRoom) << "zoomed in";

  for (int step = 0; step < 3; ++step) {
    editor.Keys({VK_MENU}, {'V'});
    editor.Keys({}, {'U'});
  }
  SetWindowPos(window, nullptr, 0, 0, 1280, kFirstHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  editor.Settle();
  EXPECT_FALSE(barShown()) << "the page fits a window 1280 pixels wide";
  SetWindowPos(window, nullptr, 0, 0, kFirstWidth, kFirstHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  editor.Settle();
  ASSERT_TRUE(barShown()) << "narrowed again";
  EXPECT_GE(scrolledRight("KestoEditor-letter-narrowed-scrolled-right"), kRoom) << "narrowed again";
}

}  // namespace
