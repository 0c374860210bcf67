// LibreOffice as a peer: it turns documents built from the shared corpus into RTF and into text in
// the Windows code page; the RTF read here must show the text LibreOffice shows, paragraph by
// paragraph. Known deviations, each applied to both sides:
//   - list numbers and bullets: LibreOffice writes them as text before the item in its RTF and as
//     an indented mark in its text; the mark and the blanks around it are left out;
//   - the paragraph mark that closes the RTF leaves one empty paragraph at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/memory_stream.h"
#include "richtext/formats/text_reader.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_fixture.h"

namespace {

using namespace libreoffice_peer;
using LibreOfficeInterop = PeerTest;

// Every fifth word bold, every seventh italic, every eleventh underlined.
std::string Formatted(const std::string& text) {
  std::istringstream words(HtmlEscaped(text));
  std::string word, out;
  for (int i = 1; words >> word; ++i) {
    if (i % 5 == 0) word = "<b>" + word + "</b>";
    if (i % 7 == 0) word = "<i>" + word + "</i>";
    if (i % 11 == 0) word = "<u>" + word + "</u>";
    out += (out.empty() ? "" : " ") + word;
  }
  return out;
}

// A document with headings, lists, a table and character formats, in the corpus's own code page.
std::string BuildDocument(const std::vector<std::string>& paragraphs) {
  std::string html = "<html><head><meta charset=\"windows-1252\"></head><body>\n";
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const std::string& p = paragraphs[i];
    switch (i % 6) {
      case 0:
        html += "<h" + std::to_string(1 + i / 6 % 3) + ">" + HtmlEscaped(p.substr(0, p.find(' ', 30))) +
                "</h1>\n";
        html += "<p>" + Formatted(p) + "</p>\n";
        break;
      case 1:
        html += "<ul><li>" + HtmlEscaped(p.substr(0, 50)) + "</li><li>" + Formatted(p.substr(50)) +
                "</li></ul>\n";
        break;
      case 2:
        html += "<ol><li>" + HtmlEscaped(p) + "</li><li>second</li></ol>\n";
        break;
      case 3: {
        std::istringstream words(HtmlEscaped(p));
        std::string word;
        html += "<table border=\"1\">";
        for (int row = 0; row < 3; ++row) {
          html += "<tr>";
          for (int cell = 0; cell < 3 && words >> word; ++cell) html += "<td>" + word + "</td>";
          html += "</tr>";
        }
        html += "</table>\n";
        break;
      }
      case 4:
        html +=
            "<p style=\"text-align:center\"><span style=\"color:#c00000;font-size:14pt;font-family:Courier "
            "New\">" +
            HtmlEscaped(p) + "</span></p>\n";
        break;
      default:
        html += "<p>" + Formatted(p) + "</p>\n";
    }
  }
  return html + "</body></html>\n";
}

TEST_F(LibreOfficeInterop, ItsRtfShowsItsText) {
  const fs::path dir = FreshFolder("libreoffice");
  std::vector<fs::path> inputs;
  for (const char* file : {"pride-and-prejudice.txt", "moby-dick.txt"}) {
    const std::vector<std::string> paragraphs = CorpusParagraphs(file, 24);
    ASSERT_GE(paragraphs.size(), 12u) << file;
    inputs.push_back(dir / (fs::path(file).stem().string() + ".html"));
    std::ofstream(inputs.back(), std::ios::binary) << BuildDocument(paragraphs);
  }
  ASSERT_TRUE(ConvertAll(inputs, "rtf:Rich Text Format", dir, "HTML (StarWriter)"));
  ASSERT_TRUE(ConvertAll(inputs, "txt:Text (encoded):MS_1252,CRLF", dir, "HTML (StarWriter)"));
  for (const fs::path& input : inputs) {
    fs::path rtf = input, txt = input;
    rtf.replace_extension(".rtf");
    txt.replace_extension(".txt");
    const TRtfRead ours = ReadRtf(ReadFile(rtf));
    ASSERT_EQ(ours.Result, kReadDone) << rtf;
    TWPRTFText theirs;
    TWPTextReader reader;
    ASSERT_EQ(ReadDocument(theirs, reader, ReadFile(txt)), kReadDone);
    const std::vector<std::string> expected = VisibleParagraphs(theirs);
    const std::vector<std::string> actual = VisibleParagraphs(*ours.Doc);
    ASSERT_GT(expected.size(), 30u);
    EXPECT_EQ(actual, expected) << rtf;
  }
}

}  // namespace
