// LibreOffice as the reader of an RTF the editor opened and saved: the no-break hyphen and the narrow
// no-break space it held are those characters again in LibreOffice's text.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/code_page.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/richtext/formats/script_letters.h"

namespace {

using namespace libreoffice_peer;
using NoBreakCharactersLibreOffice = PeerTest;

TEST_F(NoBreakCharactersLibreOffice, ItReadsThemInOurSavedRtf) {
  const TCodePageScope western(TCodePage::cpWestern);
  const TRtfRead read =
      ReadRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 a\\_b c\\u8209?d e\\u8239?f g\\~h\\par}");
  ASSERT_EQ(read.Result, kReadDone);
  const fs::path dir = FreshFolder("no_break");
  std::ofstream(dir / "saved.rtf", std::ios::binary) << WriteRtf(*read.Doc);
  ASSERT_TRUE(Convert(dir / "saved.rtf", "txt:Text (encoded):UTF8", dir / "out", "Rich Text Format"));
  EXPECT_EQ(script_letters::TextLines(ReadFile(dir / "out" / "saved.txt")),
            std::vector<std::string>{"a\u2011b c\u2011d e\u202Ff g\u00A0h"});
}

}  // namespace
