#include <gtest/gtest.h>

#include <string>

#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"

namespace {

struct TCase {
  std::string Rtf;
  const char* Document;
};

void ExpectDocuments(std::initializer_list<TCase> cases) {
  for (const TCase& c : cases) EXPECT_EQ(ReadRtf(c.Rtf).Text(), c.Document) << c.Rtf;
}

TEST(RtfParagraphs, IndentsSpacingAlignmentAndFlags) {
  ExpectDocuments({
      {"{\\rtf1 \\li720\\fi-360\\ri100\\sb120\\sa60 a\\par b}",
       "<fi=-360,li=720,ri=100,sb=120,sa=60>a/<fi=-360,li=720,ri=100,sb=120,sa=60>b"},
      // Values are clamped to their 16-bit fields, a negative left indent is 0.
      {"{\\rtf1 \\li99999\\fi-99999\\li-5 a}", "<fi=-32768>a"},
      {"{\\rtf1 \\qc a\\par\\pard b}", "<align=1>a/b"},
      {"{\\rtf1 \\qr5 a}", "<align=2>a"},
      {"{\\rtf1 \\qj a\\par \\ql b}", "<align=3>a/b"},
      {"{\\rtf1 \\sl360\\slmult1 a}", "<ls=360,flags=8>a"},
      // \pard resets the template, so the next paragraph starts plain.
      {"{\\rtf1 \\li100 a\\par\\pard b}", "<li=100>a/b"},
      {"{\\rtf1 \\wpparprot\\keep a\\par b}", "<prot,keep>a/b"},
      {"{\\rtf1 \\wpparid7 a}", "<id=7>a"},
      {"{\\rtf1 \\s3 a\\par\\s0 b}", "<flags=4096>a/b"},
  });
}

// A last paragraph without a paragraph mark has the properties in force where its group closed,
// not those the groups around it restore before the file ends.
TEST(RtfParagraphs, LastParagraphKeepsThePropertiesOfItsGroup) {
  ExpectDocuments({
      {"{\\rtf1 {\\pard\\qc\\li100 a}}", "<li=100,align=1>a"},
      {"{\\rtf1 {\\pard\\qc {\\b a}{\\qr}}}", "<align=1>{B:a}"},
      {"{\\rtf1 a\\par{\\pard\\qc b}}", "a/<align=1>b"},
      // The groups around the one that holds the text do not put their own properties back.
      {"{\\rtf1 {\\pard\\qc a\\par {\\qr b}}}", "<align=1>a/<align=2>b"},
      // Words of a group the text is not in are undone with it; those of a group around it count.
      {"{\\rtf1 {\\pard\\qc a{\\qr}}}", "<align=1>a"},
      {"{\\rtf1 {\\pard {\\b a}\\qr}}", "<align=2>{B:a}"},
      // An empty last paragraph too; every group of its words counts, numbering definitions too.
      {"{\\rtf1 a\\par{\\pard\\li300 }}", "a/<li=300>"},
      {"{\\rtf1 {\\*\\pnseclvl1\\pnucrm\\pnindent720{\\pntxta{.}}}{\\pard\\qr }}", "<align=2>"},
      // Text or paragraph words after the group end under the properties in force at the end.
      {"{\\rtf1 {\\pard\\qc a} b}", "a b"},
      {"{\\rtf1 a\\par{\\qc}\\qr}", "a/<align=2>"},
      // So does a file cut short.
      {"{\\rtf1 {\\qc a}{\\b", "<align=1>a"},
  });
}

TEST(RtfParagraphs, PageBreaks) {
  ExpectDocuments({
      {"{\\rtf1 a\\page b}", "a/<pb>b"},
      {"{\\rtf1 \\page a}", "<pb>a"},
      {"{\\rtf1 a\\par\\sect b}", "a/<pb>b"},
  });
}

TEST(RtfParagraphs, KeepWithNextChainClosedByPard) {
  TRtfRead read = ReadRtf("{\\rtf1 \\keepn a\\par b\\par\\pard c}");
  const TParagraph* a = read.Doc->FirstPar;
  EXPECT_TRUE(a->Flags & 0x80);
  EXPECT_TRUE(a->Next->Flags & 0x80);
  EXPECT_FALSE(a->Next->Next->Flags & 0x80);
}

// Tab stops of paragraph n as (position, kind) pairs.
std::vector<std::pair<int, int>> Tabs(const TRtfRead& read, int n) {
  std::vector<std::pair<int, int>> tabs;
  const TParagraph* par = read.Doc->ParagraphByIndex(n);
  for (int i = 0; i < kTabPoolSize; ++i)
    if (par->Tabs & (TTabSet{1} << i))
      tabs.emplace_back(read.Doc->Header.Tab(i).Position, read.Doc->Header.Tab(i).Kind);
  std::sort(tabs.begin(), tabs.end());
  return tabs;
}

TEST(RtfParagraphs, TabStopsReplaceInheritedOnes) {
  using TTabs = std::vector<std::pair<int, int>>;
  TRtfRead read = ReadRtf("{\\rtf1 \\tx1000\\tqr\\tx3000 a\\par b\\par\\tqc\\tx500 c}");
  EXPECT_EQ(Tabs(read, 0), (TTabs{{1000, 0}, {3000, 1}}));
  EXPECT_EQ(Tabs(read, 1), (TTabs{{1000, 0}, {3000, 1}}));
  EXPECT_EQ(Tabs(read, 2), (TTabs{{500, 2}}));
  // A right tab stop within 57 twips of the text's right edge moves onto it, less 24 twips.
  TRtfRead right = ReadRtf("{\\rtf1\\paperw12240\\margl1600\\margr1610\\tqr\\tx9000 a}");
  EXPECT_EQ(Tabs(right, 0), (TTabs{{9006, 1}}));
  // A refused stop sets no bit.
  EXPECT_EQ(Tabs(ReadRtf("{\\rtf1 \\tx-5 a}"), 0), TTabs{});
}

TEST(RtfParagraphs, BordersAndShading) {
  TRtfRead read = ReadRtf(
      "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
      "\\box\\brdrw15\\brsp80\\brdrt\\brdrcf2 a\\par\\pard b\\par \\shading2500\\cbpat2 c\\par"
      "\\pard\\cbpat2\\shading2500 d\\par}",
      0, true);
  const TParagraph* a = read.Doc->FirstPar;
  EXPECT_EQ(a->Border.Flag, 0x3D | 0x5);
  EXPECT_EQ(a->Border.Data[0], 15);
  EXPECT_EQ(a->Border.Data[5], 4);
  int red = -1;
  read.Doc->Header.FindOrAddColor(RGBColor(255, 0, 0), true, red);
  EXPECT_EQ(a->Border.Data[2], red);  // the top side's colour
  EXPECT_EQ(a->Next->Border.Flag, 0);
  const TParagraph* c = a->Next->Next;
  EXPECT_EQ(c->Shading, 75);
  // A colour given before the percentage stays the paragraph's.
  EXPECT_EQ(c->Next->ShadingColor, red);
  EXPECT_EQ(c->Next->Shading, 75);
  // Values too large for their byte are clamped, never wrapped.
  TRtfRead wide = ReadRtf("{\\rtf1 \\box\\brdrw300\\brsp99999 a}");
  EXPECT_EQ(wide.Doc->FirstPar->Border.Data[0], 255);
  EXPECT_EQ(wide.Doc->FirstPar->Border.Data[5], 255);
}

TEST(RtfParagraphs, NumberingGroups) {
  TRtfRead outline = ReadRtf("{\\rtf1 {\\pn\\pnlvl3\\pndec}a}");
  EXPECT_EQ(outline.Text(), "<lvl=3>a");
  TRtfRead bullets = ReadRtf("{\\rtf1 {\\pn\\pnlvlblt{\\pntxtb x}{\\pntxta .}}a}");
  const TParagraph* par = bullets.Doc->FirstPar;
  ASSERT_NE(par->NumberStyle, 0);
  const TNumberLevel* level = bullets.Doc->NumberStyles.GetStyle(par->NumberStyle);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Style, wp_bullet);
  EXPECT_EQ(level->Before(), "x");
  EXPECT_EQ(level->After(), ".");
  TRtfRead levels = ReadRtf("{\\rtf1 {\\*\\pnseclvl2\\pnucrm{\\pntxta )}}a}");
  EXPECT_EQ(levels.Doc->OutlineLevels[1].Style, wp_lg_i);
  EXPECT_EQ(levels.Doc->OutlineLevels[1].After(), ")");
}

// A bullet keeps the font it is drawn in, in a paragraph's list and in an outline level, through a
// save and a second read.
TEST(RtfParagraphs, BulletsKeepTheirFont) {
  const char* rtf =
      "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f3 Symbol;}}{\\*\\pnseclvl2\\pnlvlblt\\pnf3{\\pntxtb\\'b7}}"
      "{\\pn\\pnlvlblt\\pnf3{\\pntxtb\\'b7}}a\\par{\\pn\\pndec\\pnf3}b}";
  TRtfRead first = ReadRtf(rtf);
  const std::string written = WriteRtf(*first.Doc);
  // Readers without lists show the bullet as text, which needs the bullet's font too.
  EXPECT_NE(written.find("{\\pntext\\pard\\plain\\f1 "), std::string::npos) << written;
  TRtfRead second = ReadRtf(written);
  for (TRtfRead* read : {&first, &second}) {
    TWPRTFText& doc = *read->Doc;
    const int symbol = doc.Header.AddFontName("Symbol");
    EXPECT_EQ(doc.OutlineLevels[1].Font, symbol) << written;
    const TNumberLevel* bullet = doc.NumberStyles.GetStyle(doc.FirstPar->NumberStyle);
    ASSERT_NE(bullet, nullptr) << written;
    EXPECT_EQ(bullet->Font, symbol) << written;
  }
}

// Each paragraph starts with the count after a numbered one before it; only a numbered one keeps it.
TEST(RtfParagraphs, OnlyNumberedParagraphsCarryACount) {
  ExpectDocuments({
      {"{\\rtf1 {\\pn\\pndec}a\\par\\pard b}", "<num=1>a/b"},
      {"{\\rtf1 {\\pn\\pndec}a\\par b\\par\\pard c\\par d}", "<num=1>a/<num=1,ctr=1>b/c/d"},
      {"{\\rtf1 {\\pn\\pndec}a\\par\\pard\\trowd\\cellx1000\\cellx2000\\intbl b\\cell c\\cell\\row}",
       "<num=1>a/<cell,next,w=128,l=0,key=1>b/<cell,prev,w=127,l=128,key=1>c/"},
      {"{\\rtf1 {\\pn\\pndec}a\\par\\pard\\par {\\pn\\pndec}b}", "<num=1>a//<num=1>b"},
  });
}

TEST(RtfTables, RowsOfCells) {
  ExpectDocuments({
      {"{\\rtf1 \\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl a\\cell b\\cell c\\cell\\row\\pard "
       "after}",
       "<cell,next,w=85,l=0,key=1>a/<cell,prev,next,w=85,l=85,key=1>b/<cell,prev,w=85,l=170,key=1>c/after"},
      // \par inside a row is a line break inside the cell.
      {"{\\rtf1 \\trowd\\cellx2000\\pard\\intbl a\\par b\\cell\\row\\pard c}",
       "<cell,w=255,l=0,key=1>a\nb/c"},
      // \clmrg merges the next cell into the one before: both texts share one paragraph.
      {"{\\rtf1 \\trowd\\cellx2000\\clmrg\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\\pard c}",
       "<cell,w=255,l=0,key=1>ab/c"},
      // Cells keep their shares of the row from the row's left edge; a merged cell spans both.
      {"{\\rtf1 \\trowd\\trleft1000\\cellx2000\\clmrg\\cellx3000\\cellx5000\\pard\\intbl a\\cell a2\\cell "
       "b\\cell\\row\\pard c}",
       "<cell,next,w=128,l=0,key=1>aa2/<cell,prev,w=127,l=128,key=1>b/c"},
      // A row that begins left of the margin (by its gap, as other programs write it) too.
      {"{\\rtf1 \\trowd\\trgaph108\\trleft-1000\\cellx1000\\cellx3000\\pard\\intbl a\\cell b\\cell\\row}",
       "<cell,next,w=128,l=0,key=1>a/<cell,prev,w=127,l=128,key=1>b/"},
  });
}

TEST(RtfTables, RowDefinitionsBecomeTableDefinitions) {
  TRtfRead read = ReadRtf(
      "{\\rtf1 {\\*\\wptable Prices\\tblleft100\\tblright200}"
      "\\trowd\\trgaph50\\trleft300\\cellx2000\\pard\\intbl a\\cell\\row\\pard b}");
  std::string name;
  std::int32_t values[3] = {};
  const std::int32_t key = read.Doc->TableDefs.First()->Key;
  ASSERT_TRUE(read.Doc->TableDefs.GetItem(name, std::span(reinterpret_cast<std::uint8_t*>(values), 12), key));
  EXPECT_EQ(name, "Prices");
  EXPECT_EQ(values[1], 300);
  EXPECT_EQ(values[2], 50);
}

}  // namespace
