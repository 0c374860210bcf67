#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "base/platform_services.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/wp_list.h"

#include "tests/richtext/layout/layout_fixture.h"

namespace {

struct TBreakCase {
  const char* Start;
  int Width;  // characters
  TWPDBCSMode DBCS;
  const char* Lines;
};

// A Japanese system, whose code page 932 makes double-byte pairs of the bytes of the text.
TLocaleValues JapaneseSystem() {
  TLocaleValues values;
  values.AnsiCodePage = 932;
  return values;
}

class LineBreakingTest : public LayoutTest {
 protected:
  std::string Broken(const TBreakCase& c) {
    SetTextWidth(c.Width);
    doc.DBCSMode = c.DBCS;
    Format(c.Start);
    return Dump();
  }
};

TEST_F(LineBreakingTest, DealsCharactersIntoLinesThatFit) {
  const TBreakCase cases[] = {
      {"aaa bbb ccc", 7, 0, "^aaa bbb |ccc"},
      // A word longer than the line is split where it stops fitting.
      {"abcdefghij", 4, 0, "^abcd|efgh|ij"},
      {"aaa bbbbbbbbbb c", 5, 0, "^aaa |bbbbb|bbbbb |c"},
      // Blanks hang beyond the margin rather than start a line.
      {"ab      cd", 4, 0, "^ab      |cd"},
      // A line feed ends its line; a line that fits stays one line.
      {"ab\ncd ef", 7, 0, "^ab\n|cd ef"},
      {"aaa|bbb", 20, 0, "^aaabbb"},
      // Without word wrap at blanks a line ends at the character that does not fit.
      {"aaa bbb", 5, wpdb_NoWordWrapAtSpace, "^aaa b|bb"},
      // A no-wrap paragraph is one line whatever its width.
      {"<flags=256>aaa bbb ccc", 4, 0, "<flags=256>^aaa bbb ccc"},
  };
  for (const TBreakCase& c : cases) EXPECT_EQ(Broken(c), c.Lines) << c.Start;
}

TEST_F(LineBreakingTest, DoubleBytePairsStayTogether) {
  const TLocaleOverride japanese(JapaneseSystem);
  const TBreakCase cases[] = {
      // A lone lead byte at the end is not read past.
      {"ab\x81", 2, wpdb_Enabled, "^ab|\x81"},
      {"a\x81x", 2, wpdb_Enabled, "^a|{D:\x81}{E:x}"},
      {"\x81xa", 1, wpdb_Enabled, "^{D:\x81}{E:x}|a"},
  };
  for (const TBreakCase& c : cases) EXPECT_EQ(Broken(c), c.Lines) << c.Start;
}

// Japanese text breaks between two kana or ideographs, not only at blanks; a closing sign goes with
// the character before it and an opening bracket with the one after it. In code page 932 "\x82\xa0"
// is あ, "\x82\xa2" い, "\x82\xa4" う, "\x82\xa6" え, "\x81\x42" 。 and "\x81\x75" 「.
TEST_F(LineBreakingTest, JapaneseLinesBreakBetweenKanaButNotBeforeAClosingSign) {
  const TLocaleOverride japanese(JapaneseSystem);
  const TBreakCase cases[] = {
      {"J: \x82\xa0\x82\xa2\x82\xa4\x82\xa6", 7, wpdb_Enabled,
       "^J: {D:\x82}{E:\xa0}{D:\x82}{E:\xa2}|{D:\x82}{E:\xa4}{D:\x82}{E:\xa6}"},
      {"J: \x82\xa0\x82\xa2\x81\x42\x82\xa4", 7, wpdb_Enabled,
       "^J: {D:\x82}{E:\xa0}|{D:\x82}{E:\xa2}{D:\x81}{E:B}{D:\x82}{E:\xa4}"},
      {"J: \x82\xa0\x81\x75\x82\xa2", 7, wpdb_Enabled, "^J: {D:\x82}{E:\xa0}|{D:\x81}{E:u}{D:\x82}{E:\xa2}"},
  };
  for (const TBreakCase& c : cases) EXPECT_EQ(Broken(c), c.Lines) << c.Start;
}

// The system's code page only tells lead bytes apart; on Windows reading it reads every format of
// the locale, which a layout of a long text must not do once a line, nor once a paragraph where
// no pair is told apart.
TEST_F(LineBreakingTest, LayingTextOutReadsTheLocaleOncePerParagraphAtMost) {
  const struct {
    TWPDBCSMode DBCS;
    int MostReads;
    const char* Lines;
  } cases[] = {
      {0, 0, "^aaa |bbb |ccc |ddd/eee |fff"},
      // Measuring and breaking each read it once for each of the two paragraphs of six lines.
      {wpdb_Enabled, 4, "^aaa |bbb |ccc |ddd/eee |fff"},
  };
  for (const auto& c : cases) {
    SetTextWidth(4);
    doc.DBCSMode = c.DBCS;
    Format("aaa bbb ccc ddd/eee fff");
    int reads = 0;
    TLocaleOverride counted([&reads] {
      ++reads;
      return TLocaleValues();
    });
    doc.FormatAll();
    EXPECT_LE(reads, c.MostReads) << c.DBCS;
    EXPECT_EQ(Dump(), c.Lines) << c.DBCS;
  }
}

TEST_F(LineBreakingTest, CursorAndSelectionKeepTheirCharacters) {
  const TBreakCase cases[] = {
      // A cursor at the end of a line that wrapped moves to the next line's start.
      {"aaa ^bbb", 4, 0, "aaa |^bbb"},
      {"aa^a bbb", 4, 0, "aa^a |bbb"},
      {"aaa b^bb", 4, 0, "aaa |b^bb"},
      // A selection end exactly at a line's end stays on that line.
      {"[aaa ]bbb", 4, 0, "[^aaa ]|bbb"},
      {"aaa [bb]b ccc", 4, 0, "^aaa [|bb]b |ccc"},
  };
  for (const TBreakCase& c : cases) EXPECT_EQ(Broken(c), c.Lines) << c.Start;
}

TEST_F(LineBreakingTest, BreakingAtACharacterStartsALineThereAndRewrapsTheRest) {
  struct TSplitCase {
    const char* Start;
    int Width;   // characters
    int Offset;  // from the paragraph's start
    bool StoredLines;
    const char* Lines;
  };
  const TSplitCase cases[] = {
      {"^aaa bbb ccc", 20, 4, false, "^aaa |bbb ccc"},
      // Mid-word; what follows the split wraps anew, here to one line.
      {"^aaa bbb ccc", 7, 5, false, "^aaa b|bb ccc"},
      // In a later line of the paragraph; the cursor keeps its character.
      {"aaa bbb cc^c", 4, 9, false, "aaa |bbb |c|c^c"},
      // Lines a file brought keep their breaks beside the new one.
      {"^aaa |bbb ccc |ddd", 40, 6, true, "^aaa |bb|b ccc |ddd"},
  };
  for (const TSplitCase& c : cases) {
    SetTextWidth(c.Width);
    doc.KeepStoredLines = c.StoredLines;
    Format(c.Start);
    doc.BreakParagraphAt(Par(0), c.Offset);
    EXPECT_EQ(Dump(), c.Lines) << c.Start << " at " << c.Offset;
    EXPECT_EQ(Line(0, 1)->Y, Line(0, 0)->Y + Line(0, 0)->Height) << "the split line is laid out";
  }
}

// Margins a third of a pixel past a whole one: the page's pixels less each margin's pixels leave room
// for 50 characters, the twips between the margins converted at once only for 49.
TEST_F(LineBreakingTest, TheRoomBetweenTheMarginsStaysTheSameWhenTheResolutionIsTakenAgain) {
  constexpr int kMarginTW = 1880;                // 125 pixels and a third
  constexpr int kPageTW = 550 * kTwipsPerPixel;  // 300 pixels between the margins
  doc.Header.SetLeftMargin(kMarginTW);
  doc.Header.SetRightMargin(kMarginTW);
  doc.Header.SetPageWidth(kPageTW);
  const std::string fifty(50, 'x');
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"margins set last", [] {}},
      // A zoom there and back takes the canvas's resolution again, as a new canvas does.
      {"resolution taken again",
       [this] {
         doc.SetZooming(200);
         doc.SetZooming(100);
       }},
  };
  for (const auto& [name, change] : cases) {
    change();
    Format(fifty);
    EXPECT_EQ(Dump(), "^" + fifty) << name;
  }
}

TEST_F(LineBreakingTest, ABoxOfItsOwnWidthWrapsTheTextUntilThePageIsGivenBack) {
  TWideWindow window;
  doc.Host = &window;
  SetTextWidth(20);
  Format("aaa bbb ccc ddd");
  const int pageWindow = doc.WindowWidth();
  // A box 8 characters wide, standing off the canvas's left and top edges.
  const TRect box{30, 20, 30 + 8 * kCharWidth, 20 + 2 * kLineHeight};
  doc.SetWindowBox(box);
  doc.FormatAll();
  EXPECT_EQ(Dump(), "^aaa bbb |ccc ddd");
  EXPECT_EQ(doc.WindowWidth(), box.Right);
  EXPECT_EQ(doc.WindowHeight(), box.Bottom);

  doc.SetWindowBox({});
  doc.FormatAll();
  EXPECT_EQ(Dump(), "^aaa bbb ccc ddd");
  EXPECT_EQ(doc.WindowWidth(), pageWindow);
  doc.Host = nullptr;
}

TEST_F(LineBreakingTest, ComparisonReportsWhatChanged) {
  SetTextWidth(9);
  Format("<align=3>aaa bbb ccc/ddd");
  EXPECT_EQ(doc.BreakParagraph(Par(0), true), 0);
  for (TLine* line = Par(0)->FirstLine; line != nullptr; line = line->Next)
    EXPECT_FALSE(line->Flags & lfChanged);

  SetTextWidth(10);  // the same lines, stretched wider
  EXPECT_EQ(doc.BreakParagraph(Par(0), true), 1);
  EXPECT_TRUE(Line(0, 0)->Flags & lfChanged);
  EXPECT_FALSE(Line(0, 1)->Flags & lfChanged);

  SetTextWidth(4);
  EXPECT_EQ(doc.BreakParagraph(Par(0), true), 3);  // one line more
}

// Breaking a paragraph again takes no new buffers for lines whose own still hold their new text; a
// line that shrank far below its buffer gives the room back.
TEST_F(LineBreakingTest, BreakingAgainKeepsTheBuffersThatHoldTheNewLines) {
  SetTextWidth(9);
  Format("aaa bbb ccc/ddd");
  const char* first = Line(0, 0)->Text.get();
  const TAttr* attrs = Line(0, 0)->Attrs.get();
  const char* second = Line(0, 1)->Text.get();
  doc.BreakParagraph(Par(0), false);
  EXPECT_EQ(Line(0, 0)->Text.get(), first);
  EXPECT_EQ(Line(0, 0)->Attrs.get(), attrs);
  EXPECT_EQ(Line(0, 1)->Text.get(), second);
  EXPECT_EQ(Dump(), "^aaa bbb |ccc/ddd");

  SetTextWidth(40);
  doc.BreakParagraph(Par(0), false);
  SetTextWidth(1);
  doc.BreakParagraph(Par(0), false);
  EXPECT_EQ(Line(0, 0)->Length, 1);
  EXPECT_LT(Line(0, 0)->Capacity, 12);
  EXPECT_EQ(Line(0, 0)->Text[1], '\0');
}

TEST_F(LineBreakingTest, ComparedLinesOfTheSameShapeKeepTheirPlacesOnThePages) {
  // Typing that keeps the lines' shape lays nothing out again: the lines keep their pages, and the
  // third one the mark that it starts the second page.
  struct Case {
    const char* Edit;
    std::function<void()> Change;
    const char* Lines;
  };
  const Case cases[] = {
      {"nothing", [] {}, "^aaa |bbb |cc"},
      {"a character typed on the second page", [this] { doc.InsertChar(Par(0), Line(0, 2), 'x', 2); },
       "^aaa |bbb |ccx"},
      {"a character typed on the first page", [this] { doc.InsertChar(Par(0), Line(0, 0), 'x', 0); },
       "^xaaa |bbb |cc"},
  };
  for (const Case& c : cases) {
    SetTextWidth(5);
    SetPageLines(2);
    Format("aaa bbb cc");
    ASSERT_TRUE(Line(0, 2)->Flags & lfPageStart);
    c.Change();
    doc.MeasureParagraph(Par(0));
    doc.BreakParagraph(Par(0), true);
    ASSERT_EQ(Dump(), c.Lines) << c.Edit;
    EXPECT_TRUE(Line(0, 2)->Flags & lfPageStart) << c.Edit;
    EXPECT_FALSE((Line(0, 0)->Flags | Line(0, 1)->Flags) & lfPageStart) << c.Edit;
    EXPECT_EQ(Line(0, 2)->PageNumber, 1) << c.Edit;
  }
}

TEST_F(LineBreakingTest, ANumberKeepsItsRoomWhenAnEditEmptiedTheFirstLineRecord) {
  // Deleting the first word empties the paragraph's first line record: the number in front of the
  // line that the break makes takes its 4 characters' room all the same.
  SetTextWidth(20);
  TNumberLevel level;
  level.Style = wp_1;
  level.Indent = 4 * kCharWidth * kTwipsPerPixel;
  Format("aaa bbb ccc ddd eee fff");
  Par(0)->NumberStyle = FindOrAddNumberStyle(doc.NumberStyles, level);
  doc.FormatAll();
  ASSERT_EQ(Dump(), "<num=1>^aaa bbb ccc ddd |eee fff");
  doc.DeleteTextInParagraph(Par(0), 0, 4);
  ASSERT_EQ(Par(0)->FirstLine->Length, 0);
  doc.MeasureParagraph(Par(0));
  doc.BreakParagraph(Par(0), true);
  EXPECT_EQ(Dump(), "<num=1>^bbb ccc ddd eee |fff");
}

TEST_F(LineBreakingTest, ACellComparesItsLinesAsTheRowPlacesThem) {
  SetTextWidth(20);
  // A row of two cells, the second one two lines high, then a paragraph.
  BuildDocument(doc, "<flags=3072>aaa aaa/<flags=2560>bbb bbb bbb/c");
  for (int n = 0; n < 2; ++n) GetTableObject(Par(n))->Width = 127;
  doc.FormatAll();
  ASSERT_EQ(Line(1, 1)->Next, nullptr);
  ASSERT_EQ(Line(0, 0)->Height, 2 * kLineHeight) << "the first cell is filled to the row's height";

  // Narrowed, the first cell wraps to the row's height of its own and needs no filler.
  GetTableObject(Par(0))->Width = 60;
  EXPECT_EQ(doc.BreakParagraph(Par(0), true), 3);
  ASSERT_NE(Line(0, 1), nullptr);
  EXPECT_EQ(Line(0, 1)->Height, kLineHeight);
  EXPECT_EQ(Line(0, 1)->Y + Line(0, 1)->Height, Line(1, 1)->Y + Line(1, 1)->Height)
      << "both cells end at the row's bottom";
  EXPECT_EQ(Line(2, 0)->Y, 2 * kLineHeight);
  EXPECT_EQ(doc.BreakParagraph(Par(0), true), 0) << "broken again unchanged, nothing to report";
}

TEST_F(LineBreakingTest, ANoWrapParagraphPastItsMarginBreaksTheSameWayAgain) {
  // The third character reaches across the margin; the tab after it lands on a stop one pixel on,
  // which would fit inside the margin if the characters before it were measured without room.
  doc.Header.SetPageWidth(14 * kTwipsPerPixel);
  doc.Header.SetDefaultTabstop(kTwipsPerPixel);
  Format("<flags=256>aaa\tb");
  EXPECT_EQ(doc.BreakParagraph(Par(0), true), 0);
  EXPECT_EQ(Line(0, 0)->Attrs[3].Width, 0);
}

TEST_F(LineBreakingTest, EveryCharacterIsDealtOutAndNoLinePassesTheLimit) {
  // An embedded 0 is text too, and a no-wrap paragraph still splits its records at the limit.
  std::string text = "ab";
  text += '\0';
  text += "cd";
  text += std::string(70000, 'x');
  SetTextWidth(10);
  BuildDocument(doc, "<flags=256>");
  doc.InsertTextInParagraph(Par(0), 0, nullptr, text);
  doc.FormatAll();
  int total = 0;
  for (TLine* line = Par(0)->FirstLine; line != nullptr; line = line->Next) {
    EXPECT_LE(line->Length, kMaxLineLength);
    EXPECT_GT(line->Length, 0);
    total += line->Length;
  }
  EXPECT_EQ(total, 70005);
  EXPECT_EQ(Par(0)->FirstLine->Text[2], '\0');
  EXPECT_EQ(Par(0)->FirstLine->Text[3], 'c');
}

TEST_F(LineBreakingTest, TabsResolveToStopsAndCentredTabsActAsBlanks) {
  SetTextWidth(40);
  doc.Header.SetDefaultTabstop(0);  // a file's \deftab0 counts as the default 360 twips
  Format("a\tb");
  const int defaultTab = 360 / kTwipsPerPixel;
  EXPECT_EQ(Line(0, 0)->Attrs[1].Width, defaultTab - kCharWidth);
  EXPECT_EQ(doc.GetCharX(Par(0), Line(0, 0), 2) - doc.GetCharX(Par(0), Line(0, 0), 0), defaultTab);

  SetTextWidth(4);
  Format("<align=1>aa\tbb");
  EXPECT_EQ(Dump(), "<align=1>^aa\t|bb");
  EXPECT_EQ(Line(0, 0)->Attrs[2].Width, kCharWidth);
}

TEST_F(LineBreakingTest, ABorderedParagraphKeepsItsDistanceFromTheBorderOnBothSides) {
  // 14 characters of page; a box of 60 twips (4 pixels) leaves 12, a distance of 60 twips on either
  // side 11 of them.
  constexpr int kDistance = 4;
  SetTextWidth(14);
  struct TCase {
    const char* Start;
    bool Spaced;  // whether the text keeps the distance
    const char* Lines;
  } cases[] = {
      {"<brd,bf=0x41>aaaaaaaaaaaa", true, "<bf=65>^aaaaaaaaaaa|a"},
      {"<brd,bf=0x41,align=1>ab", true, "<bf=65,align=1>^ab"},
      {"<brd,bf=0x41,align=2>ab", true, "<bf=65,align=2>^ab"},
      // A table cell's byte is its row's cell gap.
      {"<cell,next,w=127,l=0,bf=0x41>ab/<cell,prev,w=128,l=127>cd", false,
       "<cell,next,bf=65,w=127,l=0>^ab/<cell,prev,w=128,l=127>cd"},
  };
  for (const bool ignored : {false, true}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.Start << (ignored ? " borders ignored" : ""));
      doc.IgnoreBorders = ignored;
      Format(c.Start);
      Par(0)->Border.Data[kBorderSpaceByte] = 3;
      Par(0)->Flags |= parNeedsReformat;
      doc.FormatAll();
      const bool spaced = c.Spaced && !ignored;
      if (!ignored) {
        EXPECT_EQ(Dump(), c.Lines);
      }
      TParagraph* par = Par(0);
      TLine* line = Line(0, 0);
      const int inner = spaced ? kDistance : 0;
      const int left = doc.GetTextLeft(par, false) + inner;
      const int right = doc.GetTextRight(par, false) - inner;
      const int start = doc.GetCharX(par, line, 0);
      const int end = doc.GetCharX(par, line, line->Length);
      switch (par->Align) {
        case paralCenter:
          EXPECT_NEAR(start - left, right - end, 1);
          break;
        case paralRight:
          EXPECT_EQ(end, right);
          break;
        default:
          EXPECT_EQ(start, std::max(1, left));
          EXPECT_LE(end, right);
      }
      // The mouse finds the characters where they are drawn.
      EXPECT_EQ(doc.GetCharIndexAt(par, line, start + kCharWidth + kCharWidth / 2), 1);
    }
  }
}

TEST_F(LineBreakingTest, JustifiedLinesShareTheRoomBetweenTheirInnerBlanks) {
  SetTextWidth(10);
  Format("<align=3>aa bb cc dd ee ff");
  ASSERT_EQ(Dump(), "<align=3>^aa bb cc |dd ee ff");
  // "aa bb cc" is 48 of 60 pixels: its two inner blanks take 12 more each.
  EXPECT_EQ(Line(0, 0)->StretchAdvance, kCharWidth + 6);
  EXPECT_EQ(Line(0, 0)->StretchRemainder, 0);
  EXPECT_EQ(Line(0, 1)->StretchAdvance, 0) << "the last line is not stretched";

  // The position-only pass stretches the same lines alike.
  const int advance = Line(0, 0)->StretchAdvance;
  doc.ComputeLineSpacing(Par(0));
  EXPECT_EQ(Line(0, 0)->StretchAdvance, advance);
  EXPECT_EQ(Line(0, 1)->StretchAdvance, 0);

  Format("<align=3>aaaaaaa   bbb");
  EXPECT_EQ(Line(0, 0)->StretchAdvance, 0) << "a line whose only blanks trail is not stretched";
}

}  // namespace
