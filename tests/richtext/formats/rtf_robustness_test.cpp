#include <gtest/gtest.h>

#include <string>

#include "tests/richtext/formats/rtf_fixture.h"

namespace {

using namespace std::string_literals;

std::string Repeat(std::string_view piece, int n) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

struct TBadCase {
  const char* What;
  std::string Rtf;
  const char* Text;
  std::uint8_t Result;
};

TEST(RtfRobustness, DamagedInputReadsWhatItCan) {
  const TBadCase cases[] = {
      {"more closing braces", "{\\rtf1 a}}}b", "a", kReadDone},
      {"unclosed groups", "{\\rtf1 {{{a\\par b", "a/b", kReadPartly},
      {"nesting beyond the cap", "{\\rtf1 a" + Repeat("{", 100000) + "x" + Repeat("}", 100000) + "}", "ax",
       kReadDone},
      {"25-digit parameters", "{\\rtf1 \\li1234567890123456789012345\\fi-1234567890123456789012345 a}",
       "<fi=-32768,li=32767>a", kReadDone},
      {"\\bin without digits skips nothing", "{\\rtf1 \\bin x}", "x", kReadDone},
      {"negative \\bin skips nothing", "{\\rtf1 \\bin-5 x}", "x", kReadDone},
      {"\\bin longer than the file", "{\\rtf1 a\\bin999999 bc}", "a", kReadPartly},
      {"\\' before letters that are no digits", "{\\rtf1 a\\'zzb}", "azzb", kReadDone},
      {"\\' cut by a brace", "{\\rtf1 {a\\'4}b}", "ab", kReadDone},
      {"\\' at the end", "{\\rtf1 a\\'", "a", kReadPartly},
      {"NUL bytes", "{\\rtf1 a\0b\\'00c}"s, "abc", kReadDone},
      {"backslash at the end", "{\\rtf1 a\\", "a", kReadPartly},
      {"minus at the end", "{\\rtf1 a\\li-", "a", kReadPartly},
      {"byte 1 without an object",
       "{\\rtf1 a\\'01\x01"
       "b}",
       "ab", kReadDone},
      {"colour 255 and beyond", "{\\rtf1 \\cf255\\cb300\\highlight-1\\brdrcf255\\cbpat999 a}", "a",
       kReadDone},
      {"page and row beyond every number",
       "{\\rtf1 \\paperw2147483647\\margl2147483647\\margr2147483647\\trowd\\cellx5\\pard\\intbl "
       "a\\cell\\row}",
       "<cell,w=255,l=0,key=1>a/", kReadDone},
      {"row left beyond every number",
       "{\\rtf1 \\trowd\\trleft-2147483648\\cellx2147483647\\pard\\intbl a\\cell\\row}",
       "<cell,w=255,l=0,key=1>a/", kReadDone},
      {"right tab beyond every number beside margins wider than the page",
       "{\\rtf1 \\paperw0\\margl2147483647\\margr2147483647\\tqr\\tx2147483647 a}", "<tabs=1>a", kReadDone},
      {"cell of no width", "{\\rtf1 \\trowd\\trleft2000\\cellx2000\\pard\\intbl a\\cell\\row}",
       "<cell,w=10,l=0,key=1>a/", kReadDone},
      {"cell words outside a row", "{\\rtf1 \\cell\\row\\clmrg\\cellx5 a}", "<cell,w=10,l=0>/a", kReadDone},
      {"empty file", "", "", kReadDone},
      {"no RTF at all", "plain words", "plain words", kReadDone},
  };
  for (const TBadCase& c : cases) {
    TRtfRead read = ReadRtf(c.Rtf);
    EXPECT_EQ(read.Text(), c.Text) << c.What;
    EXPECT_EQ(read.Result, c.Result) << c.What;
  }
}

// Past the depth limit the text goes on with the formatting in force there; the read is partial only
// where a word past the limit had to be left out.
TEST(RtfRobustness, TextPastTheDepthLimitIsKept) {
  auto nested = [](const std::string& inside) {
    const int depth = TWPRtfReader::kMaxGroupDepth + 10;
    return "{\\rtf1 {\\i a" + Repeat("{", depth) + inside + Repeat("}", depth) + " b} c}";
  };
  struct TCase {
    const char* What;
    std::string Rtf;
    const char* Runs;
    std::uint8_t Result;
  };
  const TCase kCases[] = {
      {"text and breaks", nested("x\\par y\\tab\\'e9\\u8211? z"), "[i:ax]/[i:y\t\xE9\x96 z b] c", kReadDone},
      {"a destination no reader needs", nested("x{\\*\\unknown gone} y"), "[i:ax y b] c", kReadDone},
      {"a bookmark", nested("x{\\*\\bkmkstart m} y"), "[i:ax y b] c", kReadPartly},
      {"a formatting word", nested("x{\\b\\plain y}z"), "[i:axyz b] c", kReadPartly},
      {"a footnote", nested("x{\\footnote note}y"), "[i:axy b] c", kReadPartly},
  };
  for (const TCase& c : kCases) {
    const TRtfRead read = ReadRtf(c.Rtf);
    EXPECT_EQ(Runs(*read.Doc), c.Runs) << c.What;
    EXPECT_EQ(read.Result, c.Result) << c.What;
  }
}

TEST(RtfRobustness, SixtyCellsWithBordersKeepTheirText) {
  std::string rtf = "{\\rtf1 \\trowd";
  for (int i = 1; i <= 60; ++i) rtf += "\\clbrdrt\\brdrw10\\clcbpat1\\cellx" + std::to_string(i * 100);
  rtf += "\\pard\\intbl ";
  for (int i = 1; i <= 60; ++i) rtf += "c" + std::to_string(i) + "\\cell ";
  rtf += "\\row\\pard end}";
  TRtfRead read = ReadRtf(rtf);
  EXPECT_EQ(read.Result, kReadDone);
  std::string texts;
  int cells = 0;
  for (const TParagraph* par = read.Doc->FirstPar; par != nullptr; par = par->Next) {
    if (par->Flags & parInTable) ++cells;
    texts += std::string(par->FirstLine->Text.get(), par->FirstLine->Length) + "/";
  }
  EXPECT_EQ(cells, 60);
  std::string expected;
  for (int i = 1; i <= 60; ++i) expected += "c" + std::to_string(i) + "/";
  EXPECT_EQ(texts, expected + "end/");
}

TEST(RtfRobustness, LargeTablesAndParagraphs) {
  TRtfRead rows =
      ReadRtf("{\\rtf1 " + Repeat("\\trowd\\cellx1000\\pard\\intbl x\\cell\\row", 100000) + "\\pard end}");
  EXPECT_EQ(rows.Result, kReadDone);
  EXPECT_EQ(rows.Doc->CountParagraphs(), 100001);
  // A paragraph of 50 MB is kept whole, as a chain of line records.
  TRtfRead big;
  big.Doc->PlainText = true;
  big.Doc->SetMemoryFormat(fmPlainText);
  TWPRtfReader reader;
  const std::string text(50'000'000, 'w');
  big.Result = ReadDocument(*big.Doc, reader, "{\\rtf1 " + text + "}");
  EXPECT_EQ(big.Result, kReadDone);
  EXPECT_EQ(ParagraphLength(big.Doc->FirstPar), 50'000'000);
  EXPECT_EQ(CheckModelInvariants(*big.Doc), "");
}

// Every cut of a file reads what it can and says that it read only a part.
TEST(RtfRobustness, EveryPrefixOfAFileReads) {
  const std::string seed =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "{\\info{\\title T}}\\paperw12240\\margl1440 {\\*\\wptable N\\tblleft5}\\pard\\li720\\tx1440\\b\\cf1 "
      "a\\'e9\\tab b"
      "\\bin2 {}\\par{\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\trowd\\clbrdrt\\brdrw10\\cellx2000\\clmrg\\cellx4000"
      "\\pard\\intbl c\\cell d\\cell\\row\\pard\\wprtf {\\x}\\wprtf0\\page e\\line f}";
  for (std::size_t n = 0; n <= seed.size(); ++n) {
    TRtfRead read = ReadRtf(seed.substr(0, n));
    EXPECT_EQ(read.Result, n == 0 || n == seed.size() ? kReadDone : kReadPartly) << n;
  }
}

}  // namespace
