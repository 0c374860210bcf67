// Our RTF streamed into Wine's RichEdit: the control shows our text and nothing else (no private
// destination, no document information), hidden runs stay hidden, and every character has the
// bold, italic and underline marks, font, size and colour it has in our document.
#include <gtest/gtest.h>

#include <string>

#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/richtext/formats/win/richedit_peer.h"

namespace {

using RichEditWriter = RichEditPeer;

// Runs of every format both controls share, a hidden run, text that needs escapes, a bookmark, a
// footnote, numbering, tab stops and a border: what our writer puts in groups of its own.
constexpr const char* kSource =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fmodern Courier New;}"
    "{\\f2\\fswiss Arial;}}{\\colortbl;\\red192\\green0\\blue0;\\red0\\green96\\blue160;}"
    "{\\info{\\title The title}{\\subject The subject}{\\comment The comment}}\n"
    "\\pard\\plain\\fs24 It is a {\\b truth} {\\i universally} {\\ul acknowledged}, that a "
    "{\\f1\\fs28 single} {\\f2\\cf1 man} in {\\cf2\\fs16 possession} of a good fortune\\par\n"
    "\\pard\\qc\\li720\\plain\\fs20 must be {\\v hidden words }in want of a {\\b\\i\\ul\\cf2 wife}.\\par\n"
    "\\pard\\tx1440\\tx2880\\plain\\fs24 Braces \\{ and \\} and a backslash \\\\ stay text.\\par\n"
    "\\pard\\brdrb\\brdrs\\brdrw10\\plain\\fs24 {\\*\\bkmkstart mark}Marked{\\*\\bkmkend mark} words and a "
    "note{\\super\\chftn}{\\*\\footnote\\pard\\plain{\\super\\chftn} The note's text.}.\\par\n"
    "\\pard{\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\li720\\fi-360\\plain\\fs24 A listed item\\par\n"
    "\\pard\\plain\\fs24 The end.\\par}";

TEST_F(RichEditWriter, ShowsOurTextAndFormatsAndNothingElse) {
  const TRtfRead source = ReadRtf(kSource, 0, true);
  ASSERT_EQ(source.Result, kReadDone);
  ASSERT_EQ(source.Doc->Header.Title, "The title");
  const std::string rtf = WriteRtf(*source.Doc);
  StreamIn(rtf);
  const TRtfRead ours = ReadRtf(rtf, 0, true);
  const TTextHeader& header = ours.Doc->Header;
  std::string ourText;
  for (const TParagraph* par = ours.Doc->FirstPar; par != nullptr; par = par->Next) {
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      ourText.append(line->Text.get(), static_cast<std::size_t>(line->Length));
    if (par->Next != nullptr) ourText += '\r';
  }
  // The paragraph mark that ends the file closes RichEdit's last paragraph; ours opens an empty one.
  if (ourText.ends_with('\r')) ourText.pop_back();
  const std::string theirText = TheirText();
  ASSERT_EQ(theirText, ourText) << rtf;
  LONG at = 0;
  for (const TParagraph* par = ours.Doc->FirstPar; par != nullptr; par = par->Next) {
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i, ++at) {
        const TAttr& a = line->Attrs[i];
        DWORD effects = 0;
        const std::string theirs = TheirCharFormat(at, &effects);
        const char c = line->Text[static_cast<std::size_t>(i)];
        EXPECT_EQ(c + format_description::OurCharFormat(header, a),
                  theirText[static_cast<std::size_t>(at)] + theirs)
            << "character " << at;
        EXPECT_EQ((effects & CFE_HIDDEN) != 0, (a.Style & afsHidden) != 0)
            << "character " << at << " '" << c << "'";
      }
    ++at;  // the paragraph mark
  }
}

}  // namespace
