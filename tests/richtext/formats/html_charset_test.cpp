// The character set of a page: a byte-order mark or the page's declaration decides how its bytes
// become the document's bytes (a letter of another script in a font of that script's code page); a
// page without either is taken in the active code page as it is.
#include <gtest/gtest.h>

#include <string>

#include "base/code_page.h"
#include "tests/richtext/formats/html_fixture.h"

namespace {

using namespace std::string_literals;

struct TCharsetCase {
  int CodePage;
  std::string Html;
  const char* Texts;
  std::uint8_t Result;
};

TEST(HtmlCharsets, DeclaredCharacterSetsBecomeTheCodePage) {
  const std::string cafe = "caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D";
  const std::string privet = "\xD0\x9F\xD1\x80\xD0\xB8";
  const TCharsetCase kCases[] = {
      {TCodePage::cpWestern, "\xEF\xBB\xBF" + cafe, "caf\xE9 \x93q\x94", kReadDone},
      {TCodePage::cpWestern, "<meta charset=\"UTF-8\">" + cafe, "caf\xE9 \x93q\x94", kReadDone},
      {TCodePage::cpWestern,
       "<?xml version=\"1.0\" encoding=\"utf-8\"?><html><head><title>x</title></head><body>" + cafe,
       "caf\xE9 \x93q\x94", kReadDone},
      {TCodePage::cpWestern,
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>" + privet, "\xCF\xF0\xE8",
       kReadDone},
      {TCodePage::cpCyrillic, "<meta charset=utf-8>" + privet, "\xCF\xF0\xE8", kReadDone},
      // A windows-1251 page reads into either code page.
      {TCodePage::cpCyrillic,
       "<meta http-equiv=\"content-type\" content=\"text/html; charset=windows-1251\"><p>\xCF\xF0\xE8",
       "\xCF\xF0\xE8", kReadDone},
      {TCodePage::cpWestern, "<meta charset=windows-1251><p>\xCF\xF0\xE8 \x93", "\xCF\xF0\xE8 \x93",
       kReadDone},
      // Without a declaration the bytes are the code page's; the first declaration wins.
      {TCodePage::cpWestern, "caf\xE9", "caf\xE9", kReadDone},
      // A page without one whose text is UTF-8 is read as UTF-8, until a declaration says otherwise.
      {TCodePage::cpWestern, "<p>\xE2\x80\x9Cq\xE2\x80\x9D caf\xC3\xA9</p>", "\x93q\x94 caf\xE9", kReadDone},
      {TCodePage::cpCyrillic, "<p>\xD0\x9F caf\xC3\xA9", "\xCF caf\xE9", kReadDone},
      {TCodePage::cpWestern, "\xC3\xA9<meta charset=windows-1251>\xC3\xA9", "\xE9\xC3\xA9", kReadDone},
      {TCodePage::cpWestern, "<meta charset=utf-8><meta charset=windows-1251>\xC3\xA9", "\xE9", kReadDone},
      {TCodePage::cpWestern, "<meta charset=koi8-r>\xE9", "\xC8", kReadDone},
      {TCodePage::cpWestern, "<meta charset=x-unknown>\xE9", "\xE9", kReadDone},
      // Bytes that are no UTF-8 are lost, and the read says so.
      {TCodePage::cpWestern, "<meta charset=utf-8>a\xC3<b>b</b>\xFF", "ab?", kReadPartly},
      // So are characters a reference names that no code page holds, and in a tag those the active
      // code page lacks.
      {TCodePage::cpWestern, "&#1055;&#x440; &eacute; &#0;&#99999999999;", "\xCF\xF0 \xE9 ?", kReadPartly},
      {TCodePage::cpCyrillic, "&#1055;&#x440; &eacute;", "\xCF\xF0 \xE9", kReadDone},
      {TCodePage::cpWestern, "<a href=\"x&#1055;\">link</a>", "linkx?", kReadPartly},
      {TCodePage::cpWestern, "&#233;&#x201C;&amp;&copy;", "\xE9\x93&\xA9", kReadDone},
      // Every HTML 4 entity names its character; typographic spaces no page holds are blanks, the
      // no-break hyphen the document's own.
      {TCodePage::cpWestern, "&hellip;&trade;&euro;&emsp;&mdash;&bull;&lsquo;&#8209;&thinsp;&OElig;",
       "\x85\x99\x80 \x97\x95\x91\x1E \x8C", kReadDone},
      {TCodePage::cpCyrillic, "&alpha;&hellip;&ensp;&Omega;", "\xE1\x85 \xD9", kReadDone},
      {TCodePage::cpWestern, "&spades;&rArr;", "??", kReadPartly},
      // A letter and its combining mark are the precomposed letter where a page holds it.
      {TCodePage::cpWestern, "<meta charset=utf-8>a\xCC\x88 e&#769; O\xCC\x8B", "\xE4 \xE9 \xD5", kReadDone},
      {TCodePage::cpCyrillic, "<p>\xD0\xB8\xCC\x86", "\xE9", kReadDone},
      {TCodePage::cpWestern, "<meta charset=utf-8>q\xCC\x88", "q?", kReadPartly},
  };
  for (const TCharsetCase& c : kCases) {
    const TCodePageScope codePage(c.CodePage);
    const THtmlRead read = ReadHtml(c.Html);
    EXPECT_EQ(Texts(*read.Doc), c.Texts) << c.Html;
    EXPECT_EQ(read.Result, c.Result) << c.Html;
  }
}

TEST(HtmlCharsets, TheTitleIsDecodedToo) {
  const THtmlRead read =
      ReadHtml("\xEF\xBB\xBF<html><head><title>Caf\xC3\xA9</title></head><body>x</body></html>");
  EXPECT_EQ(read.Doc->Header.Title, "Caf\xE9");
  EXPECT_EQ(Texts(*read.Doc), "x");
  // A title in a script the code page lacks leaves a whole body read whole.
  const THtmlRead greek = ReadHtml("<title>\xCE\x91\xCE\xB8</title><p>caf\xC3\xA9 \xCE\x91");
  EXPECT_EQ(greek.Doc->Header.Title, "??");
  EXPECT_EQ(Texts(*greek.Doc), "caf\xE9 \xC1");
  EXPECT_EQ(greek.Result, kReadDone);
}

}  // namespace
