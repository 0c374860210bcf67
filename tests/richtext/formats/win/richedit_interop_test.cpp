// Wine's RichEdit as a peer: the same RTF streamed into a RichEdit control and read here must give
// every character the same bold, italic and underline marks, font, size and colour, and every
// paragraph the same alignment and indents. Known deviation: Wine's RichEdit keeps no justified
// alignment and answers left for it.
#include <gtest/gtest.h>

#include <string>

#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/win/richedit_peer.h"

namespace {

// Paragraphs of mixed formats in the vocabulary both readers share.
std::string SampleRtf() {
  std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}{\\f2\\froman Times "
      "New Roman;}}"
      "{\\colortbl;\\red192\\green0\\blue0;\\red0\\green96\\blue160;}\n";
  const char* const kWords[] = {
      "It", "is",         "a",  "truth", "universally", "acknowledged,", "that", "a",  "single", "man",
      "in", "possession", "of", "a",     "good",        "fortune",       "must", "be", "in",     "want"};
  const char* const kParagraphs[] = {"\\pard\\ql ", "\\pard\\qc\\li720 ", "\\pard\\qr\\ri1440 ",
                                     "\\pard\\qj\\li1440\\fi-360 ", "\\pard\\li360\\fi360\\ri360 "};
  int w = 0;
  for (int p = 0; p < 10; ++p) {
    rtf += kParagraphs[p % 5];
    rtf += "\\plain\\f0\\fs20 ";
    for (int i = 0; i < 12; ++i, ++w) {
      std::string run = kWords[w % 20];
      if (w % 3 == 0) run = "{\\b " + run + "}";
      if (w % 4 == 0) run = "{\\i " + run + "}";
      if (w % 5 == 0) run = "{\\ul " + run + "}";
      if (w % 7 == 0) run = "{\\f1\\fs28 " + run + "}";
      if (w % 11 == 0) run = "{\\f2\\cf1 " + run + "}";
      if (w % 13 == 0) run = "{\\cf2\\fs16 " + run + "}";
      rtf += run + " ";
    }
    rtf += "\\par\n";
  }
  return rtf + "}";
}

using RichEditInterop = RichEditPeer;

TEST_F(RichEditInterop, SameCharacterAndParagraphFormats) {
  const std::string rtf = SampleRtf();
  StreamIn(rtf);
  const TRtfRead ours = ReadRtf(rtf, 0, true);
  ASSERT_EQ(ours.Result, kReadDone);
  const TTextHeader& header = ours.Doc->Header;
  const std::string theirText = TheirText();
  LONG at = 0;
  int paragraphs = 0;
  for (const TParagraph* par = ours.Doc->FirstPar; par != nullptr && par->Next != nullptr; par = par->Next) {
    std::string ourParagraph = format_description::OurParFormat(*par);
    // Wine's RichEdit answers left for justified text.
    if (ourParagraph.starts_with("justified")) ourParagraph.replace(0, 9, "left");
    EXPECT_EQ(ourParagraph, TheirParFormat(at)) << "paragraph " << paragraphs;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i, ++at) {
        const char c = line->Text[static_cast<std::size_t>(i)];
        EXPECT_EQ(c + format_description::OurCharFormat(header, line->Attrs[i]),
                  theirText.substr(static_cast<std::size_t>(at), 1) + TheirCharFormat(at))
            << "paragraph " << paragraphs << " character " << i << " '" << c << "'";
      }
    ++at;  // the paragraph mark
    ++paragraphs;
  }
  EXPECT_EQ(paragraphs, 10);
}

}  // namespace
