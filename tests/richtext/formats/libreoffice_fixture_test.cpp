// Files LibreOffice wrote from a small document of ours with accented, typographic and Cyrillic
// characters and a link: its HTML declares UTF-8, its RTF gives each character as \u with a
// fallback byte, and the link is a HYPERLINK field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/code_page.h"
#include "tests/richtext/formats/html_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Fixture(const char* name) {
  std::ifstream in(fs::path(KESTO_SOURCE_DIR) / "tests" / "richtext" / "formats" / "fixtures" / name,
                   std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The document's paragraphs with link texts [k:...] and hidden texts [h:...] marked; line breaks
// inside a paragraph as blanks, as the page shows them. Fonts and sizes are each program's own.
std::string Shown(const TWPRTFText& doc) {
  std::string out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (par != doc.FirstPar) out += '/';
    char open = 0;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        const WrtStyle style = line->Attrs[static_cast<std::size_t>(i)].Style;
        const char mark = (style & afsHidden) ? 'h' : (style & afsHyperLink) ? 'k' : 0;
        if (mark != open) {
          if (open != 0) out += ']';
          if (mark != 0) out += std::string("[") + mark + ":";
          open = mark;
        }
        const char c = line->Text[static_cast<std::size_t>(i)];
        out += c == '\n' ? ' ' : c;
      }
    if (open != 0) out += ']';
  }
  return out;
}

// Whichever code page is active, every letter of the document is kept: those the page lacks in a
// font of their own script, with the same byte they have there.
constexpr int kCodePages[] = {TCodePage::cpWestern, TCodePage::cpCyrillic};

std::string Expected() {
  return "Caf\xE9 \x93quoted\x94 \x97 and\x85/\xCF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0/See [k:the page]"
         "[h:http://example.org/a] now.";
}

TEST(LibreOfficeFixtures, ItsUtf8PageReadsIntoTheCodePage) {
  for (const int page : kCodePages) {
    const TCodePageScope codePage(page);
    const THtmlRead read = ReadHtml(Fixture("libreoffice_charsets.html"));
    EXPECT_EQ(Shown(*read.Doc), Expected()) << page;
    EXPECT_EQ(read.Result, kReadDone) << page;
  }
}

TEST(LibreOfficeFixtures, ItsUnicodeRtfReadsIntoTheCodePage) {
  for (const int page : kCodePages) {
    const TCodePageScope codePage(page);
    const TRtfRead read = ReadRtf(Fixture("libreoffice_charsets.rtf"));
    // Its last paragraph mark starts an empty paragraph.
    EXPECT_EQ(Shown(*read.Doc), Expected() + "/") << page;
    EXPECT_EQ(read.Result, kReadDone) << page;
  }
}

}  // namespace
