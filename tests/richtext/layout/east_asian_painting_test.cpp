#include <numeric>
#include <string>
#include <vector>

#include "base/double_byte_code_page.h"
#include "base/platform_services.h"
#include "richtext/layout/line_painter.h"
#include "tests/richtext/layout/layout_fixture.h"

namespace {

constexpr int kJapaneseCharset = 128;
constexpr int kTraditionalChineseCharset = 136;
// A full-width glyph is wider than two of the canvas's single-byte characters.
constexpr int kFullWidth = 16;

// East Asian fonts answer a pair of their character set as one full-width glyph.
class TFullWidthCanvas : public TRecordingCanvas {
 public:
  bool TryTextExtent(std::string_view text, TSize& size) override {
    if (text.size() != 2 || DoubleByteCodePageOfCharset(Font.Charset()) == 0)
      return TRecordingCanvas::TryTextExtent(text, size);
    size = {kFullWidth, LineHeight};
    return true;
  }
};

// Double-byte text in fonts of East Asian character sets on a Western system, measured and painted:
// what the canvas is handed must read as the text's letters in the font's code page, placed where
// the caret stands.
class EastAsianPaintingTest : public LayoutTest {
 protected:
  EastAsianPaintingTest() {
    doc.SetCanvas(&wide);
    doc.DBCSMode = wpdb_Enabled | wpdb_CalcCharWidth;
    SetTextWidth(250);
  }

  // The text's bytes in the font's page, laid out in that font.
  void Start(int charset, std::u16string_view text) {
    doc.CurrentAttr.Font = static_cast<std::uint8_t>(doc.Header.AddFont("East Asian", charset));
    std::string notation;
    for (char c : Page(charset).FromUtf16(text)) {
      if (std::string_view("\\/|^[]<>{}").find(c) != std::string_view::npos) notation += '\\';
      notation += c;
    }
    Format(notation);
  }

  void Paint() {
    wide.ForgetDrawing();
    doc.PaintWindow();
  }

  // Each drawn piece read on its own in its font's page, joined.
  std::u16string DrawnLetters() const {
    std::u16string letters;
    for (const auto& placed : wide.Placed) letters += Page(placed.Font.Charset()).ToUtf16(placed.Text);
    return letters;
  }

  static const TDoubleByteCodePage& Page(int charset) {
    return *TDoubleByteCodePage::Find(DoubleByteCodePageOfCharset(charset));
  }

  const TLocaleOverride western_{[] {
    TLocaleValues values;
    values.AnsiCodePage = 1252;
    return values;
  }};
  TFullWidthCanvas wide;
};

// The spelling check and a change of looks mark bytes, not characters, and a run has a longest
// length: none of them may split the drawn text between the two bytes of a pair.
TEST_F(EastAsianPaintingTest, EveryDrawnPieceHoldsWholePairs) {
  struct TCase {
    const char* Name;
    int Charset;
    std::u16string Text;
    int From, To;  // bytes given the style
    WrtStyle Style;
  } cases[] = {
      {"misspelt from a second byte", kJapaneseCharset, u"日本語のテキスト", 7, 16, afsMisSpelled},
      {"misspelt up to a first byte", kJapaneseCharset, u"、カタカナ", 1, 5, afsMisSpelled},
      {"bold up to a first byte", kTraditionalChineseCharset, u"繁體中文的文本", 0, 13, afsBold},
      {"longest run", kJapaneseCharset, std::u16string(TLinePainter::kMaxRun - 1, u'a') + u"日本", 0, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Start(c.Charset, c.Text);
    TLine* line = Line(0, 0);
    for (int i = c.From; i < c.To; ++i) line->Attrs[i].Style |= c.Style;
    Paint();
    EXPECT_EQ(DrawnLetters(), c.Text);
    int start = 0;
    for (const auto& placed : wide.Placed) {
      EXPECT_EQ(placed.X, doc.GetCharX(Par(0), line, start));
      start += static_cast<int>(placed.Text.size());
    }
  }
}

// Visible blanks show where the text has blanks, not where a pair's second byte has a blank's code.
TEST_F(EastAsianPaintingTest, ASecondByteShowsNoBlankMark) {
  doc.ViewOptions = wpShowSPC | wpShowHardSPC;
  Start(kJapaneseCharset, u"あい");  // 0x82 0xa0, 0x82 0xa2
  Paint();
  EXPECT_TRUE(wide.Polylines.empty());
}

// A pair is measured in its own font, whichever font the line's other text has, on the device the
// font's other widths come from: the caret then steps over the glyph the canvas draws.
TEST_F(EastAsianPaintingTest, APairIsMeasuredInItsOwnFont) {
  TFullWidthCanvas printer;
  printer.PixelsPerInch = 2 * 96;
  struct TCase {
    const char* Name;
    TCustomCanvas* Reference;
    int Width;
  } cases[] = {{"screen", nullptr, kFullWidth},
               {"printer at twice the resolution", &printer, kFullWidth / 2}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    doc.SetReferenceDevice(c.Reference);
    doc.SetWYSIWYG(c.Reference != nullptr);
    Start(kJapaneseCharset, u"ab日本cd");
    TLine* line = Line(0, 0);
    const int western = doc.Header.AddFont("Western", 0);
    for (int i : {0, 1, 6, 7}) line->Attrs[i].Font = static_cast<std::uint8_t>(western);
    doc.FormatAll();
    Paint();
    for (int pair : {2, 4})
      EXPECT_EQ(doc.GetCharX(Par(0), line, pair + 2) - doc.GetCharX(Par(0), line, pair), c.Width) << pair;
    int drawn = 0;
    for (const auto& placed : wide.Placed)
      if (placed.Font.Charset() == kJapaneseCharset)
        drawn += std::accumulate(placed.Advances.begin(), placed.Advances.end(), 0);
    EXPECT_EQ(drawn, 2 * c.Width);
  }
}

}  // namespace
