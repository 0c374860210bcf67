// The real editor as a user first sees it, at the size of its first start (800 x 600): a Letter page
// whose whole width the horizontal bar reaches, the status bar at the end of a thousand-page
// document, and a bulleted list, in English, German and Russian. Each picture is left in the
// screenshot folder; the checks read back what the pictures would show wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/apps/editor/editor_process.h"
#include "tests/apps/editor/stored_language.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

struct TLanguage {
  const char* Name;
  int LangID;
};
constexpr TLanguage kLanguages[] = {{"English", 1033}, {"German", 1031}, {"Russian", 1049}};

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

// The right edges of the status bar's panels, read out of the editor's memory as its own calls
// read them.
std::vector<int> PanelEdges(DWORD process, HWND bar) {
  constexpr int kMostPanels = 16;
  std::vector<int> edges(kMostPanels);
  const HANDLE editor = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ, FALSE, process);
  if (editor == nullptr) return {};
  void* remote = VirtualAllocEx(editor, nullptr, sizeof(int) * kMostPanels, MEM_COMMIT, PAGE_READWRITE);
  const auto count =
      static_cast<int>(SendMessageA(bar, SB_GETPARTS, kMostPanels, reinterpret_cast<LPARAM>(remote)));
  ReadProcessMemory(editor, remote, edges.data(), sizeof(int) * kMostPanels, nullptr);
  VirtualFreeEx(editor, remote, 0, MEM_RELEASE);
  CloseHandle(editor);
  edges.resize(std::clamp(count, 0, kMostPanels));
  return edges;
}

// A document of more than a thousand Letter pages.
std::string ThousandPages() {
  std::string text;
  for (int line = 1; line <= 70000; ++line)
    text += "Line " + std::to_string(line) + " of a long document.\r\n";
  return text;
}

const char kBulletedList[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\ftech\\fcharset2 Symbol;}"
    "{\\f2\\fnil\\fcharset2 Wingdings;}}\\f0\\fs24 Things to bring:\\par"
    "\\pard{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li720 apples\\par"
    "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360{\\pntxtb\\'b7}}pears\\par"
    "\\pard{\\*\\pn\\pnlvlblt\\pnf2\\pnindent360{\\pntxtb\\'a7}}\\fi-360\\li720 a basket\\par"
    "{\\*\\pn\\pnlvlblt\\pnf2\\pnindent360{\\pntxtb\\'d8}}a knife\\par\\pard That is all.\\par}";

const char kLetter[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\paperw12240\\paperh15840\\f0\\fs24 "
    "Dear Ann,\\par\\par Thank you for the apples and the pears you sent last week. They arrived in good "
    "order and the whole family has enjoyed them; the pears in particular were the sweetest we have had "
    "for years.\\par\\par With best wishes,\\par Ben\\par}";

// Each interface language: the main window with a Letter page (with its caption), a bulleted list,
// and the status bar with the caret at the end of a thousand-page document, whose panels hold their
// numbers whole.
TEST_F(EditorScreenshotTest, TheMainWindowInEachInterfaceLanguage) {
  const std::string letter = Document("letter.rtf", kLetter);
  const std::string bullets = Document("bullets.rtf", kBulletedList);
  const std::string long_document = Document("thousand pages.txt", ThousandPages());
  for (const TLanguage& language : kLanguages) {
    const TStoredLanguage stored(language.LangID);
    const std::string name = std::string("KestoEditor-") + language.Name;
    {
      TEditorProcess editor(letter);
      EXPECT_FALSE(SaveWindowShot(FirstWindow(editor), name + "-letter", true).empty());
    }
    {
      TEditorProcess editor(bullets);
      EXPECT_FALSE(SaveWindowShot(FirstWindow(editor), name + "-bullets").empty());
    }
    TEditorProcess editor(long_document);
    const HWND window = FirstWindow(editor);
    editor.Keys({VK_CONTROL}, {VK_END});
    const TShot shot(SaveWindowShot(window, name + "-status-bar"));
    const HWND bar = FindWindowExA(window, nullptr, "msctls_statusbar32", nullptr);
    ASSERT_NE(bar, nullptr);
    RECT area{};
    GetClientRect(bar, &area);
    MapWindowPoints(bar, window, reinterpret_cast<POINT*>(&area), 2);
    const std::vector<std::string> texts = editor.StatusTexts();
    const std::vector<int> edges = PanelEdges(editor.ProcessId(), bar);
    ASSERT_GE(edges.size(), 3u) << language.Name;
    ASSERT_GE(texts.size(), 3u) << language.Name;
    int left = area.left;
    for (std::size_t panel = 0; panel < 3; ++panel) {
      EXPECT_FALSE(texts[panel].empty()) << language.Name;
      // Text cut at the panel's edge has ink up to the edge.
      const int right = area.left + edges[panel];
      const int ink = shot.RightmostInk(area.top, area.bottom, left, right);
      EXPECT_GT(ink, left) << language.Name << " " << texts[panel];
      EXPECT_LT(ink, right - 4) << language.Name << " " << texts[panel] << " is cut";
      left = right;
    }
  }
}

}  // namespace
