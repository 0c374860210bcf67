#include "richtext/formats/rtf_reader.h"

#include <gtest/gtest.h>

#include "base/code_page.h"

#include <span>
#include <string>
#include <vector>

#include "base/memory_stream.h"
#include "richtext/model/par_object_table.h"
#include "tests/richtext/formats/rtf_fixture.h"

namespace {

using namespace std::string_literals;

struct TTextCase {
  std::string Rtf;
  const char* Text;
};

TEST(RtfReader, GroupsTextAndEscapes) {
  const TTextCase cases[] = {
      {"{\\rtf1 Hello\\par World}", "Hello/World"},
      {"{\\rtf1 a\\'e9b}",
       "a\xE9"
       "b"},
      {"{\\rtf1 \\~x\\{\\}\\\\}", "\xA0x\\{\\}\\\\"},
      {"{\\rtf1 a\\line b}", "a\nb"},
      {"{\\rtf1 a\\tab b}", "a\tb"},
      // A backslash before a line end is a paragraph break.
      {"{\\rtf1 a\\\r\nb\\\nc}", "a/b/c"},
      {"{\\rtf1 \\ldblquote x\\rdblquote \\lquote\\rquote}", "\"x\"''"},
      {"{\\rtf1 \\endash\\emdash\\_\\enspace\\emspace}", "\x96\x96\x1E  "},
      // Unknown words are ignored; after \* their whole group goes.
      {"{\\rtf1 a{\\*\\unknown b}c{\\unknown d}e}", "acde"},
      {"{\\rtf1 a{\\*\\footnote b}c}", "{F1:a}c"},
      {"{\\rtf1 \\B x\\plainx y}", "xy"},
      // \bin skips its bytes, braces and backslashes among them.
      {"{\\rtf1 a\\bin4 }{\\ b}", "ab"},
      // The word's space belongs to it; a second one is text.
      {"{\\rtf1 \\b  x}", "{B: x}"},
      {"{\\rtf1 {\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}text}", "text"},
      {"{\\rtf1 {\\info{\\author me}{\\title T}}text}", "text"},
  };
  for (const TTextCase& c : cases) {
    TRtfRead read = ReadRtf(c.Rtf);
    EXPECT_EQ(read.Text(), c.Text) << c.Rtf;
    EXPECT_EQ(read.Result, kReadDone) << c.Rtf;
  }
}

// Text is taken in runs up to the next byte with a meaning; wherever in the run that byte stands,
// the run ends right before it, and bytes beyond ASCII never end it.
TEST(RtfReader, TextRunsEndAtEveryByteWithAMeaning) {
  const TTextCase endings[] = {
      {"\\par ", "/"}, {"{\\b x}", "{B:x}"}, {"}{", ""},   {"\\'e9", "\xE9"},
      {"\\{", "\\{"},  {"\t", ""},           {"\r\n", ""},
  };
  const std::string letters =
      "ab\xE9"
      "cdefghijklmnopqrstuvwxyz";
  const std::string rest = " and the text after it";
  for (const TTextCase& ending : endings)
    for (std::size_t at = 0; at <= 20; ++at) {
      const std::string before = letters.substr(0, at);
      const std::string rtf = "{\\rtf1 {" + before + ending.Rtf + rest + "}}";
      TRtfRead read = ReadRtf(rtf);
      EXPECT_EQ(read.Text(), before + ending.Text + rest) << rtf;
    }
}

TEST(RtfReader, StopsBehindTheOuterGroup) {
  TWPRTFText doc;
  TWPRtfReader reader;
  TMemoryStream stream{std::string_view("{\\rtf1 one}tail")};
  reader.RtfText = &doc;
  reader.Header = &doc.Header;
  reader.CurPar = doc.FirstPar;
  TParagraph* first = nullptr;
  reader.Parse(stream, first);
  EXPECT_EQ(stream.Position(), 11);
  EXPECT_EQ(DumpChain(doc.FirstPar), "one");
}

TEST(RtfReader, CharacterProperties) {
  const TTextCase cases[] = {
      {"{\\rtf1 \\b bold\\b0  \\i it\\i0  \\ul u\\ulnone  n}", "[b:bold] [i:it] [u:u] n"},
      {"{\\rtf1 {\\strike s}{\\v h}{\\shad p}{\\uldb k}x}", "[s:s][h:h][p:p][k:k]x"},
      {"{\\rtf1 {\\super 2}{\\sub 3}{\\super\\nosupersub 4}}", "[^:2][_:3]4"},
      // Sizes are half points, rounded down; 0 and 1 give the default size.
      {"{\\rtf1 {\\fs31 a}{\\fs1 b}{\\fs c}{\\fs600 d}}", "[z15:a]b[z50:c][z255:d]"},
      {"{\\rtf1 \\b\\i x\\plain y}", "[bi:x]y"},
      // \wprtf keeps text unread as RTF up to its end marker.
      {"{\\rtf1 \\wprtf {\\b x}\\wprtf0 y}", "[r:{\\b x}] y"},
      {"{\\rtf1 a\\wpnr hidden\\plain b}", "ab"},
      // The numbering text other readers see ends with its group, \\plain or not.
      {"{\\rtf1 {\\wpnr 1.}a\\par b}", "a/b"},
  };
  for (const TTextCase& c : cases) EXPECT_EQ(Runs(*ReadRtf(c.Rtf).Doc), c.Text) << c.Rtf;
}

// A file read in a code page: the text it gives and the read's result.
struct TCodePageCase {
  int CodePage;
  const char* Rtf;
  const char* Text;
  std::uint8_t Result;
};

void ExpectReadsInCodePages(std::span<const TCodePageCase> cases) {
  for (const TCodePageCase& c : cases) {
    const TCodePageScope codePage(c.CodePage);
    const TRtfRead read = ReadRtf(c.Rtf);
    EXPECT_EQ(read.Text(), c.Text) << c.Rtf;
    EXPECT_EQ(read.Result, c.Result) << c.Rtf;
  }
}

// \u gives its character in the code page of the run's font, or of a font of another script, and
// skips the \uc bytes written after it for other readers; where no code page holds the character,
// those bytes stand and the read is lossy.
TEST(RtfReader, UnicodeCharacters) {
  static const TCodePageCase kCases[] = {
      {TCodePage::cpWestern, "{\\rtf1 caf\\u233?x}", "caf\xE9x", kReadDone},
      {TCodePage::cpWestern, "{\\rtf1 \\u8220\\'93q\\u8221\\'94 \\u8212\\'97 \\u8230\\'85}",
       "\x93q\x94 \x97 \x85", kReadDone},
      {TCodePage::cpWestern, "{\\rtf1 \\uc2\\u8220\\'93\\'93q\\uc0\\u8212 -\\uc1\\u233\\ldblquote z}",
       "\x93q\x97-\xE9z", kReadDone},
      // \uc ends with its group; a brace ends the bytes to skip.
      {TCodePage::cpWestern, "{\\rtf1 {\\uc2 \\u233 ab}\\u233 cd{\\uc3\\u233 a}b}",
       "\xE9\xE9"
       "d\xE9"
       "b",
       kReadDone},
      {TCodePage::cpWestern, "{\\rtf1 \\u1055\\'3f\\u-3913?x}", "\xCF\x95x", kReadDone},
      {TCodePage::cpCyrillic, "{\\rtf1 \\u1055\\'3f\\u1088\\'3f \\u233?}", "\xCF\xF0 \xE9", kReadDone},
      {TCodePage::cpCyrillic, "{\\rtf1 \\u1055\\'3f\\u1088\\'3f}", "\xCF\xF0", kReadDone},
      // A character beyond the first 65536 is one character, one "?" where no page holds it.
      {TCodePage::cpWestern, "{\\rtf1 a\\u-10179?\\u-9205?b}", "a?b", kReadPartly},
      // Typographic spaces no page holds are blanks of the run's page; the no-break hyphen is the
      // document's own in any page.
      {TCodePage::cpWestern, "{\\rtf1 a\\u8209?b\\u8195?c\\u8201?d\\u8194?e}",
       "a\x1E"
       "b c d e",
       kReadDone},
      {TCodePage::cpCyrillic, "{\\rtf1 \\u1055?\\u8209?\\u8195?\\u1088?}", "\xCF\x1E \xF0", kReadDone},
      // The narrow no-break space is the document's own, the figure space the page's no-break space.
      {TCodePage::cpWestern, "{\\rtf1 a\\u8239?b\\u8199?c}",
       "a\x1F"
       "b\xA0"
       "c",
       kReadDone},
      // A letter and its combining mark are the precomposed letter where a page holds it.
      {TCodePage::cpWestern, "{\\rtf1 a\\u776?, \\u101?\\u769? O\\u771?}", "\xE4, \xE9 \xD5", kReadDone},
      {TCodePage::cpCyrillic, "{\\rtf1 \\u1080?\\u774?}", "\xE9", kReadDone},
      {TCodePage::cpWestern, "{\\rtf1 q\\u776?}", "q?", kReadPartly},
  };
  ExpectReadsInCodePages(kCases);
}

// The bullets of lists as Word's and LibreOffice's files give them, a symbol font's private-use
// character or a shape of a nested level no code page holds, are the code page's bullet.
TEST(RtfReader, ListBulletsOfEveryShapeAreBullets) {
  static const TCodePageCase kCases[] = {
      // What LibreOffice writes for a Word list: the Symbol bullet in the marker, "?" for others.
      {TCodePage::cpWestern,
       "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}{\\f9\\fnil\\fcharset0 Symbol;}}"
       "{\\listtext\\pard\\plain \\rtlch\\af9 \\ltrch \\u61623\\'3f\\tab}\\ilvl0\\ls1 one}",
       "\x95\tone", kReadDone},
      {TCodePage::cpWestern, "{\\rtf1 \\u-3913?a \\u9702?b \\u9642?c \\u61607?d \\u61656?e}",
       "\x95"
       "a \x95"
       "b \x95"
       "c \x95"
       "d \x95"
       "e",
       kReadDone},
      {TCodePage::cpCyrillic, "{\\rtf1 \\u9702?\\u1055?}", "\x95\xCF", kReadDone},
  };
  ExpectReadsInCodePages(kCases);
}

// Bytes of text, escaped or not, are in the code page the file declares and become the document's
// bytes for the same characters, in a font of their script where the active code page lacks them; a
// file without a declaration, or with one the suite does not know, keeps its bytes.
TEST(RtfReader, BytesOfTheFilesCodePage) {
  static const TCodePageCase kCases[] = {
      {TCodePage::cpWestern, "{\\rtf1\\ansi\\ansicpg1251 \\'88 \\'cf\\'f0}", "\x80 \xCF\xF0", kReadDone},
      {TCodePage::cpCyrillic, "{\\rtf1\\ansi\\ansicpg1252 \\'80 caf\xE9 \\'e9}", "\x88 caf\xE9 \xE9",
       kReadDone},
      {TCodePage::cpCyrillic, "{\\rtf1\\ansi\\ansicpg1251 \\'cf\xF0\\'e8}", "\xCF\xF0\xE8", kReadDone},
      {TCodePage::cpCyrillic, "{\\rtf1\\ansi \\'e9\xE9}", "\xE9\xE9", kReadDone},
      {TCodePage::cpCyrillic, "{\\rtf1\\ansi\\ansicpg1250 \\'e9}", "\xE9", kReadDone},
      // The fallback bytes of a \u character are skipped undecoded, whatever they stand for.
      {TCodePage::cpCyrillic, "{\\rtf1\\ansi\\ansicpg1252\\uc1 \\u1055\\'cf}", "\xCF", kReadDone},
      // A field's instruction is text of the same code page.
      {TCodePage::cpWestern, "{\\rtf1\\ansicpg1251{\\field{\\*\\fldinst HYPERLINK \"\\'88\"}{\\fldrslt x}}}",
       "{L:x}{H:\x80}", kReadDone},
  };
  ExpectReadsInCodePages(kCases);
}

TEST(RtfReader, FontsMapThroughTheFontTable) {
  TRtfRead read = ReadRtf(
      "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f5\\fcharset204 Courier New;}{\\f99 Lost;}}"
      "a\\f5 b\\f99 c\\f0 d}");
  TTextHeader& header = read.Doc->Header;
  const int arial = header.AddFontName("Arial");
  const int courier = header.AddFontName("Courier New");
  EXPECT_EQ(header.Font(courier).Charset, 204);
  std::vector<int> fonts;
  for (const TLine* line = read.Doc->FirstPar->FirstLine; line != nullptr; line = line->Next)
    for (int i = 0; i < line->Length; ++i) fonts.push_back(line->Attrs[i].Font);
  EXPECT_EQ(fonts, (std::vector<int>{arial, courier, courier, arial}));
  // Entry 99 and above store no font.
  for (int slot = 0; slot < kFontSlots; ++slot) EXPECT_NE(header.Font(slot).Name, "Lost");
}

TEST(RtfReader, ColoursMapThroughTheColourTable) {
  const std::string table = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
  TRtfRead extended = ReadRtf("{\\rtf1" + table + "\\cf1 r\\cf2\\cb1 b\\cf255 x\\cf-1 y}", 0, true);
  int red = -1, blue = -1;
  extended.Doc->Header.FindOrAddColor(RGBColor(255, 0, 0), true, red);
  extended.Doc->Header.FindOrAddColor(RGBColor(0, 0, 255), true, blue);
  const std::string r = std::to_string(red), b = std::to_string(blue);
  // Numbers beyond the table's 255 entries are ignored.
  EXPECT_EQ(Runs(*extended.Doc), "[c" + r + ":r][c" + b + "g" + r + ":bxy]");
  // Without the extended colour mode text and background share one byte as two nibbles.
  TRtfRead nibbles = ReadRtf("{\\rtf1" + table + "\\cf1 r\\cb2 b}");
  const TLine* line = nibbles.Doc->FirstPar->FirstLine;
  int red16 = -1, blue16 = -1;
  nibbles.Doc->Header.FindOrAddColor(RGBColor(255, 0, 0), false, red16);
  nibbles.Doc->Header.FindOrAddColor(RGBColor(0, 0, 255), false, blue16);
  EXPECT_EQ(line->Attrs[0].Color, red16 & 15);
  EXPECT_EQ(line->Attrs[1].Color, (red16 & 15) | (blue16 & 15) << 4);
}

TEST(RtfReader, IgnoredColourTableAddsNoColours) {
  TRtfRead read = ReadRtf("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf1 x}", loIgnoreColorTable, true);
  for (int i = 0; i < kColorEntries; ++i) {
    const TColorEntry& entry = read.Doc->Header.ColorEntry(i);
    EXPECT_FALSE(entry.Red == 1 && entry.Green == 2 && entry.Blue == 3) << i;
  }
}

TEST(RtfReader, DocumentInformationKeepsTheFirstValue) {
  TRtfRead read = ReadRtf(
      "{\\rtf1{\\info{\\title One}{\\subject S}{\\comment C}}{\\title Two}{\\*\\wpinitcode{init \\{1\\}}}"
      "{\\*\\wpdatabases{db1;db2}}{\\*\\wpinitcode{again}}{\\*\\wpdatabases{db3}}x}");
  EXPECT_EQ(read.Doc->Header.Title, "One");
  EXPECT_EQ(read.Doc->Header.Subject, "S");
  EXPECT_EQ(read.Doc->Header.Comment, "C");
  EXPECT_EQ(read.Doc->Header.InitCode, "init {1}");
  EXPECT_EQ(read.Doc->Header.Databases, "db1;db2");
  EXPECT_EQ(read.Text(), "x");
}

// A band's merge text is kept for its paragraph, before or after the merge mark and in pieces, never
// as text; a paragraph without a mark shows no band.
TEST(RtfReader, MergeTextsGoToTheirParagraphsBand) {
  TRtfRead read = ReadRtf(
      "{\\rtf1 {\\pard\\wpmergeend{\\*\\wpmergepar{SEL}{ECT}}a\\par}{\\pard{\\*\\wpmergepar x}b\\par}"
      "\\pard\\wpmergestart c}");
  EXPECT_EQ(read.Text(), "<flags=131072>a/b/<flags=65536>c");
  const TParagraph* par = read.Doc->FirstPar;
  ASSERT_NE(GetBandObject(par), nullptr);
  EXPECT_EQ(GetBandObject(par)->Text, "SELECT");
  EXPECT_EQ(GetBandObject(par->Next), nullptr);
  EXPECT_EQ(GetBandObject(par->Next->Next), nullptr);
}

TEST(RtfReader, ThePageBackgroundBitmapIsKept) {
  struct TCase {
    const char* Rtf;
    std::string Bitmap;
  };
  const TCase kCases[] = {
      {"{\\rtf1{\\*\\wpbackbmp{424D 0102030405060708090A0B0C0D0E0F}}x}",
       std::string("BM\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F")},
      // Data that is no bitmap file, or too short to hold its header, is not kept.
      {"{\\rtf1{\\*\\wpbackbmp{0102030405060708090A0B0C0D0E0F1011}}x}", ""},
      {"{\\rtf1{\\*\\wpbackbmp{424D00}}x}", ""},
  };
  for (const TCase& c : kCases) {
    const TRtfRead read = ReadRtf(c.Rtf);
    EXPECT_EQ(read.Doc->PageBackground.Bitmap, c.Bitmap) << c.Rtf;
    EXPECT_EQ(read.Text(), "x") << c.Rtf;
  }
  // A file pasted into a document leaves the document's background alone.
  TWPRTFText doc;
  doc.PageBackground.Bitmap = "BM own";
  TWPRtfReader reader;
  ReadDocument(doc, reader, kCases[0].Rtf, true);
  EXPECT_EQ(doc.PageBackground.Bitmap, "BM own");
}

// The page's colour comes as other word processors write it, the fill colour of a background shape;
// nothing else of that shape, and no property of shapes elsewhere, reaches the text.
TEST(RtfReader, ThePageColourIsTheBackgroundShapesFill) {
  struct TCase {
    const char* Rtf;
    TColor Color;
    const char* Text;
  };
  const TCase kCases[] = {
      {"{\\rtf1\\viewbksp1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}"
       "{\\sp{\\sn fillColor}{\\sv 65535}}}}}x}",
       RGBColor(255, 255, 0), "x"},
      // A picture filling the page and the shape's other properties leave nothing in the document.
      {"{\\rtf1{\\*\\background{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn fillColor}{\\sv 16711680}}"
       "{\\sp{\\sn fillBlip}{\\sv {\\pict\\dibitmap0 0102}}}{\\sp{\\sn fFilled}{\\sv 1}}}}}x}",
       RGBColor(0, 0, 255), "x"},
      // System and scheme colours, and values that are no number, give no colour.
      {"{\\rtf1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv 268435700}}}}}x}", clNone, "x"},
      {"{\\rtf1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv blue}}}}}x}", clNone, "x"},
      {"{\\rtf1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn lineColor}{\\sv 255}}}}}x}", clNone, "x"},
      // A shape in the text shows the picture written for readers without shapes, and no property.
      {"{\\rtf1 a{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv 255}}}{\\shprslt b}}c}", clNone, "abc"},
      {"{\\rtf1 a{\\sp{\\sn fillColor}{\\sv 255}}c}", clNone, "ac"},
  };
  for (const TCase& c : kCases) {
    const TRtfRead read = ReadRtf(c.Rtf);
    EXPECT_EQ(read.Doc->PageBackground.Color, c.Color) << c.Rtf;
    EXPECT_EQ(read.Text(), c.Text) << c.Rtf;
    EXPECT_EQ(read.Doc->FirstObject(), nullptr) << c.Rtf;
  }
  // A file pasted into a document leaves the document's page colour alone.
  TWPRTFText doc;
  doc.PageBackground.Color = clRed;
  TWPRtfReader reader;
  ReadDocument(doc, reader, kCases[0].Rtf, true);
  EXPECT_EQ(doc.PageBackground.Color, clRed);
}

TEST(RtfReader, PageSettingsOfAWholeLoad) {
  TRtfRead read =
      ReadRtf("{\\rtf1\\paperw11906\\paperh16838\\margl1000\\margr1100\\margt900\\margb800\\deftab567 x}");
  const TTextHeader& h = read.Doc->Header;
  EXPECT_EQ(h.GetPageWidth(), 11906);
  EXPECT_EQ(h.GetPageHeight(), 16838);
  EXPECT_EQ(h.GetLeftMargin(), 1000);
  EXPECT_EQ(h.GetRightMargin(), 1100);
  EXPECT_EQ(h.GetTopMargin(), 900);
  EXPECT_EQ(h.GetBottomMargin(), 800);
  EXPECT_EQ(h.GetDefaultTabstop(), 567);
  EXPECT_EQ(ReadRtf("{\\rtf1\\paperh x}").Doc->Header.GetPageHeight(), 15480);
}

TEST(RtfReader, InsertLeavesThePageSettingsAlone) {
  TWPRTFText doc;
  const int width = doc.Header.GetPageWidth();
  TWPRtfReader reader;
  EXPECT_EQ(ReadDocument(doc, reader, "{\\rtf1\\paperw5000 a\\par b}", true), kReadDone);
  EXPECT_EQ(doc.Header.GetPageWidth(), width);
}

// Where two paragraphs' line records first differ, spare slots included, or "" where they agree.
std::string FirstDifferentSlot(const TParagraph& a, const TParagraph& b) {
  const TLine* x = a.FirstLine;
  const TLine* y = b.FirstLine;
  for (int line = 0; x != nullptr || y != nullptr; ++line, x = x->Next, y = y->Next) {
    const std::string at = "line " + std::to_string(line);
    if (x == nullptr || y == nullptr) return at + " is missing";
    if (x->Length != y->Length || x->Capacity != y->Capacity)
      return at + " holds " + std::to_string(x->Length) + " of " + std::to_string(x->Capacity) + ", not " +
             std::to_string(y->Length) + " of " + std::to_string(y->Capacity);
    for (int slot = 0; slot < x->Capacity; ++slot)
      if (x->Text[slot] != y->Text[slot] || !(x->Attrs[slot] == y->Attrs[slot]))
        return at + " slot " + std::to_string(slot);
  }
  return "";
}

// Long paragraphs go on in further line records, whose buffers the reader hands on from one
// paragraph to the next: a paragraph read after a longer one, in other attributes, has the records it
// has when it is read alone, to the last spare slot.
TEST(RtfReader, FurtherLineRecordsKeepNothingOfAnEarlierParagraph) {
  const std::string longBold = "{\\b " + std::string(1900, 'a') + "}";
  const std::string paragraphs[] = {std::string(100, 'b'), std::string(898, 'f'), std::string(1200, 'c'),
                                    std::string(62, 'd'), std::string(1500, 'e')};
  std::string all = "{\\rtf1 x\\par ";
  for (const std::string& text : paragraphs) all += longBold + "\\par " + text + "\\par ";
  const TRtfRead read = ReadRtf(all + "}");
  const TParagraph* par = read.Doc->FirstPar->Next;
  for (const std::string& text : paragraphs) {
    ASSERT_NE(par, nullptr);
    par = par->Next;
    const TRtfRead alone = ReadRtf("{\\rtf1 x\\par " + text + "\\par }");
    EXPECT_EQ(FirstDifferentSlot(*par, *alone.Doc->FirstPar->Next), "") << text.size() << " letters";
    par = par->Next;
  }
}

}  // namespace
