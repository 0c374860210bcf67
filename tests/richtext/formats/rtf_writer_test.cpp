// The RTF writer: what it writes for the head, runs, paragraphs, tables, fields and header texts, and
// round trips through the RTF reader that give the same document.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <regex>
#include <span>

#include "base/code_page.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/paragraph_shading.h"
#include "richtext/model/text_fields.h"
#include "richtext/model/wp_object.h"
#include "tests/richtext/formats/rtf_writer_fixture.h"
#include "tests/richtext/formats/short_stream.h"

namespace {

// The body as written: from the first paragraph group on, line ends left out.
std::string RtfBodyOf(const std::string& rtf) {
  std::string body = rtf.substr(std::min(rtf.find("{\\pard"), rtf.size()));
  std::erase(body, '\r');
  std::erase(body, '\n');
  return body;
}

std::string WrittenBody(const char* notation, const std::function<void(TWPRTFTextIo&)>& prepare = {}) {
  TWPRTFTextIo doc;
  BuildDocument(doc, notation);
  if (prepare) prepare(doc);
  return RtfBodyOf(WriteRtf(doc));
}

// Places the object's character at the position of the first paragraph; the answer is its record.
TTextObj* PlaceObject(TWPRTFTextIo& doc, int position, std::unique_ptr<TWPObject> object) {
  TTextObj* record = doc.AddObject(object.release());
  TAttr attr = doc.FirstPar->FirstLine->Attrs[0];
  attr.Style |= afsIsObject;
  attr.Tag = record->Id;
  doc.InsertTextInParagraph(doc.FirstPar, position, &attr, std::string(1, kObjectChar));
  return record;
}

struct TRoundTrip {
  const char* Notation;
  const char* Expected;  // null: the notation itself comes back
  std::function<void(TWPRTFTextIo&)> Prepare;
};

void ExpectRoundTrips(std::initializer_list<TRoundTrip> cases) {
  for (const TRoundTrip& c : cases) {
    TWPRTFTextIo doc;
    BuildDocument(doc, c.Notation);
    if (c.Prepare) c.Prepare(doc);
    TRtfRead read = ReadBack(doc);
    EXPECT_EQ(read.Text(), c.Expected != nullptr ? c.Expected : DumpChain(doc.FirstPar)) << WriteRtf(doc);
  }
}

TEST(RtfWriterRoundTrip, TextAndParagraphProperties) {
  ExpectRoundTrips({
      {"plain text", nullptr, {}},
      {"a/b/c", nullptr, {}},
      {"brace \\{ and \\} back\\\\slash, caf\xE9 \x96 done", nullptr, {}},
      {"tab\there/line\nbreak", nullptr, {}},
      {"{B:bold} and {H:hidden}/next", nullptr, {}},
      {"{P:protected} text", nullptr, {}},
      {"<fi=-360,li=720,ri=100,sb=120,sa=60>a/<align=1>b/<ls=360,flags=8>c/<ls=-240>d/e", nullptr, {}},
      {"<prot,keep>a/<id=7>b/<hid>c/d", nullptr, {}},
      // The private paragraph marks: no word wrap, no paragraph lines, merge start and end, and the
      // table-of-contents mark.
      {"<flags=256>a/<flags=8192>b/<flags=65536>c/<flags=131072>d/<flags=4096>e/f", nullptr, {}},
      {"<pb>a/<pb>b", nullptr, {}},
      // Keep-with-next is a word of its paragraph; the paragraphs after it keep their own properties.
      {"<flags=128>a/<flags=128>b/c/<li=300>d/e", nullptr, {}},
      // The last paragraph has no paragraph mark: its properties come from the group its text ends in.
      {"a/<li=100,align=1>b", nullptr, {}},
  });
}

TEST(RtfWriterRoundTrip, TabsBordersAndNumbering) {
  auto tabs = [](TWPRTFTextIo& doc) {
    const int left = doc.Header.AddTabStop(1000, 0);
    const int right = doc.Header.AddTabStop(3000, 1);
    TTabSet both = (TTabSet{1} << left) | (TTabSet{1} << right);
    int i = 0;
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next, ++i)
      par->Tabs = i == 1 ? (TTabSet{1} << left) : i == 3 ? 0 : both;
  };
  auto numbered = [](TWPRTFTextIo& doc) {
    TNumberLevel level;
    level.Style = wp_1;
    level.Indent = 360;
    level.SetAfter(".");
    const std::uint8_t key = FindOrAddNumberStyle(doc.NumberStyles, level);
    doc.FirstPar->NumberStyle = key;
    doc.FirstPar->Next->NumberStyle = key;
  };
  // An outline-numbered list ends where its paragraphs end, though no numbering style tells it apart.
  auto outlined = [](TWPRTFTextIo& doc) {
    doc.FirstPar->NumberLevel = 3;
    doc.FirstPar->Next->NumberLevel = 3;
  };
  auto restartNumbered = [&numbered](TWPRTFTextIo& doc) {
    numbered(doc);
    doc.FirstPar->Next->Next->NumberStyle = doc.FirstPar->NumberStyle;
    doc.FirstPar->Next->Flags |= parNumberRestart;
  };
  auto allNumbered = [&numbered](TWPRTFTextIo& doc) {
    numbered(doc);
    doc.FirstPar->Next->Next->NumberStyle = doc.FirstPar->NumberStyle;
  };
  ExpectRoundTrips({
      {"a\tb/c\td/e/f\tg", nullptr, tabs},
      {"<brd,bf=61>a/<brd,bf=61>b/c", nullptr, {}},
      {"a/<brd,bf=61>b", nullptr, {}},
      {"<flags=128>a/b\tc/d/e", nullptr, tabs},
      // The reader counts the numbered paragraphs as it reads them.
      {"one/two/three", "<num=1>one/<num=1,ctr=1>two/three", numbered},
      {"one/two/three", nullptr, outlined},
      // An empty item stays in its list, so the items after it keep their numbers.
      {"a//b", "<num=1>a/<num=1,ctr=1>/<num=1,ctr=2>b", allNumbered},
      // A list that starts again right after another keeps its start, in either kind of numbering.
      {"<lvl=1>a/<lvl=1,restart>b/<lvl=1>c/<lvl=1,restart>d", nullptr, {}},
      {"a/b/c", "<num=1>a/<restart,num=1>b/<num=1,ctr=1>c", restartNumbered},
      // A numbering style the document lacks numbers nothing, and the paragraphs still name it.
      {"<num=7>a/b/<num=9>c", nullptr, {}},
  });
}

// The words that follow each border side up to the next side: "t:\brdrdb\brdrw40..." per side.
std::vector<std::string> BorderSides(const std::string& rtf) {
  static const std::regex kSide(R"(\\(?:cl)?brdr([tblr])((?:\\(?:brdr(?![tblr][^a-z])[a-z]+|brsp)-?\d*)*))");
  std::vector<std::string> sides;
  for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), kSide); it != std::sregex_iterator(); ++it)
    sides.push_back((*it)[1].str() + ":" + (*it)[2].str());
  return sides;
}

// Every side a paragraph or a cell sets is written with the width and spacing the model keeps for
// all of them, so a reader that keeps them per side sees the same border on each.
TEST(RtfWriter, EverySideCarriesTheBordersWidthAndSpacing) {
  const TRtfRead read = ReadRtf(kBordersOnSomeSides, 0, true);
  const std::string written = WriteRtf(*read.Doc);
  const std::vector<std::string> sides = BorderSides(written);
  ASSERT_EQ(sides.size(), 5u) << written;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(sides[i].find("\\brdrdb"), std::string::npos) << sides[i];
    EXPECT_NE(sides[i].find("\\brdrw40\\brsp80"), std::string::npos) << sides[i];
  }
  for (std::size_t i = 3; i < 5; ++i)
    EXPECT_NE(sides[i].find("\\brdrs\\brdrw20"), std::string::npos) << sides[i];
  EXPECT_EQ(ReadRtf(written, 0, true).Text(), read.Text());
}

// Sides of different widths and spacings, as other programs write them for paragraphs and cells,
// keep each its own through every save.
TEST(RtfWriter, EachSideKeepsItsOwnWidthAndSpacingThroughSaves) {
  // Each side's words, in the order the writer gives the sides.
  const std::vector<std::string> sides{"t:\\brdrs\\brdrw10\\brsp20", "b:\\brdrs\\brdrw50\\brsp100",
                                       "l:\\brdrs\\brdrw30\\brsp60", "r:\\brdrs\\brdrw70\\brsp140"};
  std::string paragraph, cell;
  for (const std::string& side : sides) {
    paragraph += "\\brdr" + side.substr(0, 1) + side.substr(2) + " ";
    cell += "\\clbrdr" + side.substr(0, 1) + side.substr(2) + " ";
  }
  std::string rtf = "{\\rtf1 \\pard" + paragraph + "framed\\par\\pard\\trowd" + cell + "\\cellx3000" + cell +
                    "\\cellx6000\\pard\\intbl a\\cell b\\cell\\row\\pard end}";
  for (int save = 1; save <= 3; ++save) {
    rtf = WriteRtf(*ReadRtf(rtf, 0, true).Doc);
    const std::vector<std::string> written = BorderSides(rtf);
    ASSERT_EQ(written.size(), 3 * sides.size()) << "save " << save << ": " << rtf;
    for (std::size_t i = 0; i < written.size(); ++i)
      EXPECT_EQ(written[i], sides[i % sides.size()]) << "save " << save << ", side " << i;
  }
}

// The space after that the layout gives a cell to bring it down to its row's bottom stays out of the
// file: the cells read back without it, and a paragraph outside the table keeps its own.
TEST(RtfWriter, ACellsLayoutFillerIsNoSpaceAfter) {
  const TRtfRead read = ReadRtf(
      "{\\rtf1\\trowd\\clbrdrb\\brdrs\\brdrw20\\cellx3000\\cellx6000"
      "\\pard\\intbl one\\line two\\cell three\\cell\\row\\pard\\sa120 after}");
  TParagraph* shortCell = read.Doc->FirstPar->Next;
  ASSERT_TRUE(shortCell->Flags & parInTable);
  const std::string unfilled = read.Text();
  shortCell->SpaceAfter = 240;
  const std::string written = WriteRtf(*read.Doc);
  EXPECT_EQ(written.find("\\sa240"), std::string::npos) << written;
  EXPECT_NE(written.find("\\sa120"), std::string::npos) << written;
  const TRtfRead again = ReadRtf(written);
  EXPECT_EQ(again.Text(), unfilled);
}

// The colour the page shows behind a paragraph.
TColor PageFill(const TWPRTFText& doc, const TParagraph& par) {
  const int background = ShadingBackground(par, doc.ExtendedColorMode);
  return ShadingFill(background, doc.Header.ColorEntry(background), par.Shading);
}

// Shading is written as the page shows it: the automatic colour or no percentage writes none, and a
// percentage below the full colour writes the colour it shows over white, which reads back the same
// in the extended colour mode of the editor's documents (sixteen colours hold only the nearest).
TEST(RtfWriter, ShadingIsWrittenAsThePageShowsIt) {
  constexpr int kRed = 1;  // of the standard colours
  struct TCase {
    int Color;
    int Percent;
    bool Written;
  };
  for (const TCase& c :
       {TCase{0, 50, false}, TCase{kRed, 0, false}, TCase{kRed, 100, true}, TCase{kRed, 50, true}}) {
    TWPRTFTextIo doc;
    doc.ExtendedColorMode = true;
    BuildDocument(doc, "shaded/plain");
    doc.FirstPar->ShadingColor = static_cast<std::uint8_t>(c.Color);
    doc.FirstPar->Shading = static_cast<std::uint8_t>(c.Percent);
    const TColor shown = PageFill(doc, *doc.FirstPar);
    const std::string rtf = WriteRtf(doc);
    EXPECT_EQ(rtf.find("\\cbpat") != std::string::npos, c.Written) << c.Color << " at " << c.Percent << rtf;
    const TRtfRead back = ReadRtf(rtf, 0, true);
    EXPECT_EQ(PageFill(*back.Doc, *back.Doc->FirstPar), shown) << c.Color << " at " << c.Percent << rtf;
  }
}

// Red at 10 % is written as the pale colour it shows, in an entry the file's colour table alone
// holds, and reads back as red at 10 %: the document's own colour table is the same after each save,
// and a second save writes the same bytes.
TEST(RtfWriter, ShadingKeepsTheColourAndPercentageChosenAndTheDocumentsColours) {
  constexpr int kRed = 1;  // of the standard colours
  TWPRTFTextIo doc;
  doc.ExtendedColorMode = true;
  BuildDocument(doc, "shaded/plain");
  doc.FirstPar->ShadingColor = kRed;
  doc.FirstPar->Shading = 10;
  const auto colours = [](const TWPRTFText& d) {
    std::vector<TColor> table;
    for (int i = 0; i < 256; ++i) {
      const TColorEntry& entry = d.Header.ColorEntry(i);
      table.push_back(RGBColor(entry.Red, entry.Green, entry.Blue));
    }
    return table;
  };
  const std::vector<TColor> before = colours(doc);
  const std::string rtf = WriteRtf(doc);
  EXPECT_EQ(colours(doc), before) << "the save added a colour to the document";
  // What other readers see: the pale colour as a full background.
  const std::smatch pattern = [&] {
    std::smatch m;
    std::regex_search(rtf, m, std::regex(R"(\\cbpat(\d+))"));
    return m;
  }();
  ASSERT_FALSE(pattern.empty()) << rtf;
  const std::size_t tableStart = rtf.find("{\\colortbl");
  const std::string table = rtf.substr(tableStart, rtf.find('}', tableStart) + 1 - tableStart);
  std::vector<std::string> entries;
  for (std::size_t at = table.find(';'); at != std::string::npos; at = table.find(';', at + 1))
    entries.push_back(table.substr(0, at));
  ASSERT_LT(std::stoul(pattern[1]), entries.size()) << rtf;
  const std::string& shown = entries[std::stoul(pattern[1])];
  EXPECT_EQ(shown.substr(shown.rfind("\\red")), "\\red255\\green230\\blue230") << rtf;
  // What our reader sees: red at 10 %.
  const TRtfRead back = ReadRtf(rtf, 0, true);
  const TParagraph* par = back.Doc->FirstPar;
  EXPECT_EQ(par->Shading, 10);
  const TColorEntry& chosen = back.Doc->Header.ColorEntry(ShadingBackground(*par, true));
  EXPECT_EQ(RGBColor(chosen.Red, chosen.Green, chosen.Blue), clRed);
  const std::vector<TColor> read = colours(*back.Doc);
  const std::string again = WriteRtf(*back.Doc);
  EXPECT_EQ(again.substr(again.find("{\\colortbl"), table.size()), table) << "a second save writes the same";
  EXPECT_EQ(RtfBodyOf(again), RtfBodyOf(rtf));
  EXPECT_EQ(colours(*back.Doc), read);
}

// A paragraph after one that opened a group of its own (border, tab stops, list) reads back with its
// own line spacing, not with the one in force outside that group.
TEST(RtfWriterRoundTrip, LineSpacingEndsWithItsParagraph) {
  auto tabbed = [](TWPRTFTextIo& doc) {
    doc.FirstPar->Next->Tabs = TTabSet{1} << doc.Header.AddTabStop(1000, 0);
  };
  auto bulleted = [](TWPRTFTextIo& doc) {
    TNumberLevel bullet;
    bullet.Style = wp_bullet;
    bullet.Indent = 360;
    doc.FirstPar->Next->NumberStyle = FindOrAddNumberStyle(doc.NumberStyles, bullet);
  };
  ExpectRoundTrips({
      {"<ls=360>a/<brd,bf=61>b/c/d", nullptr, {}},
      {"<ls=-240>a/b\tx/c", nullptr, tabbed},
      {"<ls=360>a/b/c", nullptr, bulleted},
      {"<ls=240,flags=8>a/<brd,bf=61,ls=240>b/c", nullptr, {}},
      {"<brd,bf=61,ls=360>a/b/<ls=360>c", nullptr, {}},
  });
}

TEST(RtfWriterRoundTrip, Tables) {
  // Tables of the page's width without definitions come back without one.
  ExpectRoundTrips({
      {"<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>b/after", nullptr, {}},
      {"<cell,next,w=85,l=0>a/<cell,prev,next,w=85,l=85>b/<cell,prev,w=85,l=170>c/"
       "<cell,next,w=85,l=0>d/<cell,prev,next,w=85,l=85>e/<cell,prev,w=85,l=170>f/g",
       nullptr,
       {}},
      // A one-column table keeps its rows: each cell ends a row of its own.
      {"before/<cell,w=255,l=0>a/<cell,w=255,l=0>b/x", nullptr, {}},
  });
}

// The row words of a file in order: gaps, left offsets and cell edges.
std::string RowWords(const std::string& rtf) {
  static const std::regex kWord(R"(\\(trgaph|trleft|cellx)(\d+))");
  std::string words;
  for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), kWord); it != std::sregex_iterator(); ++it)
    words += (*it)[1].str() + (*it)[2].str() + " ";
  return words;
}

// What the document keeps of each cell beyond its text: the table's definition, name and comment.
std::string CellData(const TWPRTFText& doc) {
  std::string out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    const TParObjectTable* cell = FindTableObject(par);
    if (cell == nullptr) continue;
    std::string table;
    std::array<std::int32_t, 3> values{};
    if (!doc.TableDefs.GetItem(
            table, std::span(reinterpret_cast<std::uint8_t*>(values.data()), sizeof values), cell->TableKey))
      table = "?";
    out += "[" + table + " r" + std::to_string(values[0]) + " l" + std::to_string(values[1]) + " g" +
           std::to_string(values[2]) + " " + cell->CellName + "|" + cell->CellComment + "|" +
           std::to_string(cell->CellValue) + "]";
  }
  return out;
}

// A file's tables come back as they were: offsets, gaps, keys, names, comments and frame values.
TEST(RtfWriterRoundTrip, TablesReadFromAFile) {
  const std::string rtf =
      "{\\rtf1\\paperw12240\\margl1800\\margr1800{\\*\\wptable\\tblleft500 Prices}"
      "\\trowd\\trgaph108\\trleft500\\cellx1520\\cellx3050\\pard\\intbl a{\\*\\wpcellname{A1}}"
      "{\\*\\wpcellcom{=B1*2}}\\wpcellfrm3\\cell b\\cell\\row"
      "\\trowd\\trgaph108\\trleft500\\cellx1520\\cellx3050\\pard\\intbl c\\cell d\\cell\\row"
      "\\pard mid\\par\\trowd\\trgaph50\\trleft0\\cellx4320\\pard\\intbl e\\cell\\row\\pard end}";
  const TRtfRead first = ReadRtf(rtf);
  EXPECT_EQ(CellData(*first.Doc),
            "[Prices r5590 l500 g108 A1|=B1*2|3][Prices r5590 l500 g108 ||0][Prices r5590 l500 g108 ||0]"
            "[Prices r5590 l500 g108 ||0][ r4320 l0 g50 ||0]");
  const std::string written = WriteRtf(*first.Doc);
  // A row like the one before it is not defined again.
  EXPECT_EQ(RowWords(written), "trgaph108 trleft500 cellx1520 cellx3050 trgaph50 trleft0 cellx4320 ")
      << written;
  const TRtfRead again = ReadRtf(written);
  EXPECT_EQ(again.Text(), first.Text());
  EXPECT_EQ(CellData(*again.Doc), CellData(*first.Doc));
}

TEST(RtfWriterRoundTrip, BookmarksInsertPointsAndFields) {
  ExpectRoundTrips({
      {"{K0:mark}ed and not", nullptr, [](TWPRTFTextIo& doc) { doc.BookmarkNames.Add("a {b}\\c"); }},
      {"x{I1:<}{A1:name>}y", nullptr, [](TWPRTFTextIo& doc) { doc.TagNames.AddNamed("name", {}); }},
      {"x{I1:<}y", nullptr, [](TWPRTFTextIo& doc) { doc.TagNames.AddNamed("two words", {}); }},
      {"x{I1:<}y", nullptr, [](TWPRTFTextIo& doc) { doc.TagNames.AddNamed("back\\slash", {}); }},
      // Automatic text outside a merge field keeps its key: after an unnamed insert point, alone.
      {"x{I1:<}{A1:abc}y", nullptr, {}},
      {"x{A2:abc}y{A:d}", nullptr, {}},
  });
}

TEST(RtfWriterRoundTrip, Footnotes) {
  for (const int number : {3, 0}) {
    TWPRTFTextIo doc;
    BuildDocument(doc, "see{F1:*} more");
    AddFootnote(doc, '*', number, "a {note} \\ here");
    TRtfRead read = ReadBack(doc);
    EXPECT_EQ(read.Text(), "see{F1:*} more");
    ASSERT_EQ(read.Doc->Footnotes().size(), 1u);
    const TFootnoteRec& note = *read.Doc->Footnotes().front();
    EXPECT_EQ(std::tuple(note.Mark, note.Number, note.Text),
              std::tuple('*', number, std::string("a {note} \\ here")));
  }
}

// The style sheet fills the document's style list and \\s gives a paragraph its style's look and
// number; only a style the file did not define marks its paragraph, which is written back as \\toc1.
// Entries in groups and without, character styles among them, are all kept.
TEST(RtfWriterRoundTrip, StyledParagraphsKeepTheirLook) {
  const TRtfRead read = ReadRtf(
      "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier;}}{\\stylesheet{\\s0 "
      "Normal;}{\\s1\\li720\\sb120\\qc\\b\\fs32 "
      "Heading 1;}{\\*\\cs10\\i Emphasis;}\\s2\\f1 Code;}"
      "\\pard\\plain\\s1 Title\\par\\pard\\plain\\s2 x=1\\par\\pard\\plain\\s0 "
      "body\\par"
      "\\pard\\plain\\s7 other}");
  EXPECT_EQ(read.Text(), "<li=720,sb=120,style=1,align=1>{B:Title}/<style=2>x=1/body/<flags=4096>other");
  EXPECT_EQ(Runs(*read.Doc), "[bz16:Title]/[f1:x=1]/body/other");
  EXPECT_EQ(read.Doc->StyleList.Count(), 4);
  const std::string rtf = WriteRtf(*read.Doc);
  EXPECT_EQ(rtf.find("\\toc1"), rtf.rfind("\\toc1")) << rtf;
  EXPECT_LT(rtf.find("body"), rtf.find("\\toc1")) << rtf;
  EXPECT_EQ(Runs(*ReadRtf(rtf).Doc), Runs(*read.Doc));
}

// The print mode of headers and footers comes back when the load asks for it, and only then.
TEST(RtfWriterRoundTrip, HeaderAndFooterPrintMode) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "a");
  doc.PrintHeaderFooter = wprNotOnFirstPage;
  const std::string rtf = WriteRtf(doc);
  for (const TLoadOptions options : {TLoadOptions{0}, TLoadOptions{loPrintHeaderFooterParameter}}) {
    TWPRTFTextIo back;
    back.Header.LoadOptions = options;
    TWPRtfReader reader;
    EXPECT_EQ(ReadDocument(back, reader, rtf), kReadDone);
    EXPECT_EQ(back.PrintHeaderFooter, options != 0 ? wprNotOnFirstPage : wprOnAllPages) << options;
  }
}

// A document that stores its line breaks writes each line's end with the line's height; a reader
// keeps those lines and marks the document as formatted, unless the reading document refuses them.
TEST(RtfWriterRoundTrip, StoredLineBreaks) {
  struct TCase {
    bool Store, Refuse;
    const char* Expected;
  };
  static const TCase kCases[] = {
      {false, false, "one two/three"},
      {true, false, "one |two/three"},
      {true, true, "one two/three"},
  };
  constexpr int kLineHeight = 20;  // pixels at 96 per inch: 300 twips
  for (const TCase& c : kCases) {
    TWPRTFTextIo doc;
    BuildDocument(doc, "one |two/three");
    doc.ScreenResolution = 96;
    doc.StoreLineBreaks = c.Store;
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) line->Height = kLineHeight;
    const std::string rtf = WriteRtf(doc);
    TWPRTFTextIo back;
    back.RefuseStoredLineBreaks = c.Refuse;
    back.FormattedLines = true;  // a read starts from a document without stored breaks
    TWPRtfReader reader;
    ASSERT_EQ(ReadDocument(back, reader, rtf), kReadDone);
    EXPECT_EQ(DumpChain(back.FirstPar), c.Expected) << rtf;
    const bool kept = c.Store && !c.Refuse;
    EXPECT_EQ(back.FormattedLines, kept) << rtf;
    const TLine* first = back.FirstPar->FirstLine;
    EXPECT_EQ(first->Width, kept ? 300 : 0) << rtf;
    EXPECT_EQ((first->Flags & lfStoredBreak) != 0, kept) << rtf;
  }
}

// The page size and margins come back whether they are written as the document's or as the
// section's.
TEST(RtfWriterRoundTrip, PageFormatInEitherForm) {
  struct TCase {
    bool Section;
    const char* Words;
  };
  static const TCase kCases[] = {
      {false, "\\paperw11000\\paperh15000\\margl1000\\margr1100\\margt1200\\margb1300\\margh400\\margf500"},
      {true,
       "\\pgwsxn11000\\pghsxn15000\\marglsxn1000\\margrsxn1100\\margtsxn1200\\margbsxn1300\\margh400\\margf50"
       "0"},
  };
  for (const TCase& c : kCases) {
    TWPRTFTextIo doc;
    BuildDocument(doc, "a");
    doc.SectionFormat = c.Section;
    TTextHeader& page = doc.Header;
    page.SetPageWidth(11000);
    page.SetPageHeight(15000);
    page.SetLeftMargin(1000);
    page.SetRightMargin(1100);
    page.SetTopMargin(1200);
    page.SetBottomMargin(1300);
    page.SetMarginHeader(400);
    page.SetMarginFooter(500);
    const std::string rtf = WriteRtf(doc);
    EXPECT_NE(rtf.find(c.Words), std::string::npos) << rtf;
    const TRtfRead back = ReadRtf(rtf);
    const TTextHeader& read = back.Doc->Header;
    EXPECT_EQ((std::array{read.GetPageWidth(), read.GetPageHeight(), read.GetLeftMargin(),
                          read.GetRightMargin(), read.GetTopMargin(), read.GetBottomMargin(),
                          read.GetMarginHeader(), read.GetMarginFooter()}),
              (std::array{11000, 15000, 1000, 1100, 1200, 1300, 400, 500}))
        << rtf;
  }
}

// A landscape page is written with its width and height as the paper lies, and read so from the files
// of other programs too; a file that gives a landscape page its portrait sides still lies across.
TEST(RtfWriterRoundTrip, LandscapePagesLieAcross) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "a");
  doc.Header.SetPageWidth(11906);
  doc.Header.SetPageHeight(16838);
  doc.Header.SetLandscape(true);
  const std::string written = WriteRtf(doc);
  EXPECT_NE(written.find("\\paperw16838\\paperh11906"), std::string::npos) << written;
  struct TCase {
    std::string Rtf;
    int Width, Height;
  };
  const TCase kCases[] = {
      {written, 16838, 11906},
      {"{\\rtf1\\paperw15840\\paperh12240\\landscape a}", 15840, 12240},
      {"{\\rtf1\\landscape\\paperw12240\\paperh15840 a}", 15840, 12240},
      {"{\\rtf1\\paperw12240\\paperh15840 a}", 12240, 15840},
  };
  for (const TCase& c : kCases) {
    const TRtfRead read = ReadRtf(c.Rtf);
    const TTextHeader& page = read.Doc->Header;
    EXPECT_EQ((std::array{page.LayoutWidth(), page.LayoutHeight()}), (std::array{c.Width, c.Height}))
        << c.Rtf;
    EXPECT_EQ(page.GetLandscape(), c.Width > c.Height) << c.Rtf;
    EXPECT_NE(WriteRtf(*read.Doc).find("\\paperw" + std::to_string(c.Width) + "\\paperh" +
                                       std::to_string(c.Height)),
              std::string::npos)
        << c.Rtf;
  }
}

// A row is measured against the page as it lies: a landscape letter page and an upright one, each
// with an inch of margin, a row of the text's width on the lying page and a row of three inches,
// keep every cell edge through any number of saves, and the text width of the lying page is the
// one object fitting and web pages take.
TEST(RtfWriterRoundTrip, RowsKeepTheirEdgesOnALyingPage) {
  const std::string rows =
      "\\margl1440\\margr1440\\margt1440\\margb1440"
      "\\trowd\\trgaph108\\cellx4320\\cellx8640\\cellx12960\\pard\\intbl one\\cell two\\cell three\\cell\\row"
      "\\trowd\\trgaph108\\cellx1440\\cellx2880\\cellx4320\\pard\\intbl a\\cell b\\cell c\\cell\\row"
      "\\pard after\\par}";
  const char* const kEdges =
      "trgaph108 trleft0 cellx4320 cellx8640 cellx12960 trgaph108 trleft0 cellx1440 cellx2880 cellx4320 ";
  for (const char* page :
       {"{\\rtf1\\paperw15840\\paperh12240\\landscape", "{\\rtf1\\landscape\\paperw12240\\paperh15840",
        "{\\rtf1\\paperw12240\\paperh15840"}) {
    std::string rtf = page + rows;
    for (int save = 1; save <= 3; ++save) {
      TWPRTFTextIo doc;
      ASSERT_EQ(ReadWhole<TWPRtfReader>(doc, rtf), kReadDone) << page;
      rtf = WriteRtf(doc);
      EXPECT_EQ(RowWords(rtf), kEdges) << page << " save " << save << "\n" << rtf;
    }
    TWPRTFTextIo doc;
    ReadWhole<TWPRtfReader>(doc, rtf);
    EXPECT_EQ(doc.Header.LayoutTextWidth(), doc.Header.GetLandscape() ? 12960 : 9360) << page;
  }
}

// A long row of plain cells is saved about as long as it was read: each cell's text and end, without
// its paragraph's or run's words again.
TEST(RtfWriterRoundTrip, ALongRowKeepsItsSize) {
  constexpr int kCells = 2000;
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\trowd\\trgaph108";
  for (int i = 1; i <= kCells; ++i) rtf += "\\cellx" + std::to_string(i * 4);
  rtf += "\\pard\\intbl\\plain\\f0\\fs24 ";
  for (int i = 1; i <= kCells; ++i) rtf += "c" + std::to_string(i) + "\\cell ";
  rtf += "\\row\\pard\\par}";
  TWPRTFTextIo doc;
  ASSERT_EQ(ReadWhole<TWPRtfReader>(doc, rtf), kReadDone);
  const std::string written = WriteRtf(doc);
  EXPECT_LE(written.size(), rtf.size() * 13 / 10) << written.substr(0, 2000);
  const TRtfRead again = ReadRtf(written);
  EXPECT_EQ(again.Text(), DumpChain(doc.FirstPar));
}

// A database band's merge text is written with its paragraph's merge mark, escaped, and comes back
// in the band of the same paragraph; a band without text writes none.
TEST(RtfWriterRoundTrip, MergeTextsOfDatabaseBands) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "<flags=65536>head/body/<flags=131072>tail/<flags=65536>empty");
  const std::array<const char*, 4> texts = {"SELECT {x}; \\a", nullptr, "end caf\xE9", ""};
  TParagraph* par = doc.FirstPar;
  for (const char* text : texts) {
    if (text != nullptr) MakeBandObject(par)->Text = text;
    par = par->Next;
  }
  const std::string rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("{\\*\\wpmergepar{SELECT \\{x\\}\\'3b \\\\a}}\\wpmergestart"), std::string::npos) << rtf;
  EXPECT_TRUE(BracesBalance(rtf)) << rtf;
  const TRtfRead back = ReadRtf(rtf);
  EXPECT_EQ(back.Text(), DumpChain(doc.FirstPar));
  par = back.Doc->FirstPar;
  for (const char* text : texts) {
    const TParBandObject* band = GetBandObject(par);
    EXPECT_EQ(band != nullptr ? band->Text : std::string(), text != nullptr ? text : "") << rtf;
    par = par->Next;
  }
}

// The outline levels' numbering is written, and reads back, unless the store options or the
// document's switch leave it out.
TEST(RtfWriterRoundTrip, OutlineLevels) {
  struct TCase {
    TStoreOptions Options;
    bool NoOutline;
    bool Written;
  };
  static const TCase kCases[] = {
      {0, false, true},
      {soNoOutlineStyleTable, false, false},
      {soOnlyNumberCompatibilityText, false, false},
      {0, true, false},
  };
  for (const TCase& c : kCases) {
    TWPRTFTextIo doc;
    BuildDocument(doc, "a");
    doc.Header.StoreOptions = c.Options;
    doc.NoOutline = c.NoOutline;
    TNumberLevel& level = doc.OutlineLevels[2];
    level.Style = wp_lg_i;
    level.Indent = 500;
    level.SetAfter(")");
    const std::string rtf = WriteRtf(doc);
    EXPECT_EQ(rtf.find("\\pnseclvl3\\pnucrm") != std::string::npos, c.Written) << rtf;
    const TRtfRead read = ReadRtf(rtf);
    const TNumberLevel& back = read.Doc->OutlineLevels[2];
    EXPECT_EQ(back.Style == wp_lg_i && back.Indent == 500 && back.After() == ")", c.Written) << rtf;
  }
}

// Objects travel in their object stream: the class, the properties and the size of the placement.
TEST(RtfWriterRoundTrip, ObjectsInTheirPrivateForm) {
  RegisterObjectClasses();
  TWPRTFTextIo doc;
  BuildDocument(doc, "ab/c");
  auto object = std::make_unique<TWPObject>();
  object->ObjTag = 42;
  object->ObjName = "name \\ x";
  TTextObj* placed = PlaceObject(doc, 1, std::move(object));
  placed->WidthTW = 700;
  placed->HeightTW = 300;
  auto anchored = std::make_unique<TWPObject>();
  anchored->ObjTag = 7;
  TTextObj* record = doc.AddObject(anchored.release());
  record->AnchorKind = kAnchorParagraph;
  record->AnchorPar = 1;
  record->XOffsetTW = 500;
  record->YOffsetTW = -40;
  record->WrapKind = 3;
  TRtfRead read = ReadBack(doc);
  EXPECT_EQ(read.Text(), "a{O1}b/c");
  const TTextObj* back = read.Doc->FindObject(1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::tuple(back->WidthTW, back->HeightTW), std::tuple(700, 300));
  const auto* copy = dynamic_cast<const TWPObject*>(back->Object);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(std::tuple(copy->ObjTag, copy->ObjName), std::tuple(42, std::string("name \\ x")));
  const TTextObj* second = read.Doc->FindObject(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(std::tuple(second->AnchorKind, second->XOffsetTW, second->YOffsetTW, second->WrapKind),
            std::tuple(kAnchorParagraph, 500, -40, std::uint8_t{3}));
  EXPECT_EQ(dynamic_cast<const TWPObject*>(second->Object)->ObjTag, 7);
}

TEST(RtfWriter, RunsAndEscapes) {
  auto attrs = [](TWPRTFTextIo& doc) {
    TAttr& a = doc.FirstPar->FirstLine->Attrs[0];
    a.Font = 1;
    a.Size = 12;
    a.Color = 2;
    a.Style = afsBold;
    doc.Header.AddFontName("Arial");
    doc.Header.AddFontName("Courier New");
  };
  EXPECT_NE(WrittenBody("a", attrs).find("\\plain\\f1\\fs24\\cf2\\b a}"), std::string::npos);
  EXPECT_NE(WrittenBody("x\\{y\\}\\\\z\xE9").find("x\\{y\\}\\\\z\\'e9"), std::string::npos);
  // Hidden text ends with the words that end it, not with \plain alone.
  const std::string hidden = WrittenBody("{H:a}b/{H:c}/d");
  EXPECT_NE(hidden.find("\\v a\\plain\\f0\\fs20\\cf0\\v0 b"), std::string::npos) << hidden;
  EXPECT_NE(hidden.find("\\v c\\plain\\v0\\par"), std::string::npos) << hidden;
  auto code = [](TWPRTFTextIo& doc) {
    for (int i = 0; i < doc.FirstPar->FirstLine->Length; ++i)
      doc.FirstPar->FirstLine->Attrs[i].Style = afsIsRTFCode;
  };
  EXPECT_NE(WrittenBody("\\{\\\\b x\\}", code).find("\\wprtf1 {\\b x}\\wprtf0"), std::string::npos);
}

// The words of a run and of a cell's paragraph are written where they change: not again where the
// layout wrapped a line, where a record of a long paragraph ends, at the next paragraph or at the
// next cell of a row; the document comes back the same.
TEST(RtfWriter, WordsAreWrittenWhereTheyChange) {
  struct TCase {
    const char* Notation;
    std::size_t RunWords;   // "\plain"
    std::size_t CellWords;  // "\pard\intbl": a cell whose words differ from the cell's before
  };
  const TCase kCases[] = {
      {"a long paragraph |wrapped by the |layout into lines", 1, 0},
      {"one/two/three", 1, 0},
      {"{B:bold |across}| a wrap/and plain", 2, 0},
      {"<cell,next,w=85,l=0>c|2/<cell,prev,next,w=85,l=85>c|3/<cell,prev,w=85,l=170>c|4/after", 2, 0},
      // The second row shares the first one's definition and the words of its last cell.
      {"<cell,next,w=85,l=0>a/<cell,prev,next,w=85,l=85,li=360>b/<cell,prev,w=85,l=170>c/"
       "<cell,next,w=85,l=0>d/<cell,prev,next,w=85,l=85>e/<cell,prev,w=85,l=170>f/end",
       2, 2},
  };
  auto count = [](const std::string& text, std::string_view word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  };
  auto withoutLineRecords = [](std::string dump) {
    std::erase(dump, '|');
    return WithoutTableKeys(dump);
  };
  for (const TCase& c : kCases) {
    TWPRTFTextIo doc;
    BuildDocument(doc, c.Notation);
    const std::string rtf = WriteRtf(doc);
    const std::string body = RtfBodyOf(rtf);
    EXPECT_EQ(count(body, "\\plain"), c.RunWords) << c.Notation << "\n" << body;
    EXPECT_EQ(count(body, "\\pard\\intbl"), c.CellWords) << c.Notation << "\n" << body;
    const TRtfRead read = ReadRtf(rtf);
    EXPECT_EQ(withoutLineRecords(read.Text()), withoutLineRecords(DumpChain(doc.FirstPar))) << body;
    EXPECT_EQ(Runs(*read.Doc), Runs(doc)) << body;
  }
}

// A paragraph read as reading from the right keeps the mark through saves; the paragraphs after it
// read from the right too until a \pard, as in other readers, and one that reads from the left
// after it says so.
TEST(RtfWriterRoundTrip, ParagraphsReadingFromTheRightKeepTheirMark) {
  struct TCase {
    const char* Rtf;
    const char* FromTheRight;  // per paragraph
  };
  const TCase kCases[] = {
      {"{\\rtf1\\pard\\rtlpar one\\par\\pard two\\par}", "RL"},
      {"{\\rtf1\\pard\\rtlpar one\\par two\\par\\pard\\ltrpar three\\par\\rtlpar four\\par}", "RRLR"},
      {"{\\rtf1\\trowd\\cellx2000\\cellx4000\\pard\\intbl\\rtlpar a\\cell b\\cell\\row\\pard c\\par}", "RRL"},
  };
  auto marks = [](const TWPRTFText& doc) {
    std::string out;
    for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      if (par->Next != nullptr || par->FirstLine->Length > 0)
        out += (par->Flags & parRightToLeft) ? 'R' : 'L';
    return out;
  };
  // The paragraphs of the saved body as other readers take their direction: from the right from
  // \rtlpar to \ltrpar or \pard.
  auto savedMarks = [](const std::string& rtf) {
    static const std::regex kWord(R"(\\(rtlpar|ltrpar|pard|par|cell)(?![a-z]))");
    std::string out;
    bool right = false;
    const std::string body = rtf.substr(rtf.find("{\\pard"));
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kWord); it != std::sregex_iterator();
         ++it) {
      const std::string word = (*it)[1];
      if (word == "par" || word == "cell")
        out += right ? 'R' : 'L';
      else
        right = word == "rtlpar";
    }
    return out;
  };
  for (const TCase& c : kCases) {
    std::string rtf = c.Rtf;
    const TRtfRead first = ReadRtf(rtf);
    EXPECT_EQ(marks(*first.Doc), c.FromTheRight) << c.Rtf;
    for (int save = 1; save <= 2; ++save) {
      rtf = WriteRtf(*ReadRtf(rtf).Doc);
      EXPECT_EQ(savedMarks(rtf).substr(0, std::strlen(c.FromTheRight)), c.FromTheRight) << c.Rtf << "\n"
                                                                                        << rtf;
      EXPECT_EQ(marks(*ReadRtf(rtf).Doc), c.FromTheRight) << rtf;
    }
  }
}

// Text that names no font is in the file's default font and, naming no size either, in the format's
// 12 points, whether the default is given before the font table or after it, with \plain or without;
// the save names both.
TEST(RtfWriterRoundTrip, TextThatNamesNoFontTakesTheFilesDefault) {
  struct TCase {
    const char* Rtf;
    const char* Font;
    int Size;
  };
  const TCase kCases[] = {
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 DejaVu Serif;}}\\deff1 \\plain Text\\par}", "DejaVu Serif",
       12},
      {"{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 DejaVu Serif;}} Text\\par}", "DejaVu Serif", 12},
      {"{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 DejaVu Serif;}}\\plain\\f0 Text\\par}", "Arial", 12},
      {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 DejaVu Serif;}}\\plain\\fs20 Text\\par}", "Arial",
       10},
  };
  for (const TCase& c : kCases) {
    std::string rtf = c.Rtf;
    for (int save = 0; save <= 2; ++save) {
      const TRtfRead read = ReadRtf(rtf);
      const TAttr& attr = read.Doc->FirstPar->FirstLine->Attrs[0];
      EXPECT_EQ(read.Doc->Header.Font(attr.Font).Name, c.Font) << rtf;
      EXPECT_EQ(attr.Size, c.Size) << rtf;
      rtf = WriteRtf(*read.Doc);
      EXPECT_NE(
          rtf.find("\\plain\\f" + std::to_string(attr.Font) + "\\fs" + std::to_string(c.Size * 2) + "\\cf0 "),
          std::string::npos)
          << rtf;
    }
  }
}

TEST(RtfWriter, HeadTablesAndInformation) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "text");
  doc.Header.AddFontName("Arial");
  doc.Header.AddFontName("Times New Roman");
  doc.Header.Title = "A {title}";
  std::string rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Times New Roman;}}"),
            std::string::npos);
  EXPECT_NE(rtf.find("{\\info{\\title A \\{title\\}}}"), std::string::npos);
  EXPECT_EQ(ReadRtf(rtf).Doc->Header.Title, "A {title}");
  // Strings for programs that fill the document from a database stand beside the information.
  doc.Header.InitCode = "open {x}";
  doc.Header.Databases = "one\\two";
  rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("{\\*\\wpdatabases{one\\\\two}}{\\*\\wpinitcode{open \\{x\\}}}"), std::string::npos);
  const TRtfRead back = ReadRtf(rtf);
  EXPECT_EQ(back.Doc->Header.InitCode, "open {x}");
  EXPECT_EQ(back.Doc->Header.Databases, "one\\two");
  EXPECT_EQ(back.Doc->Header.Title, "A {title}");
  const std::size_t table = rtf.find("{\\colortbl");
  const std::string colors = rtf.substr(table, rtf.find('}', table) - table);
  EXPECT_EQ(std::count(colors.begin(), colors.end(), ';'), 16) << "the standard colours only";
}

// The file names the code page its bytes are in, so a reader in another code page gets the same
// characters; one the other code page lacks reads as "?" and the read says it lost some.
TEST(RtfWriter, BytesReadBackInAnotherCodePage) {
  struct TCase {
    int Written, Read;
    const char* Text;
    const char* Expected;
    std::uint8_t Result;
  };
  static const TCase kCases[] = {
      {TCodePage::cpWestern, TCodePage::cpCyrillic, "\x80 \xAB\x85\xBB \x97", "\x88 \xAB\x85\xBB \x97",
       kReadDone},
      {TCodePage::cpCyrillic, TCodePage::cpWestern, "\x88 \xAB\x97", "\x80 \xAB\x97", kReadDone},
      {TCodePage::cpCyrillic, TCodePage::cpWestern, "\xCF\xF0\xE8 x", "\xCF\xF0\xE8 x", kReadDone},
  };
  for (const TCase& c : kCases) {
    std::string rtf;
    {
      const TCodePageScope written(c.Written);
      TWPRTFTextIo doc;
      BuildDocument(doc, c.Text);
      rtf = WriteRtf(doc);
    }
    const TCodePageScope read(c.Read);
    const TRtfRead back = ReadRtf(rtf);
    EXPECT_EQ(back.Text(), c.Expected) << rtf;
    EXPECT_EQ(back.Result, c.Result) << rtf;
  }
}

TEST(RtfWriter, ThePageBackgroundBitmapGoesWithThePageFormat) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "text");
  doc.PageBackground.Bitmap = std::string("BM\x00\x01\xFE\xFF", 6) + std::string(20, 'x');
  std::string rtf = WriteRtf(doc);
  const std::size_t background = rtf.find("{\\*\\wpbackbmp{424d0001feff7878");
  ASSERT_NE(background, std::string::npos) << rtf;
  EXPECT_LT(rtf.find("\\margf"), background) << "after the page format";
  EXPECT_TRUE(BracesBalance(rtf));
  const TRtfRead back = ReadRtf(rtf);
  EXPECT_EQ(back.Doc->PageBackground.Bitmap, doc.PageBackground.Bitmap);
  EXPECT_EQ(back.Text(), "text");
  // One the program set is written only when the document asks for it.
  doc.PageBackground.ProgramSet = true;
  EXPECT_EQ(WriteRtf(doc).find("wpbackbmp"), std::string::npos);
  doc.BackgroundSaveToFile = true;
  EXPECT_NE(WriteRtf(doc).find("wpbackbmp"), std::string::npos);
  // Without the page format the background is not written either.
  doc.Header.StoreOptions |= soNoPageFormatInRTF;
  EXPECT_EQ(WriteRtf(doc).find("wpbackbmp"), std::string::npos);
}

// The page's colour is written as other word processors write it, a background shape's fill, and
// read back; without the page format, or with the window's own colour, nothing is written.
TEST(RtfWriter, ThePageColourIsABackgroundShapesFill) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "text");
  doc.PageBackground.Color = RGBColor(0, 0xA0, 0xFF);
  const std::string rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("\\viewbksp1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}"
                     "{\\sp{\\sn fillColor}{\\sv 16752640}}}}}"),
            std::string::npos)
      << rtf;
  EXPECT_TRUE(BracesBalance(rtf));
  const TRtfRead back = ReadRtf(rtf);
  EXPECT_EQ(back.Doc->PageBackground.Color, doc.PageBackground.Color);
  EXPECT_EQ(back.Text(), "text");
  for (const TColor color : {clNone, clWindow}) {
    doc.PageBackground.Color = color;
    EXPECT_EQ(WriteRtf(doc).find("background"), std::string::npos) << color;
  }
  doc.PageBackground.Color = clRed;
  doc.Header.StoreOptions |= soNoPageFormatInRTF;
  EXPECT_EQ(WriteRtf(doc).find("background"), std::string::npos);
}

// In the extended colour mode a used colour past the 16 standard ones is written and mapped, with or
// without the colour-use switch.
TEST(RtfWriter, ExtendedColorsAreWrittenAndMapped) {
  for (const bool marks : {false, true}) {
    TWPRTFTextIo doc;
    doc.ExtendedColorMode = true;
    doc.UseColorMarks = marks;
    BuildDocument(doc, "ab");
    TColorEntry& entry = doc.Header.ColorEntry(20);
    entry = {10, 20, 30, true};
    doc.FirstPar->FirstLine->Attrs[1].Color = 20;
    const std::string rtf = WriteRtf(doc);
    EXPECT_NE(rtf.find("\\red10\\green20\\blue30;"), std::string::npos);
    EXPECT_NE(rtf.find("\\cf16 b"), std::string::npos) << rtf;
    TRtfRead read = ReadRtf(rtf, 0, true);
    const TAttr& back = read.Doc->FirstPar->FirstLine->Attrs[1];
    const TColorEntry& color = read.Doc->Header.ColorEntry(back.Color);
    EXPECT_EQ(std::tuple(color.Red, color.Green, color.Blue), std::tuple(10, 20, 30));
  }
}

TEST(RtfWriter, HeaderAndFooterTexts) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "body");
  TWPSpecialTextProperty* first = doc.GetSpecialText(srFirstPage, kHeaderText);
  first->SetParagraphs(BuildChain("first \\{page\\}", false));
  std::string rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("\\titlepg"), std::string::npos);
  EXPECT_NE(rtf.find("{\\headerf "), std::string::npos);
  EXPECT_EQ(rtf.find("{\\header "), std::string::npos);
  EXPECT_TRUE(BracesBalance(rtf)) << rtf;
  TRtfRead read = ReadRtf(rtf);
  EXPECT_EQ(read.Text(), "body");
  const TWPSpecialTextProperty* back = read.Doc->FindSpecialText(srFirstPage, kHeaderText);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(DumpChain(back->First), "first \\{page\\}");

  TWPSpecialTextProperty* all = doc.GetSpecialText(srAllPages, kFooterText);
  all->SetParagraphs(BuildChain("foot", false));
  rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("{\\footerf "), std::string::npos) << "the first page falls back to all pages";
}

// Text fields come back as the same fields; words with blanks or backslashes go in quotes.
TEST(RtfWriter, TextFieldObjects) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "page  of ");
  const std::pair<const char*, const char*> fields[] = {{"PAGE", ""}, {"MY FIELD", "a\\b {c}"}};
  int position = 5;
  for (const auto& [name, mask] : fields) {
    auto field = std::make_unique<TWPObjectField>();
    field->FieldName = name;
    field->FieldMask = mask;
    PlaceObject(doc, position, std::move(field));
    position += 5;
  }
  const std::string rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("{\\field{\\*\\fldinst{PAGE }}}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("{\\field{\\*\\fldinst{\"MY FIELD\" \"a\\\\b \\{c\\}\"}}}"), std::string::npos) << rtf;
  TRtfRead read = ReadBack(doc);
  EXPECT_EQ(read.Text(), "page {O1} of {O2}");
  for (const auto& [name, mask] : fields) {
    const TTextObj* record = read.Doc->FindObjectByName("#" + std::string(name) + "FIELD");
    ASSERT_NE(record, nullptr) << name;
    const auto* field = dynamic_cast<const TWPObjectField*>(record->Object);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(std::tuple(field->FieldName, field->FieldMask),
              std::tuple(std::string(name), std::string(mask)));
  }
}

TEST(RtfWriter, FirstFailedWriteIsTheResult) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "a/b/c");
  const std::size_t full = WriteRtf(doc).size();
  for (std::size_t room : {std::size_t{10}, full / 2, full - 1}) {
    TWPRTFWriter writer;
    writer.RtfText = &doc;
    writer.FromPar = doc.FirstPar;
    writer.NoNullChar = true;
    TShortStream stream(room);
    writer.Init();
    std::uint8_t status = writer.WriteHead(stream);
    if (status == kWriteDone) status = writer.WriteBody(stream);
    if (status == kWriteDone) status = writer.WriteTail(stream);
    EXPECT_EQ(status, kWriteFailed) << room;
  }
}

}  // namespace
