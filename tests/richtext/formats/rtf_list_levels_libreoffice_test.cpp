// Lists of several levels in other programs' RTF, as LibreOffice shows them before and after our
// save: each item at its own level (LibreOffice's text indents it by its level and draws the bullet
// of that level) with the marker of its level, numbers that show the levels above theirs ("1.2.")
// included, and the characters of bullets. Our page shows the same numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "richtext/formats/rtf_reader.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/list_markers.h"
#include "tests/richtext/formats/rtf_write.h"

namespace {

using namespace libreoffice_peer;
using RtfListLevelsLibreOffice = PeerTest;

constexpr const char* kFonts =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset2 Symbol;}{\\f2 Courier New;}"
    "{\\f3\\fcharset2 Wingdings;}{\\f4 OpenSymbol;}}";

struct TLevelCase {
  const char* Name;
  const char* Rtf;  // after the font table
  // LibreOffice reads the same bullet characters from both files: a symbol font's characters and
  // letters of fonts of text are written as they were read, where a Unicode shape becomes the
  // Wingdings character of its look.
  bool SameBullets;
};

constexpr TLevelCase kCases[] = {
    // LibreOffice's own bullets: a different shape on each level.
    {"bullets",
     "{\\*\\listtable{\\list\\listtemplateid1"
     "{\\listlevel\\levelnfc23\\levelstartat1{\\leveltext\\'01\\u8226 "
     "?;}{\\levelnumbers;}\\f4\\fi-360\\li720}"
     "{\\listlevel\\levelnfc23\\levelstartat1{\\leveltext\\'01\\u9702 "
     "?;}{\\levelnumbers;}\\f4\\fi-360\\li1440}"
     "{\\listlevel\\levelnfc23\\levelstartat1{\\leveltext\\'01\\u9642 "
     "?;}{\\levelnumbers;}\\f4\\fi-360\\li2160}"
     "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
     "\\pard\\ls1\\ilvl0\\fi-360\\li720 One\\par\\pard\\ls1\\ilvl1\\fi-360\\li1440 Two\\par"
     "\\pard\\ls1\\ilvl2\\fi-360\\li2160 Three\\par\\pard\\ls1\\ilvl0\\fi-360\\li720 Four\\par\\pard "
     "End\\par}",
     false},
    // Numbers that show the levels above theirs, the count of a level starting again under each item
    // of the level above.
    {"outline",
     "{\\*\\listtable{\\list\\listtemplateid1"
     "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}"
     "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'04\\'00.\\'01.;}{\\levelnumbers\\'01\\'03;}"
     "\\fi-360\\li1440}"
     "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'06\\'00.\\'01.\\'02.;}{\\levelnumbers\\'01\\'03\\'"
     "05;}"
     "\\fi-360\\li2160}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
     "\\pard\\ls1\\ilvl0 Alpha\\par\\pard\\ls1\\ilvl1 Beta\\par\\pard\\ls1\\ilvl1 Gamma\\par"
     "\\pard\\ls1\\ilvl2 Delta\\par\\pard\\ls1\\ilvl0 Epsilon\\par\\pard\\ls1\\ilvl1 Zeta\\par\\pard "
     "End\\par}",
     true},
    // Word's way: numbers, letters under them and Symbol bullets under those; the file ends in an
    // item of the deepest level before its last paragraph.
    {"word",
     "{\\*\\listtable{\\list\\listtemplateid7"
     "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}"
     "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'02\\'01);}{\\levelnumbers\\'01;}\\fi-360\\li1440}"
     "{\\listlevel\\levelnfc23\\levelstartat1{\\leveltext\\'01\\u-3913 "
     "?;}{\\levelnumbers;}\\f1\\fi-360\\li2160}"
     "\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
     "\\pard\\ls1\\ilvl0 First\\par\\pard\\ls1\\ilvl1 sub a\\par\\pard\\ls1\\ilvl2 dot\\par"
     "\\pard\\ls1\\ilvl1 sub b\\par\\pard\\ls1\\ilvl0 Second\\par\\pard\\ls1\\ilvl1 sub c\\par"
     "\\pard\\ls1\\ilvl2 last dot\\par\\pard End\\par}",
     true},
    // Word's bullets: a Wingdings square, Courier's "o" and the Symbol bullet.
    {"word-bullets",
     "{\\*\\listtable{\\list\\listtemplateid3"
     "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3929 ?;}{\\levelnumbers;}\\f3\\fi-360\\li720}"
     "{\\listlevel\\levelnfc23{\\leveltext\\'01o;}{\\levelnumbers;}\\f2\\fi-360\\li1440}"
     "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}\\f1\\fi-360\\li2160}"
     "\\listid3}}{\\*\\listoverridetable{\\listoverride\\listid3\\listoverridecount0\\ls1}}"
     "\\pard\\ls1\\ilvl0 square\\par\\pard\\ls1\\ilvl1 oh\\par\\pard\\ls1\\ilvl2 dot\\par"
     "\\pard\\ls1\\ilvl0 square again\\par\\pard End\\par}",
     true},
    // A file whose last mark ends an item of a list of two levels: nothing follows it, no item either.
    {"ends-in-list",
     "{\\*\\listtable{\\list\\listtemplateid1"
     "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}"
     "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'04\\'00.\\'01.;}{\\levelnumbers\\'01\\'03;}"
     "\\fi-360\\li1440}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
     "\\pard\\ls1\\ilvl0 One\\par\\pard\\ls1\\ilvl1 Two\\par\\pard\\ls1\\ilvl1 Three\\par"
     "\\pard\\ls1\\ilvl0 Four\\par}",
     true},
};

// LibreOffice's text of a file: its lines as it indents them, without the empty ones.
std::vector<std::string> IndentedLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

// The numbered lines of LibreOffice's text as "marker text", against the same of our page.
std::vector<std::string> NumberedLinesOf(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (std::string line : lines) {
    line.erase(0, line.find_first_not_of(' '));
    if (!line.empty() && line[0] >= '0' && line[0] <= '9') out.push_back(line);
  }
  return out;
}

// The characters of the bullet levels of each of LibreOffice's list styles, levels in order; a
// style that has the characters of one before it is not repeated.
std::vector<std::string> BulletCharacters(const std::string& flatDocument) {
  static const std::regex kBulletChar("text:bullet-char=\"([^\"]*)\"");
  constexpr std::string_view kListStyle = "<text:list-style ";
  std::vector<std::string> out;
  for (std::size_t at = flatDocument.find(kListStyle); at != std::string::npos;) {
    const std::size_t next = flatDocument.find(kListStyle, at + 1);
    const std::string style = flatDocument.substr(at, next == std::string::npos ? next : next - at);
    std::string characters;
    for (auto it = std::sregex_iterator(style.begin(), style.end(), kBulletChar);
         it != std::sregex_iterator(); ++it)
      characters += (*it)[1].str() + " ";
    if (!characters.empty() && std::find(out.begin(), out.end(), characters) == out.end())
      out.push_back(characters);
    at = next;
  }
  return out;
}

std::vector<std::string> NumberedItemsOnOurPage(TWPRTFTextIo& doc) {
  std::vector<std::string> out;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    const std::string marker = doc.GetNumberText(par);
    if (marker.empty() || marker[0] < '0' || marker[0] > '9') continue;
    std::string text;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      text.append(line->Text.get(), static_cast<std::size_t>(line->Length));
    out.push_back(marker + " " + text);
  }
  return out;
}

TEST_F(RtfListLevelsLibreOffice, ItemsKeepTheirLevelsAndMarkersThroughOurSave) {
  const fs::path dir = FreshFolder("rtf-list-levels");
  fs::create_directories(dir / "out");
  std::vector<fs::path> files;
  std::vector<std::unique_ptr<TWPRTFTextIo>> docs;
  for (const TLevelCase& c : kCases) {
    const std::string rtf = std::string(kFonts) + c.Rtf;
    files.push_back(dir / (std::string(c.Name) + "-theirs.rtf"));
    std::ofstream(files.back(), std::ios::binary) << rtf;
    docs.push_back(ReadNumbered<TWPRtfReader>(rtf));
    files.push_back(dir / (std::string(c.Name) + "-ours.rtf"));
    std::ofstream(files.back(), std::ios::binary) << WriteRtf(*docs.back());
  }
  ASSERT_TRUE(ConvertAll(files, "txt:Text (encoded):UTF8", dir / "out"));
  ASSERT_TRUE(ConvertAll(files, "fodt", dir / "out"));
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const std::string name = kCases[i].Name;
    const std::vector<std::string> theirs = IndentedLines(ReadFile(dir / "out" / (name + "-theirs.txt")));
    ASSERT_GT(theirs.size(), 3U) << name;
    EXPECT_EQ(IndentedLines(ReadFile(dir / "out" / (name + "-ours.txt"))), theirs) << name;
    EXPECT_EQ(NumberedItemsOnOurPage(*docs[i]), NumberedLinesOf(theirs)) << name;
    if (kCases[i].SameBullets) {
      EXPECT_EQ(BulletCharacters(ReadFile(dir / "out" / (name + "-ours.fodt"))),
                BulletCharacters(ReadFile(dir / "out" / (name + "-theirs.fodt"))))
          << name;
    }
  }
}

}  // namespace
