// Hyperlinks of other programs' RTF as LibreOffice reads them, before and after our read and save: a
// link other programs follow stays one, to the same address, with the same text and no address
// shown; a script address stays the text it was, which nothing follows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/richtext/formats/flat_links.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"

namespace {

using namespace libreoffice_peer;
using RtfLinksLibreOffice = PeerTest;

struct TLink {
  std::string Instruction, Result;
};

struct TLinkCase {
  const char* Name;
  std::vector<TLink> Links;  // in one paragraph, a paragraph without links after it
  bool Followable;
};

std::string Rtf(const TLinkCase& c) {
  std::string rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}{\\colortbl;\\red0\\green0\\blue255;}\\pard See";
  for (const TLink& link : c.Links)
    rtf += " {\\field{\\*\\fldinst{" + link.Instruction + "}}{\\fldrslt{" + link.Result + "}}} and";
  return rtf + " more.\\par\\pard Last\\par}";
}

const std::vector<TLinkCase>& Cases() {
  static const std::vector<TLinkCase> cases = {
      // LibreOffice's way; a result of two runs.
      {"web",
       {{"HYPERLINK \"http://example.com/a?b=1&c=2\" ", "\\ul\\cf1 the page"},
        {"HYPERLINK \"https://example.org/x#part\"", "{\\ul mail }{\\b\\ul here}"}},
       true},
      // A path with backslashes, an address with braces, one with a letter beyond ASCII.
      {"paths",
       {{"HYPERLINK \"C:\\\\dir\\\\file.doc\"", "file"},
        {"HYPERLINK \"mailto:a@b.example?subject=\\{x\\}\"", "mail"},
        {"HYPERLINK \"http://example.com/caf\\'e9\"", "caf\\'e9"}},
       true},
      // Word's links to a place: in this document, and in another one.
      {"places",
       {{"HYPERLINK \\\\l \"here\"", "in here"},
        {"HYPERLINK \"http://example.com/p\" \\\\l \"part\"", "there"}},
       true},
      // An address longer than any the reader kept before.
      {"long", {{"HYPERLINK \"http://example.com/" + std::string(900, 'q') + "\"", "long"}}, true},
      // Scripts stay text, whatever their case and blanks.
      {"script",
       {{"HYPERLINK \"javascript:alert(1)\"", "click"},
        {"HYPERLINK \" JavaScript:alert(2)\"", "this"},
        {"HYPERLINK \"vbscript:msgbox\"", "that"}},
       false},
  };
  return cases;
}

TEST_F(RtfLinksLibreOffice, LinksStayLinksToTheSameAddressWithTheSameText) {
  const fs::path dir = FreshFolder("rtf-links");
  std::vector<fs::path> files;
  for (const TLinkCase& c : Cases()) {
    const std::string rtf = Rtf(c);
    files.push_back(dir / (std::string(c.Name) + "-theirs.rtf"));
    std::ofstream(files.back(), std::ios::binary) << rtf;
    TRtfRead read = ReadRtf(rtf, 0, true);
    const std::string saved = WriteRtf(*read.Doc);
    files.push_back(dir / (std::string(c.Name) + "-ours.rtf"));
    std::ofstream(files.back(), std::ios::binary) << saved;
    // Our reader reads the save as it read the file: the link's text, and its address hidden.
    EXPECT_EQ(Runs(*ReadRtf(saved, 0, true).Doc), Runs(*read.Doc)) << c.Name;
  }
  ASSERT_TRUE(ConvertAll(files, "fodt", dir / "out"));
  for (const TLinkCase& c : Cases()) {
    const std::string name = c.Name;
    const TFlatLinks theirs(ReadFile(dir / "out" / (name + "-theirs.fodt")));
    const TFlatLinks ours(ReadFile(dir / "out" / (name + "-ours.fodt")));
    ASSERT_FALSE(theirs.Links.empty()) << name;
    EXPECT_EQ(ours.Links, c.Followable ? theirs.Links : std::vector<std::string>{}) << name;
    EXPECT_EQ(ours.Paragraphs, theirs.Paragraphs) << name;
  }
}

}  // namespace
