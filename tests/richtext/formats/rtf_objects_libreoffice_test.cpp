// Pictures and bookmarks of other programs' RTF as LibreOffice reads them before and after our save.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "richtext/formats/wpo_image.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/support/picture_fixture.h"

namespace {

using namespace libreoffice_peer;
using RtfObjectsLibreOffice = PeerTest;

std::string HexOf(const std::vector<std::uint8_t>& bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t byte : bytes) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
  }
  return out;
}

std::size_t Occurrences(const std::string& text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// A PNG as WordPad writes it; the same as LibreOffice and Word write it, for readers of shapes, with
// a metafile for the others; a bookmark over text, and a link.
TEST_F(RtfObjectsLibreOffice, PicturesAndBookmarksStayThroughOurSave) {
  RegisterEmbeddedObjectClasses();
  const std::string png = HexOf(PngBytes(2, 2, 2, {0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 255, 255, 255}));
  const std::string rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\pard Plain "
      "{\\pict\\pngblip\\picw2\\pich2\\picwgoal600"
      "\\pichgoal600 " +
      png + "} for shapes {\\*\\shppict{\\pict\\pngblip\\picw2\\pich2\\picwgoal900\\pichgoal900 " + png +
      "}}{\\nonshppict{\\pict\\wmetafile8\\picw2\\pich2\\picwgoal900\\pichgoal900 " +
      HexOf(WindowsMetafileBytes()) +
      "}} then {\\*\\bkmkstart mark}marked{\\*\\bkmkend mark} and "
      "{\\field{\\*\\fldinst HYPERLINK \"http://example.com/\"}{\\fldrslt link text}}.\\par}";
  const fs::path dir = FreshFolder("rtf-objects");
  fs::create_directories(dir / "out");
  std::ofstream(dir / "theirs.rtf", std::ios::binary) << rtf;
  const TRtfRead read = ReadRtf(rtf);
  std::ofstream(dir / "ours.rtf", std::ios::binary) << WriteRtf(*read.Doc);
  ASSERT_TRUE(ConvertAll({dir / "theirs.rtf", dir / "ours.rtf"}, "fodt", dir / "out"));
  const std::string theirs = ReadFile(dir / "out" / "theirs.fodt");
  const std::string ours = ReadFile(dir / "out" / "ours.fodt");
  ASSERT_EQ(Occurrences(theirs, "<draw:image"), 2U);
  EXPECT_EQ(Occurrences(ours, "<draw:image"), 2U);
  ASSERT_EQ(Occurrences(theirs, "<text:bookmark-start text:name=\"mark\""), 1U);
  EXPECT_EQ(Occurrences(ours, "<text:bookmark-start text:name=\"mark\""), 1U);
  EXPECT_NE(ours.find("link text"), std::string::npos);
}

}  // namespace
