#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "tests/richtext/layout/layout_fixture.h"

namespace {

constexpr int kHebrewCharset = 177;
constexpr int kArabicCharset = 178;

// The platform shapes Arabic: the first two letters of "مرحبا" stand as one glyph of 10 pixels, the
// others 4 pixels each.
class TShapingCanvas : public TRecordingCanvas {
 public:
  static constexpr int kJoined = 10;
  static constexpr int kLetter = 4;
  bool ShapedAdvances(std::string_view /*text*/, std::span<int> advances) override {
    if (Font.Charset() != kArabicCharset) return false;
    std::fill(advances.begin(), advances.end(), kLetter);
    advances[0] = kJoined;
    if (advances.size() > 1) advances[1] = 0;
    return true;
  }
};

// Lines holding Hebrew and Arabic in fonts of those character sets, in a paragraph that reads from
// the left: a right-to-left run is handed to the canvas as a run of its own, drawn from its right
// end, and the caret of each stored position stands where that letter's glyph begins.
class RightToLeftPaintingTest : public LayoutTest {
 protected:
  RightToLeftPaintingTest() {
    doc.SetCanvas(&shaping);
    SetTextWidth(60);
  }

  // A line in the script's font whose first `latin` characters are in a Western one.
  void Start(int charset, std::u16string_view text, int latin) {
    doc.CurrentAttr.Font = static_cast<std::uint8_t>(doc.Header.AddFont("Script", charset));
    std::string notation;
    for (char c : TCodePage::Find(CodePageOfCharset(charset))->FromUtf16(text)) {
      if (std::string_view("\\/|^[]<>{}").find(c) != std::string_view::npos) notation += '\\';
      notation += c;
    }
    BuildDocument(doc, notation);
    const int western = doc.Header.AddFont("Western", 0);
    for (int i = 0; i < latin; ++i) Line(0, 0)->Attrs[i].Font = static_cast<std::uint8_t>(western);
    doc.FormatAll();
    shaping.ForgetDrawing();
    doc.PaintWindow();
  }

  // What the canvas drew, read from the left, each piece in its font's page.
  std::u16string DrawnFromTheLeft() const {
    std::vector<TRecordingCanvas::TPlacedText> placed = shaping.Placed;
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
    std::u16string letters;
    for (const auto& piece : placed)
      letters += TCodePage::Find(CodePageOfCharset(piece.Font.Charset()))->ToUtf16(piece.Text);
    return letters;
  }

  int CaretX(int position) { return doc.GetCharX(Par(0), Line(0, 0), position); }

  TShapingCanvas shaping;
};

TEST_F(RightToLeftPaintingTest, RunsOfRightToLeftLettersAreDrawnAsTheyRead) {
  struct TCase {
    const char* Name;
    int Charset;
    std::u16string Stored;
    int Latin;
    std::u16string Drawn;
  } cases[] = {
      {"two Hebrew words after a label", kHebrewCharset, u"ab שלום עולם", 3, u"ab םלוע םולש"},
      {"a Hebrew word before Latin text", kHebrewCharset, u"שלום ab", 0, u"םולש ab"},
      {"digits among Hebrew words", kHebrewCharset, u"א 12 ב", 0, u"ב 12 א"},
      {"a Hebrew word between Latin words", kHebrewCharset, u"ab גאווה cd", 0, u"ab הוואג cd"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Start(c.Charset, c.Stored, c.Latin);
    EXPECT_EQ(DrawnFromTheLeft(), c.Drawn);
  }
}

// "ab שלום עולם": each letter of the Hebrew words stands one letter further left than the one
// stored before it, from the right end of the run; a click on a letter's glyph gives its position.
TEST_F(RightToLeftPaintingTest, TheCaretOfEachPositionStandsAtItsLettersReadingEdge) {
  Start(kHebrewCharset, u"ab שלום עולם", 3);
  const int start = CaretX(0);
  const int runRight = start + 12 * kCharWidth;
  struct TRow {
    int Position;
    int X;
  } rows[] = {{0, start},
              {3, runRight},
              {4, runRight - kCharWidth},  // after the first letter: one letter in from the right
              {7, runRight - 4 * kCharWidth},
              {8, runRight - 5 * kCharWidth},
              {12, start + 3 * kCharWidth}};
  for (const TRow& row : rows) {
    EXPECT_EQ(CaretX(row.Position), row.X) << row.Position;
    if (row.Position < 12) {
      const int inside = row.Position < 3 ? row.X + 1 : row.X - 1;
      EXPECT_EQ(doc.GetCharIndexAt(Par(0), Line(0, 0), inside), row.Position) << row.Position;
    }
  }
  ASSERT_EQ(shaping.Placed.size(), 2u);
  EXPECT_EQ(shaping.Placed[1].X, start + 3 * kCharWidth);
}

// Joined letters take the room the platform's layout gives them, in the measuring, the caret and
// the drawing alike: "مرحبا" is 10 + 0 + 3 * 4 pixels wide, not five letters of the font's table.
TEST_F(RightToLeftPaintingTest, ShapedWidthsMeasureTheCaretAndTheDrawing) {
  Start(kArabicCharset, u"مرحبا", 0);
  const int start = CaretX(5);
  const int width = TShapingCanvas::kJoined + 3 * TShapingCanvas::kLetter;
  EXPECT_EQ(CaretX(0), start + width);
  EXPECT_EQ(CaretX(2), start + width - TShapingCanvas::kJoined);
  ASSERT_EQ(shaping.Placed.size(), 1u);
  EXPECT_EQ(shaping.Placed[0].Text.size(), 5u) << "the joined letter with no room is drawn too";
  EXPECT_EQ(shaping.Placed[0].Advances, (std::vector<int>{4, 4, 4, 0, 10}));
  EXPECT_EQ(shaping.Placed[0].X, start);
}

}  // namespace
