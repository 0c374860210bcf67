// LibreOffice as a peer for Chinese, Japanese and Korean text: its RTF of a page in the four
// languages reads whole into a document in double-byte mode, each line in a font of its language's
// character set, and LibreOffice reads the same letters back from the RTF the writer makes of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "richtext/formats/rtf_reader.h"
#include "tests/richtext/formats/east_asian_lines.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/richtext/formats/script_letters.h"

namespace {

using namespace east_asian_lines;
using namespace libreoffice_peer;
using EastAsianLibreOffice = PeerTest;
using namespace script_letters;

TEST_F(EastAsianLibreOffice, ItsRtfReadsWholeAndOursReadsBackInIt) {
  const fs::path dir = FreshFolder("east_asian");
  std::vector<std::string> lines;
  std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\n";
  for (const TEastAsianLine& line : kLines) {
    lines.emplace_back(line.Text);
    html += std::string("<p lang=\"") + line.Language + "\">" + line.Text + "</p>\n";
  }
  std::ofstream(dir / "east_asian.html", std::ios::binary) << html + "</body></html>\n";
  ASSERT_TRUE(Convert(dir / "east_asian.html", "rtf:Rich Text Format", dir));

  TWPRTFText theirs;
  EXPECT_EQ(ReadEastAsian<TWPRtfReader>(theirs, ReadFile(dir / "east_asian.rtf")), kReadDone);
  EXPECT_EQ(LetterLines(theirs), lines);
  const TParagraph* par = theirs.FirstPar;
  for (const TEastAsianLine& line : kLines) {
    ASSERT_NE(par, nullptr);
    SCOPED_TRACE(line.Script);
    ExpectParagraphCharset(theirs, *par, line.Charset);
    par = par->Next;
  }

  std::ofstream(dir / "ours.rtf", std::ios::binary) << WriteRtf(theirs);
  const fs::path back = dir / "back";
  fs::create_directories(back);
  ASSERT_TRUE(Convert(dir / "ours.rtf", "txt:Text (encoded):UTF8,CRLF", back, ""));
  EXPECT_EQ(TextLines(ReadFile(back / "ours.txt")), lines);
}

}  // namespace
