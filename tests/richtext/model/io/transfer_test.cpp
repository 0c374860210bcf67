#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

class TransferTest : public ::testing::Test {
 protected:
  // Copies the whole source into the target with the source as copy source.
  void CopyAll() {
    doc.CopySource = &src;
    doc.AppendParagraphs(src.FirstPar, nullptr);
  }
  std::string Dump() const { return DumpDocument(doc); }
  std::string Check() { return CheckModelInvariants(doc); }

  TWPRTFTextIo src;
  TWPRTFTextIo doc;
};

TEST_F(TransferTest, LongParagraphsGoOnInLinesWithRoomForAHundred) {
  BuildDocument(src, std::string(600, 'q'));
  CopyAll();
  std::string lines;
  for (const TLine* line = doc.FirstPar->FirstLine; line != nullptr; line = line->Next)
    lines += std::to_string(line->Length) + "/" + std::to_string(line->Capacity) + " ";
  EXPECT_EQ(lines, "497/500 97/100 6/100 ");
  EXPECT_EQ(Check(), "");
}

TEST_F(TransferTest, CopiesThatStartOrEndInsideARowEndTheirRowsThere) {
  BuildDocument(src, "<cell,next,w=85,l=0>a|b/<cell,prev,next,w=85,l=85>c/<cell,prev,w=85,l=170>d");
  struct TCase {
    int Par;
    int Line;  // -1: from the paragraph's start on
    const char* Expected;
  } cases[] = {
      {1, -1, "x/<cell,next,w=85,l=0>c/<cell,prev,w=85,l=85>d"},
      // A line that is no paragraph's start goes on in the target's last line.
      {0, 1, "<cell,w=85,l=0>x|b"},
  };
  for (const TCase& c : cases) {
    BuildDocument(doc, "x");
    doc.CopySource = &src;
    TParagraph* par = src.ParagraphByIndex(c.Par);
    doc.AppendParagraphs(par, c.Line < 0 ? nullptr : par->FirstLine->Next);
    EXPECT_EQ(DumpChain(doc.FirstPar), c.Expected) << c.Par;
    EXPECT_EQ(Check(), "") << c.Par;
  }
  // Character by character from inside the first cell: the second cell starts the copied row.
  BuildDocument(doc, "x");
  src.Cursor = {src.FirstPar, src.FirstPar->FirstLine->Next, 0};
  TAttr attr;
  TParagraphRecord record;
  char c = 0;
  while (src.ReadCursorChar(attr, c, record) == 1) doc.AppendChar(attr, c, record);
  const TParagraph* first = doc.FirstPar->Next;
  EXPECT_EQ(first->Flags & (parCellHasPrev | parCellHasNext), std::uint32_t{parCellHasNext});
  EXPECT_EQ(first->Next->Flags & (parCellHasPrev | parCellHasNext), std::uint32_t{parCellHasPrev});
  EXPECT_EQ(Check(), "");
}

TEST_F(TransferTest, CellsAppendedCharacterByCharacterKeepTheirWidthAndPlace) {
  BuildDocument(src, "x/<cell,next,w=100,l=0>a/<cell,prev,w=155,l=100>b/y");
  BuildDocument(doc, "");
  TAttr attr;
  TParagraphRecord record;
  char c = 0;
  while (src.ReadCursorChar(attr, c, record) == 1) doc.AppendChar(attr, c, record);
  EXPECT_EQ(DumpChain(doc.FirstPar), DumpChain(src.FirstPar));
  EXPECT_EQ(Check(), "");
}

// A character 13 or 12 in a cell's text reads back as a paragraph end that hands on the cell's own
// record: the cell it starts begins a row of its own rather than sharing the first one's place.
TEST_F(TransferTest, ParagraphEndsReadFromACellsTextNeverPutTwoCellsOnOnePlace) {
  for (const char end : {'\r', '\f'}) {
    BuildDocument(src, std::string("x/<cell,next,w=85,l=0>a/<cell,prev,next,w=85,l=85>b") + end +
                           "c/<cell,prev,w=85,l=170>d");
    BuildDocument(doc, "");
    TAttr attr;
    TParagraphRecord record;
    char c = 0;
    while (src.ReadCursorChar(attr, c, record) == 1) doc.AppendChar(attr, c, record);
    EXPECT_EQ(DumpChain(doc.FirstPar),
              std::string("x/<cell,next,w=85,l=0>a/<cell,prev,w=85,l=85>b/<cell,next,") +
                  (end == '\f' ? "pb," : "") + "w=85,l=85>c/<cell,prev,w=85,l=170>d")
        << int{end};
    EXPECT_EQ(Check(), "");
  }
}

TEST_F(TransferTest, ObjectsAppendedCharacterByCharacterComeAlongOrLoseTheirMark) {
  BuildDocument(src, "a{O2}");
  for (TWPRTFTextIo* from : {&src, static_cast<TWPRTFTextIo*>(nullptr)}) {
    BuildDocument(doc, "x");
    doc.CopySource = from;
    src.Cursor = {src.FirstPar, src.FirstPar->FirstLine, 0};
    TAttr attr;
    TParagraphRecord record;
    char c = 0;
    while (src.ReadCursorChar(attr, c, record) == 1) doc.AppendChar(attr, c, record);
    const TAttr& placeholder = doc.FirstPar->FirstLine->Attrs[2];
    EXPECT_EQ((placeholder.Style & afsIsObject) != 0, from != nullptr);
    EXPECT_EQ(Check(), "");
  }
}

TEST_F(TransferTest, FontsAndColoursMapOntoTheTargetsTables) {
  BuildDocument(src, "abc");
  src.Header.Font(3).Name = "Courier Test";
  TAttr* attrs = src.FirstPar->FirstLine->Attrs.get();
  attrs[0].Font = 3;
  attrs[1].Font = 120;
  attrs[2].Color = 5;
  CopyAll();
  const TAttr* copied = doc.FirstPar->FirstLine->Attrs.get();
  EXPECT_EQ(doc.Header.Font(copied[0].Font).Name, "Courier Test");
  EXPECT_EQ(copied[1].Font, 0);
  // Without the colour-use switch colours keep their indexes.
  TWPRTFTextIo plain;
  plain.CopySource = &src;
  plain.AppendParagraphs(src.FirstPar, nullptr);
  EXPECT_EQ(plain.FirstPar->FirstLine->Attrs[2].Color, 5);
}

TEST_F(TransferTest, ColoursMapByIndexInEitherColourMode) {
  // The source's 5 and 3 differ from the target's. In the 16-colour mode one byte holds the text
  // colour in its low nibble and the background in its high one, and every index is below 16.
  struct TCase {
    bool Extended;
    std::uint8_t Color, Background, BorderColor;
  } cases[] = {
      {false, 0x35, 0, 0x35},
      {true, 5, 3, 5},
  };
  auto rgb = [](const TColorEntry& e) {
    return std::to_string(e.Red) + "," + std::to_string(e.Green) + "," + std::to_string(e.Blue);
  };
  for (const TCase& c : cases) {
    TWPRTFTextIo src;
    TWPRTFTextIo doc;
    BuildDocument(src, "a");
    BuildDocument(doc, "");
    src.ExtendedColorMode = doc.ExtendedColorMode = c.Extended;
    doc.UseColorMarks = true;
    // In the 256-colour mode the text colour is one no entry has: it takes a new one.
    const TColorEntry text = c.Extended ? TColorEntry{10, 200, 90, true} : doc.Header.ColorEntry(9);
    const TColorEntry background = doc.Header.ColorEntry(12);
    src.Header.ColorEntry(5) = text;
    src.Header.ColorEntry(3) = background;
    src.FirstPar->FirstLine->Attrs[0].Color = c.Color;
    src.FirstPar->FirstLine->Attrs[0].BGColor = c.Background;
    src.FirstPar->Border.Data[kBorderColorByte] = c.BorderColor;
    doc.CopySource = &src;
    doc.AppendParagraphs(src.FirstPar, nullptr);
    const TAttr& copied = doc.FirstPar->FirstLine->Attrs[0];
    const int textIndex = TextColorOf(copied, c.Extended);
    const int backgroundIndex = BackgroundColorOf(copied, c.Extended);
    EXPECT_EQ(rgb(doc.Header.ColorEntry(textIndex)), rgb(text)) << c.Extended;
    EXPECT_EQ(backgroundIndex, 12) << c.Extended;
    EXPECT_EQ(copied.Color, c.Extended ? textIndex : 0xC9);
    EXPECT_TRUE(!c.Extended || textIndex > kStandardColors) << textIndex;
    // Border colours map the same way: a byte of two sides in the 16-colour mode.
    EXPECT_EQ(doc.FirstPar->Border.Data[kBorderColorByte], c.Extended ? textIndex : 0xC9) << c.Extended;
  }
}

TEST_F(TransferTest, FootnotesObjectsBookmarksAndNamesComeAlong) {
  BuildDocument(src, "{F1:*}{O1}{K1:m}{I1:p}");
  TFootnoteRec* note = AddFootnote(src, '*', 7, "note");
  note->WithoutNumber = true;
  note->HTMLText = "<b>note</b>";
  src.BookmarkNames.Add("zero");
  src.BookmarkNames.Add("mark");
  src.TagNames.AddNamed("field", {});
  // The target has one of each already, so every reference takes a new number.
  BuildDocument(doc, "{O1}/");
  AddFootnote(doc, '+', 1, "own");
  doc.TagNames.AddNamed("other", {});
  CopyAll();
  EXPECT_EQ(Dump(), "^{O1}/{F2:*}{O2}{K:m}{I2:p}");
  ASSERT_NE(doc.FindFootnote(2), nullptr);
  EXPECT_EQ(doc.FindFootnote(2)->Text, "note");
  EXPECT_TRUE(doc.FindFootnote(2)->WithoutNumber);
  EXPECT_EQ(doc.FindFootnote(2)->HTMLText, "<b>note</b>");
  EXPECT_EQ(doc.BookmarkNames[0], "mark");
  std::string name;
  GetListItemName(doc.TagNames, 2, name);
  EXPECT_EQ(name, "field");
  EXPECT_EQ(Check(), "");
}

TEST_F(TransferTest, ACopyWithinTheDocumentAppendsWhatWasThereBeforeIt) {
  struct TCase {
    const char* Text;
    int Par;
    int Line;  // -1: from the paragraph's start on
    const char* Expected;
  };
  for (const TCase& c : {
           TCase{"ab/cd", 0, -1, "ab/cd/ab/cd"},
           TCase{"ab/cd", 1, -1, "ab/cd/cd"},
           // The empty last paragraph takes the first copy, and its own copy is empty, as it was.
           TCase{"ab/", 0, -1, "ab/ab/"},
           TCase{"", 0, -1, ""},
           // A later line of the last paragraph goes on in that paragraph.
           TCase{"ab|cd", 0, 1, "ab|cd|cd"},
           TCase{"<cell,next,w=100,l=0>a/<cell,prev,w=155,l=100>b", 0, 0,
                 "<cell,next,w=100,l=0>a/<cell,prev,w=155,l=100>b/<cell,next,w=100,l=0>a/"
                 "<cell,prev,w=155,l=100>b"},
           TCase{"a{O1}/b", 0, -1, "a{O1}/b/a{O2}/b"},
       }) {
    BuildDocument(doc, c.Text);
    doc.CopySource = &doc;
    TParagraph* par = doc.ParagraphByIndex(c.Par);
    TLine* line = par->FirstLine;
    for (int k = 0; k < c.Line; ++k) line = line->Next;
    doc.AppendParagraphs(par, c.Line < 0 ? nullptr : line);
    EXPECT_EQ(WithoutTableKeys(DumpChain(doc.FirstPar)), c.Expected) << c.Text;
    EXPECT_EQ(Check(), "") << c.Text;
  }
}

TEST_F(TransferTest, ReferencesTheSourceCannotResolveAreDropped) {
  BuildDocument(src, "{F9:*}{O1}x");
  // The placeholder's record is gone: the character stays, standing for nothing.
  src.DeleteObject(1);
  CopyAll();
  EXPECT_EQ(Dump(), "^*\\\x01x");
  EXPECT_EQ(Check(), "");
}

TEST_F(TransferTest, HiddenNamedTextIsLeftOutUnlessTheWholeTextIsCopied) {
  BuildDocument(src, "a{I1:p}{A1:t}b");
  doc.HideInsertPoints = true;
  doc.HideAutomaticText = true;
  CopyAll();
  EXPECT_EQ(Dump(), "^ab");
  TWPRTFTextIo whole;
  whole.HideInsertPoints = true;
  whole.Copying = true;
  whole.CopySource = &src;
  whole.AppendParagraphs(src.FirstPar, nullptr);
  EXPECT_EQ(DumpDocument(whole), "^a{I1:p}{A1:t}b");
}

TEST_F(TransferTest, TabsWithoutRoomInTheTargetPoolMapToNone) {
  // Every entry of the target's pool is used by its paragraph.
  BuildDocument(doc, "full");
  for (int i = 0; i < kTabPoolSize; ++i) doc.Header.AddTabStop(100 * (i + 1), kTabLeft);
  doc.FirstPar->Tabs = ~TTabSet{0};
  BuildDocument(src, "t");
  src.Header.AddTabStop(9000, kTabLeft);
  src.FirstPar->Tabs = 1;
  CopyAll();
  EXPECT_EQ(doc.FirstPar->Next->Tabs, 0u);
  EXPECT_EQ(doc.FirstPar->Tabs, ~TTabSet{0});
}

TEST_F(TransferTest, PoolEntriesTheMapAddedSurviveCollectionDuringTheCopy) {
  // 63 entries, 62 of them used: one free slot, one entry to collect.
  BuildDocument(doc, "keep");
  for (int i = 0; i < kTabPoolSize - 1; ++i) doc.Header.AddTabStop(100 * (i + 1), kTabLeft);
  doc.FirstPar->Tabs = (TTabSet{1} << 62) - 1;
  BuildDocument(src, "t");
  src.Header.AddTabStop(7000, kTabLeft);
  src.Header.AddTabStop(7100, kTabLeft);
  src.FirstPar->Tabs = 3;
  CopyAll();
  std::string positions;
  const TTabSet tabs = doc.FirstPar->Next->Tabs;
  for (int i = 0; i < kTabPoolSize; ++i)
    if (tabs >> i & 1u) positions += std::to_string(doc.Header.Tab(i).Position) + " ";
  EXPECT_EQ(positions.size(), 10u);
  EXPECT_NE(positions.find("7000"), std::string::npos);
  EXPECT_NE(positions.find("7100"), std::string::npos);
}

TEST_F(TransferTest, ReadingAndAppendingCharacterByCharacter) {
  BuildDocument(src, "ab/<pb>c/d");
  std::string read;
  TAttr attr;
  TParagraphRecord record;
  char c = 0;
  while (src.ReadCursorChar(attr, c, record) == 1) {
    read += c == 12 ? std::string("<12>") : c == 13 ? std::string("<13>") : std::string(1, c);
    doc.AppendChar(attr, c, record);
  }
  EXPECT_EQ(read, "ab<12>c<13>d");
  EXPECT_EQ(c, 0);
  EXPECT_EQ(Dump(), "ab/<pb>c/d^");
  EXPECT_EQ(Check(), "");
}

TEST_F(TransferTest, AParagraphThatFollowsItselfIsCutOffAndReported) {
  BuildDocument(src, "a/b");
  TParagraph* last = src.FirstPar->Next;
  last->Next = last;
  src.Cursor = {last, last->FirstLine, 1};
  TAttr attr;
  TParagraphRecord record;
  char c = 0;
  try {
    src.ReadCursorChar(attr, c, record);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Next paragraph error");
  }
  EXPECT_EQ(last->Next, nullptr);
}

TEST_F(TransferTest, TakingParagraphsLineByLineAndRowByRow) {
  BuildDocument(src, "ab|cd/<cell,next,w=128,l=0>e|f/<cell,prev,w=127,l=128>g|h/i");
  doc.CopySource = &src;
  std::string results;
  while (true) {
    const bool more = doc.TakeParagraph(src);
    results += more ? "+" : "-";
    if (!more) break;
  }
  // A line that goes on in the source marks its copy (0x10); a row comes whole, every line of it.
  EXPECT_EQ(results, "+++-");
  EXPECT_EQ(Dump(), "^ab|cd/<cell,next,w=128,l=0>ef/<cell,prev,w=127,l=128>gh/i");
  EXPECT_EQ(src.Cursor.Par, src.ParagraphByIndex(3));
  EXPECT_EQ(src.Cursor.Pos, 0);
  EXPECT_EQ(Check(), "");
}

}  // namespace
