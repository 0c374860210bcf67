#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/model/wp_object_base.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/support/richtext/document_notation.h"

namespace {

class PositionsTest : public ::testing::Test {
 protected:
  void Build(std::string_view notation) { BuildDocument(doc, notation); }
  std::string Dump() const { return DumpDocument(doc); }
  TWPRTFTextIo doc;
};

TEST_F(PositionsTest, CursorInfoCountsParagraphEndsAsPositions) {
  struct TCase {
    const char* Doc;
    int Absolute;
    int Lines;
    int ParIndex;
    int PosInPar;
  } cases[] = {
      {"^ab/cd", 0, 0, 0, 0},
      {"ab/cd/^ef", 6, 2, 2, 0},
      {"ab|c^d/ef", 3, 1, 0, 3},
      {"ab/cd|e^f", 6, 2, 1, 3},
  };
  for (const TCase& c : cases) {
    Build(c.Doc);
    int absolute = -1, lines = -1, par = -1, pos = -1;
    doc.GetCursorInfo(absolute, lines, par, pos);
    EXPECT_EQ(absolute, c.Absolute) << c.Doc;
    EXPECT_EQ(lines, c.Lines) << c.Doc;
    EXPECT_EQ(par, c.ParIndex) << c.Doc;
    EXPECT_EQ(pos, c.PosInPar) << c.Doc;
    EXPECT_EQ(doc.GetCursorPos(), c.Absolute) << c.Doc;
  }
}

TEST_F(PositionsTest, SetCursorToPlacesByAbsolutePositionLineOrParagraph) {
  struct TCase {
    int Absolute;
    int Line;
    int ParIndex;
    int PosInPar;
    const char* Expected;
  } cases[] = {
      {2, 0, 0, 0, "ab^/cd|ef/g"},                                // a paragraph end stays in its paragraph
      {3, 0, 0, 0, "ab/^cd|ef/g"},  {5, 0, 0, 0, "ab/cd^|ef/g"},  // a line end is the end of that line
      {99, 0, 0, 0, "ab/cd|ef/g^"},                               // past the end: the end of the text
      {0, 2, 0, 0, "ab/cd|^ef/g"},                                // the third line at its start
      {0, 0, 1, 3, "ab/cd|e^f/g"},  {0, 0, 1, 9, "ab/cd|ef^/g"},  // kept within the paragraph
      {0, 0, 7, 0, "ab/cd|ef/g^"},                                // no such paragraph
  };
  for (const TCase& c : cases) {
    Build("ab/cd|ef/g");
    doc.SetCursorTo(c.Absolute, c.Line, c.ParIndex, c.PosInPar);
    EXPECT_EQ(Dump(), c.Expected) << c.Absolute << " " << c.Line << " " << c.ParIndex;
  }
}

TEST_F(PositionsTest, EveryAbsolutePositionRoundTrips) {
  Build("ab|cde/<pb>/fg|h");
  const int end = 3 + 2 + 1 + 1 + 3;
  for (int p = 1; p <= end - 1; ++p) {
    doc.SetCursorTo(p, 0, 0, 0);
    EXPECT_EQ(doc.GetCursorPos(), p);
  }
}

TEST_F(PositionsTest, PageStartsCountBreaksAndLaidOutStartsOnce) {
  Build("ab/cd|ef/<pb>gh/<pb>ij");
  doc.ParagraphByIndex(1)->FirstLine->Next->Flags |= lfPageStart;  // "ef"
  doc.ParagraphByIndex(2)->FirstLine->Flags |= lfPageStart;        // also broken by its paragraph
  doc.FirstPar->Flags |= parPageBreak;                             // the first paragraph's break never counts
  struct TCase {
    int Page;
    const char* Line;  // null: past the end
    int Absolute;
    int Stepped;
  } cases[] = {
      {0, "ab", 0, 0}, {1, "ef", 5, 2}, {2, "gh", 8, 3}, {3, "ij", 11, 4}, {4, nullptr, 14, 5},
  };
  for (const TCase& c : cases) {
    TParagraph* par = nullptr;
    TLine* line = nullptr;
    int absolute = -1;
    EXPECT_EQ(doc.FindPageStart(c.Page, par, absolute, line), c.Stepped) << c.Page;
    EXPECT_EQ(absolute, c.Absolute) << c.Page;
    if (c.Line == nullptr) {
      EXPECT_EQ(line, nullptr);
      EXPECT_EQ(par, nullptr);
    } else {
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(std::string(line->Text.get(), line->Length), c.Line);
    }
  }
  const int pages[] = {0, 0, 1, 2, 3};
  int n = 0;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      doc.Cursor = {par, line, 0};
      EXPECT_EQ(doc.GetCursorPage(), pages[n]) << n;
      ++n;
    }
}

TEST_F(PositionsTest, SelectedTextIsBoundedByTheMaximumForEitherBuffer) {
  Build("a[b/cd/e]f");
  std::vector<char> chars(16, 'x');
  EXPECT_EQ(doc.GetSelectedText(chars.data(), nullptr, 100), 6);
  EXPECT_EQ(std::string(chars.data()), "b\rcd\re");
  EXPECT_EQ(doc.GetSelectedText(chars.data(), nullptr, 5), 5);
  EXPECT_EQ(std::string(chars.data()), "b\rcd\r");
  std::vector<TAttr> attrs(3);
  EXPECT_EQ(doc.GetSelectedText(nullptr, attrs.data(), 3), 3);  // never past the given buffer
  EXPECT_EQ(doc.GetSelectedText(nullptr, nullptr, 0), 6);
  Build("ab^c");
  EXPECT_EQ(doc.GetSelectedText(chars.data(), nullptr, 5), 0);
}

TEST_F(PositionsTest, ShadedColourMixesTheEntryWithWhite) {
  doc.Header.ColorEntry(4) = {255, 0, 0, true};
  EXPECT_EQ(doc.ShadedColor(4, 50), 0x7F7FFF);
  EXPECT_EQ(doc.ShadedColor(4, 100), 0x0000FF);
  EXPECT_EQ(doc.ShadedColor(4, 0), 0xFFFFFF);
  // Shadings outside 0 to 100 stop at white and at the entry's colour.
  EXPECT_EQ(doc.ShadedColor(4, 255), 0x0000FF);
  EXPECT_EQ(doc.ShadedColor(4, -20), 0xFFFFFF);
  EXPECT_EQ(doc.ShadedColor(300, 100), doc.ShadedColor(kColorEntries - 1, 100));
}

TEST_F(PositionsTest, SelectingAnObjectDeselectsTheOthersAndTellsTheHook) {
  TTextObj* first = doc.AddObject(new TWPObjectBase);  // the document frees its objects
  TTextObj* second = doc.AddObject(new TWPObjectBase);
  std::vector<std::pair<TTextObj*, bool>> calls;
  doc.OnTextObjectSelect = [&calls](TObject*, TTextObj* record, bool selected) {
    calls.emplace_back(record, selected);
  };
  doc.SelectObject(first);
  doc.SelectObject(second);
  doc.SelectObject(second);  // already selected: nothing more
  EXPECT_EQ(calls, (std::vector<std::pair<TTextObj*, bool>>{{first, true}, {first, false}, {second, true}}));
  EXPECT_TRUE(doc.HasSelection());
  EXPECT_EQ(doc.SelectedObjectId, second->Id);
  doc.SelectObject(nullptr);
  EXPECT_FALSE(second->Selected);
  EXPECT_FALSE(doc.HasSelection());
}

TEST_F(PositionsTest, ChangeCharAttrAppliesEachMask) {
  TAttr start;
  start.Font = 1;
  start.Size = 10;
  start.Color = 0x21;
  start.BGColor = 0;
  start.Style = afsBold | afsSub;
  TAttr source;
  source.Font = 4;
  source.Size = 3;
  source.Color = 0x53;
  source.BGColor = 9;
  source.Style = afsItalic | afsSuper;
  source.Tag = 7;
  struct TCase {
    std::uint32_t Mask;
    bool Extended;
    int Font, Size, Color, BG;
    WrtStyle Style;
  } cases[] = {
      {0x1, false, 4, 10, 0x21, 0, afsBold | afsSub},
      {0x2, false, 1, 3, 0x21, 0, afsBold | afsSub},
      {0x4, false, 1, 13, 0x21, 0, afsBold | afsSub},
      {0x8, false, 1, 7, 0x21, 0, afsBold | afsSub},
      {0x10, false, 1, 10, 0x23, 0, afsBold | afsSub},  // the low half only
      {0x20, false, 1, 10, 0x51, 0, afsBold | afsSub},  // the high half only
      {0x30, true, 1, 10, 0x53, 9, afsBold | afsSub},
      {0x40, false, 1, 10, 0x21, 0, afsBold | afsItalic | afsSuper},  // superscript clears subscript
      {0x400, false, 1, 10, 0x21, 0, afsBold | afsSub},
  };
  for (const TCase& c : cases) {
    doc.ExtendedColorMode = c.Extended;
    TAttr attr = start;
    doc.ChangeCharAttr(nullptr, attr, c.Mask, source, nullptr);
    EXPECT_EQ(attr.Font, c.Font) << std::hex << c.Mask;
    EXPECT_EQ(attr.Size, c.Size) << std::hex << c.Mask;
    EXPECT_EQ(attr.Color, c.Color) << std::hex << c.Mask;
    EXPECT_EQ(attr.BGColor, c.BG) << std::hex << c.Mask;
    EXPECT_EQ(attr.Style, c.Style) << std::hex << c.Mask;
    EXPECT_EQ(attr.Tag, 7) << std::hex << c.Mask;
  }
}

TEST_F(PositionsTest, ReplacingMasksClearTheirStyleGroupBeforeSetting) {
  TAttr source;
  source.Style = afsItalic;
  struct TCase {
    std::uint32_t Mask;
    WrtStyle Expected;
  } cases[] = {
      {0x80, afsProtected | afsItalic},
      {0x100, afsHidden | afsProtected | afsItalic},
      {0x200, afsSub | afsHidden | afsProtected | afsBookmark | afsItalic},
  };
  for (const TCase& c : cases) {
    TAttr attr;
    attr.Style = afsBold | afsSub | afsHidden | afsProtected | afsBookmark;
    doc.ChangeCharAttr(nullptr, attr, c.Mask, source, nullptr);
    EXPECT_EQ(attr.Style, c.Expected) << std::hex << c.Mask;
  }
}

TEST_F(PositionsTest, ACharacterTakesTheMetricsOfItsNewFontAndGrowsItsLine) {
  TCharWidthTable& font = doc.CurrentFontEntry();
  font.Height = 20;
  font.Base = 15;
  font.Widths['a'] = 7;
  struct TCase {
    WrtStyle Style;
    bool ShowHidden;
    int Width, Height;
  } cases[] = {
      {0, false, 7, 20},
      {afsHidden, false, 0, 20},  // hidden text takes no room
      {afsHidden, true, 7, 20},
      {afsIsObject, false, 3, 4},  // an object keeps its own size
  };
  for (const TCase& c : cases) {
    doc.ShowHiddenText = c.ShowHidden;
    TLine line;
    line.Height = 10;
    line.Base = 5;
    TAttr attr;
    attr.Style = c.Style;
    attr.Width = 3;
    attr.Height = 4;
    doc.ChangeCharAttr(&line, attr, 0, TAttr{}, "a");
    EXPECT_EQ(attr.Width, c.Width) << c.Style;
    EXPECT_EQ(attr.Height, c.Height) << c.Style;
    EXPECT_EQ(line.Height, c.Style == afsIsObject ? 10 : 20) << c.Style;
    EXPECT_EQ(line.Base, c.Style == afsIsObject ? 5 : 15) << c.Style;
  }
}

TEST_F(PositionsTest, SizeChangesStopAtTheByteRange) {
  struct TCase {
    std::uint32_t Mask;
    int Size;
    int By;
    int Expected;
  } cases[] = {{0x4, 250, 10, 255}, {0x8, 10, 10, 1}, {0x8, 10, 30, 1}, {0x8, 10, 9, 1}, {0x8, 10, 4, 6}};
  for (const TCase& c : cases) {
    TAttr attr;
    attr.Size = static_cast<std::uint8_t>(c.Size);
    TAttr source;
    source.Size = static_cast<std::uint8_t>(c.By);
    doc.ChangeCharAttr(nullptr, attr, c.Mask, source, nullptr);
    EXPECT_EQ(attr.Size, c.Expected) << c.Size << " " << c.By;
  }
}

TEST_F(PositionsTest, TagsOfMarkedCharactersAreKept) {
  TAttr source;
  source.Tag = 9;
  for (WrtStyle kept : {afsIsObject, afsIsFootnote, afsIsInsertpoint, afsBookmark}) {
    TAttr attr;
    attr.Style = kept;
    attr.Tag = 2;
    doc.ChangeCharAttr(nullptr, attr, 0, source, nullptr);
    EXPECT_EQ(attr.Tag, 2) << kept;
  }
  doc.TakeTypingTag = true;
  doc.CurrentAttr.Tag = 5;
  TAttr attr;
  attr.Style = afsIsObject;
  doc.ChangeCharAttr(nullptr, attr, 0, source, nullptr);
  EXPECT_EQ(attr.Tag, 5);
}

}  // namespace
