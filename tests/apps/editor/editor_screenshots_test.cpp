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
#include <memory>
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
  // Black or nearly: text, not the coloured marks under words.
  bool BlackInk(int x, int y) const {
    const std::size_t at =
        static_cast<std::size_t>(Height - 1 - y) * Stride_ + static_cast<std::size_t>(x) * 3;
    return Bits_[at] < 128 && Bits_[at + 1] < 128 && Bits_[at + 2] < 128;
  }
  // White, as paper shows.
  bool Paper(int x, int y) const {
    const std::size_t at =
        static_cast<std::size_t>(Height - 1 - y) * Stride_ + static_cast<std::size_t>(x) * 3;
    return Bits_[at] >= 250 && Bits_[at + 1] >= 250 && Bits_[at + 2] >= 250;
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

// ---- Print Layout, read from the pictures ----

// A sheet of paper in a picture: where its white stands.
struct TSheet {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Height() const { return Bottom - Top; }
  int Width() const { return Right - Left; }
};

// The first sheet in the area of the picture: the tallest unbroken white of a column (a margin's,
// which no text crosses), as wide as the white of a row in its top margin.
TSheet FirstSheet(const TShot& shot, const RECT& area) {
  TSheet sheet;
  int column = -1;
  for (int x = area.left; x < area.right; ++x)
    for (int y = area.top; y < area.bottom;) {
      if (!shot.Paper(x, y)) {
        ++y;
        continue;
      }
      int end = y;
      while (end < area.bottom && shot.Paper(x, end)) ++end;
      if (end - y > sheet.Height()) {
        sheet.Top = y;
        sheet.Bottom = end;
        column = x;
      }
      // Only the first sheet of the column counts.
      break;
    }
  if (column < 0) return sheet;
  const int row = sheet.Top + 3;
  sheet.Left = sheet.Right = column;
  while (sheet.Left > area.left && shot.Paper(sheet.Left - 1, row)) --sheet.Left;
  while (sheet.Right < area.right && shot.Paper(sheet.Right, row)) ++sheet.Right;
  return sheet;
}

// The lines of text on a sheet: bands of rows with black ink. Small letters leave single rows
// without black inside them (grey edges, the waist of an "e"); lines stand two rows apart or more.
int TextLinesOn(const TShot& shot, const TSheet& sheet) {
  constexpr int kRowsBetweenLines = 2;
  int lines = 0;
  int blankRows = kRowsBetweenLines;
  for (int y = sheet.Top; y < sheet.Bottom; ++y) {
    bool ink = false;
    for (int x = sheet.Left; x < sheet.Right && !ink; ++x) ink = shot.BlackInk(x, y);
    if (ink && blankRows >= kRowsBetweenLines) ++lines;
    blankRows = ink ? 0 : blankRows + 1;
  }
  return lines;
}

// The client area of a window within a picture of its top-level window.
RECT AreaIn(HWND window, HWND part) {
  RECT area{};
  GetClientRect(part, &area);
  MapWindowPoints(part, window, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

void SetOption(const char* name, int value) {
  const std::string text = std::to_string(value);
  RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Quillmere\\KestoEditor\\Options", name, REG_SZ, text.c_str(),
                  static_cast<DWORD>(text.size() + 1));
}

constexpr int kPrintLayout = 2;    // the stored layout mode of Print Layout
constexpr int kTallWindow = 1024;  // the screen's height

// The editor started on the document in Print Layout at a zoom, its window as large as the screen, and a
// picture of the window.
struct TPrintLayoutShot {
  TPrintLayoutShot(const std::string& document, int zoom, const std::string& name) : Editor(document) {
    Window = Editor.Window();
    SetWindowPos(Window, nullptr, 0, 0, 1280, kTallWindow, SWP_NOZORDER);
    Editor.Settle();
    View = Editor.ActiveEditor();
    Shot = std::make_unique<TShot>(SaveWindowShot(Window, name + "-" + std::to_string(zoom)));
    Sheet = FirstSheet(*Shot, AreaIn(Window, View));
  }
  TEditorProcess Editor;
  HWND Window = nullptr;
  HWND View = nullptr;
  std::unique_ptr<TShot> Shot;
  TSheet Sheet;
};

// Pixels of a length of paper at a zoom on the screen.
int ZoomedPixels(int twips, int zoom) {
  const HDC screen = GetDC(nullptr);
  const int ppi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return MulDiv(twips, ppi * zoom, 1440 * 100);
}

// A page of a few lines is drawn as a whole sheet of its paper, upright or lying, at every zoom: as
// high and as wide as the paper at that zoom (at the screen's pixels per inch, which the rulers count in).
TEST_F(EditorScreenshotTest, APageInPrintLayoutIsAsLargeAsItsPaper) {
  SetOption("LayoutMode", kPrintLayout);
  const struct {
    const char* Name;
    const char* Paper;
    int Width, Height;  // twips, as the paper lies
  } papers[] = {{"upright", "\\paperw7200\\paperh10080", 7200, 10080},
                {"lying", "\\paperw10080\\paperh7200\\landscape", 10080, 7200}};
  for (const auto& paper : papers)
    for (const int zoom : {100, 50}) {
      SCOPED_TRACE(std::string(paper.Name) + " at " + std::to_string(zoom));
      SetOption("ZoomSetting", zoom);
      const std::string document = Document(
          std::string("short ") + paper.Name + ".rtf",
          std::string("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}") + paper.Paper +
              "\\margl720\\margr720\\margt720\\margb720\\f0\\fs24 A page of two lines.\\par The end.\\par}");
      const TPrintLayoutShot shown(document, zoom, std::string("KestoEditor-short-page-") + paper.Name);
      EXPECT_NEAR(shown.Sheet.Height(), ZoomedPixels(paper.Height, zoom), 2);
      EXPECT_NEAR(shown.Sheet.Width(), ZoomedPixels(paper.Width, zoom), 2);
    }
}

// Letter paper lying with an inch of margin all round, in 12-point lines: the first
// page ends with the same line at 100 and at 81 per cent as on the page the print preview shows.
TEST_F(EditorScreenshotTest, PrintLayoutsPagesAreThePreviewsAtEveryZoom) {
  SetOption("LayoutMode", kPrintLayout);
  std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw15840\\paperh12240\\landscape"
      "\\margl1440\\margr1440\\margt1440\\margb1440\\f0\\fs24 ";
  for (int line = 1; line <= 90; ++line) rtf += "Line " + std::to_string(line) + "\\par ";
  const std::string document = Document("lying pages.rtf", rtf + "}");
  std::vector<int> shownLines;
  for (const int zoom : {100, 81}) {
    SetOption("ZoomSetting", zoom);
    const TPrintLayoutShot shown(document, zoom, "KestoEditor-lying-pages");
    ASSERT_NEAR(shown.Sheet.Height(), ZoomedPixels(12240, zoom), 2)
        << "the first page shows whole at " << zoom;
    shownLines.push_back(TextLinesOn(*shown.Shot, shown.Sheet));
  }
  TPrintLayoutShot editor(document, 100, "KestoEditor-lying-pages-before-preview");
  editor.Editor.Keys({VK_MENU}, {'F'});
  editor.Editor.Keys({}, {'V'});
  const HWND preview = editor.Editor.WaitForForm("Print-Preview");
  ASSERT_NE(preview, nullptr);
  SetWindowPos(preview, nullptr, 0, 0, 1280, kTallWindow, SWP_NOZORDER);
  editor.Editor.Settle();
  const TShot previewShot(SaveWindowShot(preview, "KestoEditor-lying-pages-preview"));
  // The preview shows the first page alone, white on white: every line of its picture is the page's.
  RECT client{};
  GetClientRect(preview, &client);
  HWND pages = preview;
  for (HWND inner = preview; inner != nullptr;) {
    pages = inner;
    POINT centre{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    MapWindowPoints(preview, inner, &centre, 1);
    inner = ChildWindowFromPointEx(inner, centre, CWP_SKIPINVISIBLE);
    if (inner == pages) break;
  }
  const RECT area = AreaIn(preview, pages);
  const TSheet printed{area.left, area.top, area.right, area.bottom};
  ASSERT_GT(printed.Height(), 200) << "the preview shows the first page";
  const int printedLines = TextLinesOn(previewShot, printed);
  EXPECT_GT(printedLines, 20);
  EXPECT_EQ(shownLines, (std::vector<int>{printedLines, printedLines}))
      << "lines on the first page at 100 and 81 per cent";
  PostMessageA(preview, WM_CLOSE, 0, 0);
  editor.Editor.Settle();
}

}  // namespace
