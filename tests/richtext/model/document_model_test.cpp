#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "richtext/model/special_text_property.h"
#include "richtext/model/wp_defs.h"
#include "tests/richtext/model/model_fixture.h"

namespace {

using DocumentModelTest = ModelTest;

TEST_F(DocumentModelTest, NotationRoundTrips) {
  const char* samples[] = {
      "^",
      "ab^c",
      "ab|cd/ef/^/g",
      "a[bc]^d",
      "a]bc[d^",
      "<prot,cell,li=120,num=3,ctr=7>x/<brd>y/<brdx,flags=16>^z",
      "x{P:ab}y{O3}{I7:n}{A7:a^uto}{DE:q}",
      "^\\/\\|\\^\\[\\]\\{\\}\\<\\>\\\\",
  };
  for (const char* sample : samples) {
    Build(sample);
    EXPECT_EQ(Dump(), sample);
  }
}

// A described line longer than a line record holds goes on in further line records of the same
// paragraph; no character is lost and the cursor keeps its place in the text.
TEST_F(DocumentModelTest, NotationSplitsLinesLongerThanALineRecord) {
  const std::string text(70000, 'a');
  Build(text + "^b");
  std::string joined;
  int lines = 0;
  for (const TLine* line = doc.FirstPar->FirstLine; line != nullptr; line = line->Next, ++lines) {
    EXPECT_LE(line->Length, kMaxLineLength);
    joined.append(line->Text.get(), line->Length);
  }
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(joined, text + "b");
  EXPECT_EQ(doc.Cursor.Line, LastLine(doc.FirstPar));
  EXPECT_EQ(doc.Cursor.Pos, 70000 - 2 * kMaxLineLength);
  EXPECT_EQ(Check(), "");
}

TEST_F(DocumentModelTest, NewDocumentHoldsOneEmptyParagraph) {
  EXPECT_EQ(Dump(), "^");
  EXPECT_TRUE(doc.IsEmpty());
  EXPECT_EQ(doc.CountParagraphs(), 0);
  EXPECT_EQ(doc.FirstPar->FirstLine->Capacity, 44);
  EXPECT_EQ(doc.MemoryFormat(), fmRichText);
  EXPECT_TRUE(doc.Header.RichText);
  EXPECT_EQ(doc.Header.UsedUnit, UnitIn);
  EXPECT_EQ(doc.Header.GetDefaultTabstop(), 254);
  EXPECT_EQ(doc.EditOptions, TWPEditOptions{wpObjectDeletion});
  EXPECT_EQ(doc.CurrentAttr.Size, 10);
  EXPECT_EQ(doc.FontCacheSize(), 50);
  EXPECT_TRUE(doc.InsertMode);
  EXPECT_EQ(doc.InsertPointAttr.Kind, WrtStyle{afsIsInsertpoint});
  EXPECT_EQ(doc.InsertPointAttr.TextColor(), 0x0000FFu);
  EXPECT_EQ(doc.HiddenTextAttr.Hidden(), tsTRUE);
  EXPECT_EQ(doc.HyperlinkTextAttr.Underline(), tsTRUE);
  EXPECT_EQ(doc.HyperlinkTextAttr.UnderlineColor(), 0xFF0000u);
  EXPECT_EQ(doc.BookmarkTextAttr.UnderlineColor(), 0x008000u);
  EXPECT_EQ(Check(), "");
}

TEST_F(DocumentModelTest, CountsParagraphsAndEmptiness) {
  struct Case {
    const char* text;
    int count;
    bool empty;
  } cases[] = {
      {"", 0, true}, {"|", 0, false}, {"|x", 1, false}, {"x", 1, false}, {"/", 2, false}, {"a/b/c", 3, false},
  };
  for (const Case& c : cases) {
    Build(c.text);
    EXPECT_EQ(doc.CountParagraphs(), c.count) << c.text;
    EXPECT_EQ(doc.IsEmpty(), c.empty) << c.text;
  }
}

TEST_F(DocumentModelTest, ParagraphQueries) {
  Build("ab|cd/efg//h");
  EXPECT_EQ(doc.ParagraphLengthByIndex(0), 4);
  EXPECT_EQ(doc.ParagraphLengthByIndex(2), 0);
  EXPECT_EQ(doc.ParagraphLengthByIndex(9), 0);
  EXPECT_EQ(TWPRTFText::ParagraphIndexOf(doc.FirstPar, Par(3)), 4);
  EXPECT_EQ(TWPRTFText::ParagraphIndexOf(Par(1), Par(0)), -1);
  EXPECT_EQ(TWPRTFText::ParagraphIndexOf(doc.FirstPar, nullptr), -1);
  EXPECT_EQ(LastLine(Par(0)), Line(0, 1));
  EXPECT_EQ(LastLine(nullptr), nullptr);
  EXPECT_EQ(doc.ParagraphByIndex(-1), nullptr);
}

TEST(BorderSideColorTest, ReadsBothColourLayouts) {
  TParBorder border;
  // Colour bytes 0x21, 0x43, 0x05, 0x06: two sides a byte (left and right, then top and bottom,
  // the first in the low half), or a byte a side (left, top, right, bottom).
  const std::array<std::uint8_t, kBorderColorBytes> colors{0x21, 0x43, 0x05, 0x06};
  std::copy(colors.begin(), colors.end(), border.Data + kBorderColorByte);
  struct Case {
    TBorderSide Side;
    int Small;
    int Extended;
  };
  for (const Case& c : {Case{bsLeft, 0x1, 0x21}, Case{bsRight, 0x2, 0x05}, Case{bsTop, 0x3, 0x43},
                        Case{bsBottom, 0x4, 0x06}}) {
    EXPECT_EQ(BorderSideColor(border, c.Side, false), c.Small) << c.Side;
    EXPECT_EQ(BorderSideColor(border, c.Side, true), c.Extended) << c.Side;
  }
}

TEST(BorderSideColorTest, EachSideIsWrittenAloneInBothColourLayouts) {
  constexpr TBorderSide kSides[] = {bsLeft, bsTop, bsRight, bsBottom};
  for (const bool extended : {false, true}) {
    TParBorder border;
    // The attribute command gives some sides a colour and leaves the others theirs.
    for (const TBorderSide side : kSides)
      SetBorderSideColor(border, side, static_cast<std::uint8_t>(side + 1), extended);
    SetBorderSideColor(border, bsRight, 9, extended);
    for (const TBorderSide side : kSides)
      EXPECT_EQ(BorderSideColor(border, side, extended), side == bsRight ? 9 : side + 1)
          << side << (extended ? " extended" : " small");
    EXPECT_EQ(border.Data[kBorderWidthByte], 0);
    EXPECT_EQ(border.Data[kBorderSpaceByte], 0);
  }
  TParBorder border;
  SetBorderSideColor(border, bsTop, 0x1B, false);
  EXPECT_EQ(BorderSideColor(border, bsTop, false), 0xB) << "a half byte keeps the index's low half";
  EXPECT_EQ(BorderSideColor(border, bsBottom, false), 0);
}

TEST_F(DocumentModelTest, CursorPositionsCountEachParagraphEndOnce) {
  struct Case {
    int position;
    const char* expected;
  } cases[] = {
      {0, "^ab|cd/efg//h"},  {1, "a^b|cd/efg//h"},   {2, "ab|^cd/efg//h"},  // a line end is the next start
      {4, "ab|cd^/efg//h"},  {5, "ab|cd/^efg//h"},   {9, "ab|cd/efg/^/h"},  {10, "ab|cd/efg//^h"},
      {11, "ab|cd/efg//h^"}, {500, "ab|cd/efg//h^"}, {-4, "^ab|cd/efg//h"},
  };
  for (const Case& c : cases) {
    Build("ab|cd/efg//h");
    doc.SetCursorPosition(c.position);
    EXPECT_EQ(Dump(), c.expected) << c.position;
  }
  for (int p = 0; p <= 11; ++p) {
    doc.SetCursorPosition(p);
    EXPECT_EQ(doc.GetCursorPosition(), p);
  }
}

TEST_F(DocumentModelTest, ParagraphTextFitsTheCallersBuffer) {
  Build("ab|cd/efg");
  struct Case {
    int paragraph;
    std::size_t size;
    const char* text;
  } cases[] = {
      {0, 10, "abcd"}, {0, 4, "ab"}, {0, 2, ""}, {0, 1, ""}, {1, 5, "efg"}, {2, 10, ""}, {-1, 10, ""},
  };
  for (const Case& c : cases) {
    std::array<char, 16> buffer;
    buffer.fill('#');
    const int length = doc.GetParagraphText(c.paragraph, std::span(buffer.data(), c.size));
    EXPECT_EQ(std::string(buffer.data(), static_cast<std::size_t>(length)), c.text)
        << c.paragraph << "/" << c.size;
    EXPECT_EQ(buffer[static_cast<std::size_t>(length)], 0);
    EXPECT_EQ(buffer[c.size], '#') << "wrote past the buffer";
  }
  EXPECT_EQ(doc.GetParagraphText(0, {}), 0);
}

TEST(CopyParagraphTextTest, CopiesAcrossLinesWithinTheBuffer) {
  TWPRTFText doc;
  BuildDocument(doc, "ab|cd|e");
  struct Case {
    int start, count;
    std::size_t size;
    const char* text;
  } cases[] = {
      {0, 10, 10, "abcde"}, {1, 3, 10, "bcd"}, {3, 10, 10, "de"}, {-2, 2, 10, "ab"},
      {0, 10, 3, "ab"},     {2, 0, 10, ""},    {9, 3, 10, ""},
  };
  for (const Case& c : cases) {
    std::array<char, 12> buffer;
    buffer.fill('#');
    const int copied = CopyParagraphText(doc.FirstPar, c.start, std::span(buffer.data(), c.size), c.count);
    EXPECT_EQ(std::string(buffer.data()), c.text) << c.start << "," << c.count;
    EXPECT_EQ(copied, static_cast<int>(std::string(c.text).size()));
    EXPECT_EQ(buffer[c.size], '#');
  }
  EXPECT_EQ(CopyParagraphText(doc.FirstPar, 0, {}, 5), 0);
}

TEST_F(DocumentModelTest, MemoryFormatSwitchesEveryChain) {
  Build("ab/c");
  doc.GetSpecialText(srAllPages, kHeaderText)->SetParagraphs(TakeChain(doc, "head"));
  doc.CurrentAttr.Size = 0;
  doc.SetMemoryFormat(fmPlainText);
  EXPECT_EQ(doc.MemoryFormat(), fmPlainText);
  EXPECT_FALSE(doc.Header.RichText);
  EXPECT_EQ(Check(), "");
  doc.SetMemoryFormat(fmRichText);
  EXPECT_EQ(Check(), "");
  EXPECT_EQ(Dump(), "^ab/c");
  EXPECT_EQ(doc.CurrentAttr.Size, 10);
  const TLine* line = doc.FirstPar->FirstLine;
  for (int i = 0; i <= line->Length; ++i) {
    EXPECT_EQ(line->Attrs[i].Size, 10);
    EXPECT_EQ(line->Attrs[i].Width, 16);  // from the font cache
  }
  EXPECT_NE(doc.GetSpecialText(srAllPages, kHeaderText)->First->FirstLine->Attrs, nullptr);
}

TEST_F(DocumentModelTest, FontCacheKeepsAtLeastOneEntryInLayoutUnits) {
  doc.SetFontCacheSize(0);
  EXPECT_EQ(doc.FontCacheSize(), 1);
  EXPECT_EQ(doc.CurrentFontEntry().Widths[65], 16);
  EXPECT_EQ(doc.CurrentFontEntry().Height, 16);
  doc.ScreenResolution = 96;
  doc.ScreenResMode = rm1440;
  doc.ResetFontCache();
  EXPECT_EQ(doc.CurrentFontEntry().Height, 240);
  EXPECT_EQ(doc.CurrentFontEntry().Base, 210);
  EXPECT_EQ(doc.ScreenToLayout(1), 15);
  EXPECT_EQ(doc.LayoutToScreen(22), 1);  // 1.47 rounds to 1
  EXPECT_EQ(doc.LayoutToScreen(23), 2);
  doc.ScreenResMode = rmNormal;
  EXPECT_EQ(doc.ScreenToLayout(7), 7);
}

TEST_F(DocumentModelTest, ClearEmptiesAllButWhatTheKeepSwitchKeeps) {
  Build("ab/cd^");
  doc.Header.AddFontName("Courier");
  doc.GetSpecialText(srAllPages, kHeaderText);
  doc.TagNames.AddNamed("point", {});
  doc.BookmarkNames.Add("mark");
  doc.KeepSpecialTexts = true;
  EXPECT_TRUE(doc.Clear());
  EXPECT_EQ(Dump(), "^");
  EXPECT_EQ(doc.FirstPar->FirstLine->Capacity, 104);
  EXPECT_EQ(doc.Header.Font(0).Name, "Courier");
  EXPECT_EQ(doc.SpecialTextCount(), 1);
  EXPECT_EQ(doc.TagNames.Count(), 0);
  EXPECT_EQ(doc.BookmarkNames.Count(), 0);
  doc.KeepSpecialTexts = false;
  EXPECT_TRUE(doc.Clear());
  EXPECT_TRUE(doc.Header.Font(0).Name.empty());
  EXPECT_EQ(doc.SpecialTextCount(), 0);
  EXPECT_EQ(Check(), "");
}

TEST_F(DocumentModelTest, ClearKeepsTheFontsOfTheKeptHeaderAndFooterTexts) {
  doc.Header.AddFontName("Courier");
  const int arial = doc.Header.AddFontName("Arial");
  const int times = doc.Header.AddFontName("Times New Roman");
  ASSERT_EQ(times, 2);
  TWPSpecialTextProperty* header = doc.GetSpecialText(srAllPages, kHeaderText);
  header->SetParagraphs(TakeChain(doc, "head"));
  header->First->FirstLine->Attrs[0].Font = static_cast<std::uint8_t>(times);
  doc.KeepSpecialTexts = true;
  EXPECT_TRUE(doc.Clear());
  EXPECT_EQ(doc.Header.Font(header->First->FirstLine->Attrs[0].Font).Name, "Times New Roman");
  EXPECT_EQ(doc.Header.Font(arial).Name, "Arial");
  // A font the next text brings does not take a slot the kept texts use.
  EXPECT_EQ(doc.Header.AddFontName("Verdana"), 3);
}

TEST_F(DocumentModelTest, ClearRefusedWhileBusySaysSo) {
  Build("text");
  doc.Busy = true;
  EXPECT_FALSE(doc.Clear());
  EXPECT_EQ(Dump(), "^text");
  doc.Busy = false;
}

TEST_F(DocumentModelTest, ClearReportsTheEmptyUndoUnlessRestoring) {
  int reported = -1;
  doc.OnUNDOKindChanged = [&](TObject*, TWPUndoKind kind) { reported = kind; };
  doc.Clear();
  EXPECT_EQ(reported, 0);
  reported = -1;
  doc.RestoringFromUndo = true;
  doc.Clear();
  EXPECT_EQ(reported, -1);
}

}  // namespace
