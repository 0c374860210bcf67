// Lists of the list table, as Word and LibreOffice write them: a paragraph's \ls and \ilvl make it
// an item of its list's level, with that level's marker; the marker the file also writes as text
// for readers without lists is not text of the item. The RTF writer hands the lists on.
#include <gtest/gtest.h>

#include <string>

#include "base/ansi_string.h"
#include "base/memory_stream.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/rtf_reader.h"
#include "tests/richtext/formats/list_markers.h"
#include "tests/richtext/formats/rtf_write.h"

namespace {

// Three lists as LibreOffice writes them: bullets, numbers with letters and Roman numbers nested,
// and numbers whose marker shows the numbers of the levels above ("1.1.").
constexpr const char* kListTables =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset2 Symbol;}{\\f2 OpenSymbol;}}"
    "{\\*\\listtable"
    "{\\list\\listtemplateid1"
    "{\\listlevel\\levelnfc23\\leveljc0\\levelstartat1{\\leveltext \\'01\\u8226 "
    "?;}{\\levelnumbers;}\\f2\\fi-283\\li709}"
    "{\\listlevel\\levelnfc23{\\leveltext \\'01\\u9702 ?;}{\\levelnumbers;}\\f2\\fi-283\\li1418}"
    "{\\listlevel\\levelnfc23{\\leveltext \\'01\\u-3913 ?;}{\\levelnumbers;}\\f1\\fi-283\\li2127}\\listid11}"
    "{\\list\\listtemplateid2"
    "{\\listlevel\\levelnfc0{\\leveltext \\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-283\\li709}"
    "{\\listlevel\\levelnfc4{\\leveltext \\'02\\'01.;}{\\levelnumbers\\'01;}\\fi-283\\li1418}"
    "{\\listlevel\\levelnfc2{\\leveltext \\'03(\\'02);}{\\levelnumbers\\'02;}\\fi-283\\li2127}\\listid12}"
    "{\\list{\\listlevel\\levelnfc0{\\leveltext \\'02\\'00.;}}"
    "{\\listlevel\\levelnfc0{\\leveltext \\'04\\'00.\\'01.;}{\\levelnumbers\\'01\\'03;}}"
    "{\\listlevel\\levelnfc255{\\leveltext \\'00;}}\\listid13}"
    "{\\list{\\listlevel\\levelnfc0\\levelstartat4{\\leveltext \\'02\\'00.;}{\\levelnumbers\\'01;}}"
    "{\\listlevel\\levelnfc4\\levelstartat3{\\leveltext \\'02\\'01);}{\\levelnumbers\\'01;}}"
    "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext "
    "\\'06\\'00.\\'01.\\'02);}{\\levelnumbers\\'01\\'03\\'05;}}"
    "\\listid14}}"
    "{\\listoverridetable{\\listoverride\\listid11\\listoverridecount0\\ls1}"
    "{\\listoverride\\listid12\\listoverridecount0\\ls2}{\\listoverride\\listid12\\listoverridecount0\\ls3}"
    "{\\listoverride\\listid13\\listoverridecount0\\ls4}{\\listoverride\\listid14\\listoverridecount0\\ls5}}";

// An item as LibreOffice writes it, with its marker as text first.
std::string ListItemRtf(int list, int level, const char* text) {
  return "\\pard\\plain{\\listtext\\pard\\plain \\u8226\\'95\\tab}\\ilvl" + std::to_string(level) + "\\ls" +
         std::to_string(list) + "\\fi-283\\li" + std::to_string(709 * (level + 1)) + " " + text + "\\par ";
}

struct TListCase {
  std::string Body;
  const char* Items;  // "marker text" per paragraph, "*" for a bullet
};

TEST(RtfLists, ItemsTakeTheMarkerOfTheirListsLevel) {
  const TListCase cases[] = {
      {ListItemRtf(1, 0, "apple") + ListItemRtf(1, 1, "pear") + ListItemRtf(1, 2, "plum") +
           ListItemRtf(1, 0, "fig"),
       "* apple/* pear/* plum/* fig/"},
      // A nested list counts from its start; the list around it goes on counting.
      {ListItemRtf(2, 0, "one") + ListItemRtf(2, 0, "two") + ListItemRtf(2, 1, "a") + ListItemRtf(2, 1, "b") +
           ListItemRtf(2, 2, "deep") + ListItemRtf(2, 0, "three") + ListItemRtf(2, 1, "again"),
       "1. one/2. two/a. a/b. b/(i) deep/3. three/a. again/"},
      // Each level goes on counting after the deeper lists in it, which count again in the next item.
      {ListItemRtf(2, 0, "one") + ListItemRtf(2, 1, "a") + ListItemRtf(2, 2, "deep") +
           ListItemRtf(2, 2, "deeper") + ListItemRtf(2, 1, "b") + ListItemRtf(2, 2, "again") +
           ListItemRtf(2, 0, "two"),
       "1. one/a. a/(i) deep/(ii) deeper/b. b/(i) again/2. two/"},
      // Another list of the same kind counts from one.
      {ListItemRtf(2, 0, "one") + ListItemRtf(2, 0, "two") + ListItemRtf(3, 0, "first"),
       "1. one/2. two/1. first/"},
      // Word's order of the words, a level whose marker shows its parent's number (one where no
      // item of the parent came before it), a level without a marker, and a paragraph after the list.
      {"\\pard\\ls4\\ilvl1 x\\par\\pard\\ls4\\ilvl2 y\\par\\pard z\\par", "1.1. x/y/z/"},
      {"\\pard\\ls4\\ilvl0 x\\par\\pard\\ls4\\ilvl1 y\\par\\pard\\ls4\\ilvl1 z\\par\\pard\\ls4\\ilvl0 w\\par"
       "\\pard\\ls4\\ilvl1 v\\par",
       "1. x/1.1. y/1.2. z/2. w/2.1. v/"},
      // Levels count from where the list table starts them; a marker shows the levels above it in
      // their own forms.
      {ListItemRtf(5, 0, "one") + ListItemRtf(5, 0, "two") + ListItemRtf(5, 1, "a") +
           ListItemRtf(5, 2, "deep") + ListItemRtf(5, 2, "deeper") + ListItemRtf(5, 1, "b") +
           ListItemRtf(5, 0, "three") + ListItemRtf(5, 1, "again"),
       "4. one/5. two/c) a/5.c.a) deep/5.c.b) deeper/d) b/6. three/c) again/"},
      // An empty item keeps its marker, at the end of a list and at the end of the document.
      {ListItemRtf(1, 0, "a") + ListItemRtf(1, 0, "") + "\\pard end\\par " + ListItemRtf(1, 0, "b") +
           ListItemRtf(1, 0, ""),
       "* a/* /end/* b/* /"},
      // A list or level the file does not define leaves the paragraph as it is.
      {"\\pard\\ls9\\ilvl0 p\\par\\pard\\ls1\\ilvl7 q\\par", "p/q/"},
  };
  for (const TListCase& c : cases) {
    const std::string rtf = std::string(kListTables) + c.Body + "\\pard}";
    const std::unique_ptr<TWPRTFTextIo> doc = ReadNumbered<TWPRtfReader>(rtf);
    EXPECT_EQ(Markers(*doc, true), c.Items) << c.Body;
    EXPECT_EQ(Markers(*ReadNumbered<TWPRtfReader>(WriteRtf(*doc)), true), c.Items) << c.Body;
  }
}

// Numbering of paragraphs as Word wrote it before list tables: each paragraph's group names its
// number's form and where its list starts counting.
TEST(RtfLists, ParagraphNumberingStartsWhereItsGroupSays) {
  const TListCase cases[] = {
      {"{\\pn\\pnlvlbody\\pndec\\pnstart3{\\pntxta .}}a\\par b\\par\\pard c\\par"
       "{\\pn\\pnlvlbody\\pnlcltr\\pnstart3{\\pntxta )}}d\\par",
       "3. a/4. b/c/c) d/"},
      // A list that starts again counts from its own start.
      {"{\\pn\\pnlvlbody\\pndec\\pnstart2{\\pntxta .}}a\\par b\\par "
       "{\\pn\\pnlvlbody\\pndec\\pnrestart\\pnstart7{\\pntxta .}}c\\par",
       "2. a/3. b/7. c/"},
      {"{\\pn\\pnlvlbody\\pndec\\pnstart0{\\pntxta .}}a\\par b\\par\\pard x\\par "
       "{\\pn\\pnlvlbody\\pndec\\pnstart-4{\\pntxta .}}c\\par",
       "0. a/1. b/x/0. c/"},
  };
  for (const TListCase& c : cases) {
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}" + c.Body + "\\pard}";
    const std::unique_ptr<TWPRTFTextIo> doc = ReadNumbered<TWPRtfReader>(rtf);
    EXPECT_EQ(Markers(*doc, true), c.Items) << c.Body;
    EXPECT_EQ(Markers(*ReadNumbered<TWPRtfReader>(WriteRtf(*doc)), true), c.Items) << c.Body;
  }
}

// The last paragraph mark of a file ends its last paragraph: the nothing after it is our page's
// empty last paragraph, as in every other file, not one more item of the list it follows. An item
// the author wrote, empty or not, keeps its marker, and so does an empty end that names its list
// again, as our own save writes an empty last item.
TEST(RtfLists, TheEmptyEndAfterTheLastMarkIsNoItem) {
  const TListCase cases[] = {
      {"\\pard\\ls4\\ilvl0 x\\par\\ls4\\ilvl0 y\\par}", "1. x/2. y/"},
      {"\\pard\\ls4\\ilvl0 x\\par\\ls4\\ilvl1 y\\par }", "1. x/1.1. y/"},
      {ListItemRtf(1, 0, "a") + ListItemRtf(1, 1, "b") + "}", "* a/* b/"},
      {"{\\pn\\pnlvlbody\\pndec\\pnstart3{\\pntxta .}}a\\par b\\par}", "3. a/4. b/"},
      // An empty item the author wrote, in the middle and at the end: it counts nothing.
      {"\\pard\\ls4\\ilvl0 x\\par\\par y\\par\\par}", "1. x/1. /2. y/2. /"},
      {"\\pard\\ls4\\ilvl0 x\\par\\ls4\\ilvl1 y\\par\\ls4\\ilvl1 }", "1. x/1.1. y/1.1. "},
      // Endings that are no empty end of a list.
      {"\\pard\\ls4\\ilvl0 x\\par\\ls4\\ilvl1 y\\par\\pard z\\par}", "1. x/1.1. y/z/"},
      {"\\pard\\ls4\\ilvl0 x\\par\\ls4\\ilvl1 y}", "1. x/1.1. y"},
      {"\\pard\\ls4\\ilvl0 x\\par\\ls4\\ilvl0 {\\b y}}", "1. x/2. y"},
      {"\\pard\\ls4\\ilvl0 x\\par\\trowd\\cellx2000\\pard\\intbl a\\cell\\row}", "1. x/a/"},
  };
  for (const TListCase& c : cases) {
    const std::string rtf = std::string(kListTables) + c.Body;
    const std::unique_ptr<TWPRTFTextIo> doc = ReadNumbered<TWPRtfReader>(rtf);
    EXPECT_EQ(Markers(*doc, true), c.Items) << c.Body;
    EXPECT_EQ(Markers(*ReadNumbered<TWPRtfReader>(WriteRtf(*doc)), true), c.Items) << c.Body;
  }
}

// Pasted amid a paragraph, the list's last mark ends its last item; the text after the cursor goes
// on in the paragraph the paste leaves, which is no item of the pasted list.
TEST(RtfLists, APastedListEndsAtItsLastMark) {
  TWPRTFTextIo doc;
  doc.Header.AddFontName("Times New Roman");
  BuildDocument(doc, "abc^def");
  TMemoryStream clipboard{std::string(kListTables) + "\\pard\\ls4\\ilvl0 x\\par\\ls4\\ilvl1 y\\par}"};
  TWPRtfReader reader;
  doc.ReadWithReader(&clipboard, &reader);
  EXPECT_EQ(Markers(doc, true), "abcx/1.1. y/def");
}

// The text without the groups that start with `start`, braces matched.
std::string WithoutGroups(std::string text, std::string_view start) {
  for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at)) {
    std::size_t end = at;
    for (int depth = 0; end < text.size(); ++end) {
      if (text[end] == '\\')
        ++end;
      else if (text[end] == '{')
        ++depth;
      else if (text[end] == '}' && --depth == 0)
        break;
    }
    text.erase(at, end + 1 - at);
  }
  return text;
}

// Readers that number paragraphs by the list table alone (LibreOffice, Word) see the document's
// markers in the lists we write: our own reader shows what they see once the paragraph numbering
// and the word that tells it the table repeats that numbering are taken out. As written, the file
// reads back to the document's numbering styles, not to a second set made from the table.
TEST(RtfLists, WrittenListTableGivesTheDocumentsMarkers) {
  // Our reader starts a list of the table again after a list nested in it, where LibreOffice goes
  // on (its own test holds those): of such pages only the round trip is read here.
  const struct {
    const char* Page;
    bool TableAlone;
  } kPages[] = {
      {"<ol type=\"a\"><li>x<ul><li>y</li></ul></li><li>w</li></ol>", false},
      {"<ol><li>P<ol><li>x<ul><li>y</li></ul></li><li>w</li></ol></li></ol>", false},
      {"<ol><li><p>a</p><p>b</p></li><li><p>c</p></li></ol>", true},
      {"<ol start=\"4\"><li>d</li></ol><p>z</p><ol type=\"I\" start=\"9\"><li>n</li><li>o</li></ol>"
       "<ol><li>a</li><li>b</li></ol><p>z</p><ol><li>c</li></ol><ul><li>e</li></ul>",
       true},
  };
  for (const auto [page, tableAlone] : kPages) {
    const std::unique_ptr<TWPRTFTextIo> doc = ReadNumbered<TWPHTMLReader>(page);
    const std::string rtf = WriteRtf(*doc);
    std::string tableOnly = WithoutGroups(WithoutGroups(rtf, "{\\*\\pn "), "{\\pntext");
    tableOnly.erase(tableOnly.find("\\wplistsmirror"), std::string_view("\\wplistsmirror").size());
    if (tableAlone) {
      EXPECT_EQ(Markers(*ReadNumbered<TWPRtfReader>(tableOnly), true), Markers(*doc, true)) << page;
    }
    const std::unique_ptr<TWPRTFTextIo> back = ReadNumbered<TWPRtfReader>(rtf);
    EXPECT_EQ(Markers(*back, true), Markers(*doc, true)) << page;
    EXPECT_EQ(back->NumberStyles.Count(), doc->NumberStyles.Count()) << page;
  }
}

// A bullet level draws the shape the file gives it in our page, after our save and for readers of
// the list table we write alone: a symbol font's character as it is, a Unicode shape as the
// Wingdings character of its look, a letter of a font of text as that letter; round bullets are the
// editor's own.
TEST(RtfLists, BulletsKeepTheirShapes) {
  const struct {
    const char* Level;  // the level's font and marker text
    const char* Drawn;  // the character drawn, null for the editor's bullet
    const char* Font;
  } kCases[] = {
      {"\\f4{\\leveltext\\'01\\u9642 ?;}", "\xA7", "Wingdings"},   // LibreOffice's small square
      {"\\f4{\\leveltext\\'01\\u9702 ?;}", "\xA1", "Wingdings"},   // its white bullet
      {"\\f3{\\leveltext\\'01\\u-3929 ?;}", "\xA7", "Wingdings"},  // Word's small square
      {"\\f3{\\leveltext\\'01\\'d8;}", "\xD8", "Wingdings"},       // an arrowhead as a byte
      {"\\f1{\\leveltext\\'01\\u-3913 ?;}", "\xB7", "Symbol"},     // Word's round bullet
      {"\\f2{\\leveltext\\'01o;}", "o", "Courier New"},            // Word's second level
      {"\\f4{\\leveltext\\'01\\u8226 ?;}", nullptr, nullptr},      // LibreOffice's round bullet
  };
  for (const auto& c : kCases) {
    const std::string rtf =
        std::string(
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset2 Symbol;}{\\f2 Courier "
            "New;}{\\f3\\fcharset2 Wingdings;}{\\f4 OpenSymbol;}}{\\*\\listtable{\\list"
            "{\\listlevel\\levelnfc23") +
        c.Level +
        "{\\levelnumbers;}\\fi-360\\li720}\\listid1}}{\\*\\listoverridetable{\\listoverride"
        "\\listid1\\listoverridecount0\\ls1}}\\pard\\ls1\\ilvl0 item\\par}";
    const std::unique_ptr<TWPRTFTextIo> doc = ReadNumbered<TWPRtfReader>(rtf);
    const std::string saved = WriteRtf(*doc);
    std::string tableOnly = WithoutGroups(WithoutGroups(saved, "{\\*\\pn "), "{\\pntext");
    tableOnly.erase(tableOnly.find("\\wplistsmirror"), std::string_view("\\wplistsmirror").size());
    const std::string drawn = c.Drawn != nullptr ? c.Drawn : std::string(1, BulletChar);
    const std::string font = c.Font != nullptr ? c.Font : BulletFont;
    for (const auto& [read, how] : {std::pair{ReadNumbered<TWPRtfReader>(rtf), "read"},
                                    std::pair{ReadNumbered<TWPRtfReader>(saved), "saved"},
                                    std::pair{ReadNumbered<TWPRtfReader>(tableOnly), "its list table"}}) {
      EXPECT_EQ(read->GetNumberText(read->FirstPar), drawn) << how << ": " << c.Level;
      ASSERT_NE(read->LastNumberLevel, nullptr) << how << ": " << c.Level;
      // Font names are matched as Windows does, case ignored.
      EXPECT_PRED2(AnsiSameText, read->Header.Font(read->LastNumberLevel->Font).Name, font)
          << how << ": " << c.Level;
    }
  }
}

}  // namespace
