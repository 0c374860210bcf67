// Web pages the editor opens as plain text, saved again and read by LibreOffice: the page still is
// in the character set it declares, so LibreOffice shows its letters and its markup.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "richtext/formats/text_reader.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/plain_round_trip.h"

namespace {

using namespace libreoffice_peer;

class TextPageLibreOffice : public PeerTest {};

TEST_F(TextPageLibreOffice, ItReadsTheLettersOfASavedPage) {
  const std::string chapter = "Chapter 17\xE2\x80\x94the end\xE2\x80\xA6 caf\xC3\xA9";
  const struct {
    const char* Name;
    std::string Page;
  } pages[] = {
      {"declared",
       "<html><head><meta charset=\"utf-8\"></head>\n<body><p>" + chapter + "</p></body></html>\n"},
      {"content_type",
       "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n</head>"
       "<body><p>" +
           chapter + "</p></body></html>\r\n"},
  };
  const fs::path dir = FreshFolder("text_pages");
  for (const auto& page : pages) {
    SCOPED_TRACE(page.Name);
    TWPRTFText doc;
    doc.DBCSMode = wpdb_Enabled;
    TWPTextReader reader;
    ASSERT_EQ(ReadDocument(doc, reader, page.Page), kReadDone);
    std::uint8_t result = kWriteFailed;
    const fs::path saved = dir / (std::string(page.Name) + ".html");
    std::ofstream(saved, std::ios::binary) << WritePlainText(doc, true, result, true);
    ASSERT_EQ(result, kWriteDone);
    ASSERT_TRUE(Convert(saved, "txt:Text (encoded):UTF8", dir / "out"));
    const std::string text = ReadFile(dir / "out" / (std::string(page.Name) + ".txt"));
    EXPECT_NE(text.find(chapter), std::string::npos) << text;
    EXPECT_EQ(text.find("/p>"), std::string::npos) << "markup shown as text: " << text;
  }
}

}  // namespace
