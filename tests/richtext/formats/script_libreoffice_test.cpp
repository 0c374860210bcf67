// LibreOffice as a peer for text in other scripts: its RTF of a page holding the scripts of the
// single-byte Windows code pages reads whole with the same letters, and what the RTF writer makes of
// that document and of a windows-1251 page LibreOffice reads with the same letters again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/memory_stream.h"
#include "richtext/formats/rtf_writer.h"
#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/richtext/formats/script_letters.h"

namespace {

using namespace libreoffice_peer;
using ScriptLibreOffice = PeerTest;
using namespace script_letters;

constexpr const char* kCyrillicLetters = "Привет, мир! Съешь же ещё этих мягких булок";
// The same words in Windows-1251.
constexpr const char* kCyrillicBytes =
    "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xD1\xFA\xE5\xF8\xFC \xE6\xE5 \xE5\xF9\xB8 \xFD\xF2\xE8\xF5 "
    "\xEC\xFF\xE3\xEA\xE8\xF5 \xE1\xF3\xEB\xEE\xEA";

TEST_F(ScriptLibreOffice, ItsRtfReadsWholeAndOursReadsBackInIt) {
  const fs::path dir = FreshFolder("scripts");
  std::vector<std::string> lines;
  std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\n";
  // Vietnamese is left out: LibreOffice writes its letters precomposed, the document holds them as
  // letter and tone mark, and both are the same text.
  for (const TScriptLine& line : kScriptLines) {
    if (std::string_view(line.Script) == "Vietnamese") continue;
    lines.emplace_back(line.Text);
    html += std::string("<p>") + line.Text + "</p>\n";
  }
  std::ofstream(dir / "scripts.html", std::ios::binary) << html + "</body></html>\n";
  ASSERT_TRUE(Convert(dir / "scripts.html", "rtf:Rich Text Format", dir));

  TRtfRead theirs = ReadRtf(ReadFile(dir / "scripts.rtf"));
  EXPECT_EQ(theirs.Result, kReadDone);
  EXPECT_EQ(LetterLines(*theirs.Doc), lines);

  THtmlRead cyrillic = ReadHtml(std::string("<meta charset=\"windows-1251\"><p>") + kCyrillicBytes + "</p>");
  ASSERT_EQ(cyrillic.Result, kReadDone);
  ASSERT_EQ(Letters(*cyrillic.Doc), kCyrillicLetters);

  std::ofstream(dir / "ours-scripts.rtf", std::ios::binary) << WriteRtf(*theirs.Doc);
  std::ofstream(dir / "ours-cyrillic.rtf", std::ios::binary) << WriteRtf(*cyrillic.Doc);
  const fs::path back = dir / "back";
  fs::create_directories(back);
  ASSERT_TRUE(ConvertAll({dir / "ours-scripts.rtf", dir / "ours-cyrillic.rtf"},
                         "txt:Text (encoded):UTF8,CRLF", back));
  EXPECT_EQ(TextLines(ReadFile(back / "ours-scripts.txt")), lines);
  EXPECT_EQ(TextLines(ReadFile(back / "ours-cyrillic.txt")), std::vector<std::string>{kCyrillicLetters});
}

}  // namespace
