// Characters a page's code page lacks, measured against LibreOffice: it shows a minus sign and a
// superscript minus where we can only show a hyphen, and shows nothing for a zero-width space. A
// page is read in part only where a visible letter became "?".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/script_letters.h"

namespace {

using namespace libreoffice_peer;
using HtmlCharactersLibreOffice = PeerTest;

struct TCharacterCase {
  const char* Body;
  const char* Shown;  // LibreOffice's text of the page, UTF-8
  const char* Ours;   // our text of it in code page 1252, UTF-8
  bool Partly;        // the page is read in part
};

constexpr TCharacterCase kCharacterCases[] = {
    {"<p>z &minus; 1</p>", "z \xE2\x88\x92 1", "z - 1", false},
    {"<p>10&#x207B;&sup3; and x&#8331;</p>", "10\xE2\x81\xBB\xC2\xB3 and x\xE2\x82\x8B", "10-\xC2\xB3 and x-",
     false},
    {"<p>a\xE2\x88\x92"
     "b</p>",
     "a\xE2\x88\x92"
     "b",
     "a-b", false},
    {"<p>q&#x200B;r&#8205;s\xE2\x80\x8Bt</p>", "q\xE2\x80\x8Br\xE2\x80\x8Ds\xE2\x80\x8Bt", "qrst", false},
    // A letter no code page holds is lost, and the page says so.
    {"<p>x&#x1F600;y</p>", "x\xF0\x9F\x98\x80y", "x?y", true},
};

TEST_F(HtmlCharactersLibreOffice, CharactersTheCodePageLacksShowAsLibreOfficeShowsThem) {
  const fs::path dir = FreshFolder("html-characters");
  std::vector<fs::path> pages;
  for (std::size_t i = 0; i < std::size(kCharacterCases); ++i) {
    pages.push_back(dir / ("case" + std::to_string(i) + ".html"));
    std::ofstream(pages.back(), std::ios::binary)
        << "<html><head><meta charset=\"utf-8\"></head><body>" << kCharacterCases[i].Body << "</body></html>";
  }
  ASSERT_TRUE(ConvertAll(pages, "txt:Text (encoded):UTF8", dir / "out", "HTML (StarWriter)"));
  for (std::size_t i = 0; i < std::size(kCharacterCases); ++i) {
    const TCharacterCase& c = kCharacterCases[i];
    const std::vector<std::string> shown =
        script_letters::TextLines(ReadFile(dir / "out" / ("case" + std::to_string(i) + ".txt")));
    EXPECT_EQ(shown, std::vector<std::string>{c.Shown}) << c.Body;
    const THtmlRead read = ReadHtml(ReadFile(pages[i]));
    EXPECT_EQ(script_letters::Letters(*read.Doc), c.Ours) << c.Body;
    EXPECT_EQ(read.Result, c.Partly ? kReadPartly : kReadDone) << c.Body;
  }
}

}  // namespace
