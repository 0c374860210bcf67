// Our RTF through LibreOffice and back: documents built from the corpus are read, written by our
// writer, converted to RTF by LibreOffice and read again; every character keeps its formats, every
// paragraph its alignment and indents, every table its shape and every picture its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_writer.h"
#include "richtext/formats/wpo_image.h"
#include "richtext/model/par_object_table.h"
#include "tests/richtext/formats/format_description.h"
#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/support/picture_fixture.h"

namespace {

using namespace libreoffice_peer;
using LibreOfficeInterop = PeerTest;
using namespace format_description;

std::string PictureHex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '{' || c == '}') out += '\\';
    out += c;
  }
  return out;
}

// Words in runs of bold, italic, underline, other fonts, sizes and colours.
std::string Runs(const std::string& text) {
  std::istringstream words(Escaped(text));
  std::string word, out;
  for (int i = 1; words >> word; ++i) {
    if (i % 5 == 0) word = "{\\b " + word + "}";
    if (i % 7 == 0) word = "{\\i " + word + "}";
    if (i % 11 == 0) word = "{\\ul " + word + "}";
    if (i % 13 == 0) word = "{\\f1\\fs28 " + word + "}";
    if (i % 17 == 0) word = "{\\f2\\cf1 " + word + "}";
    if (i % 19 == 0) word = "{\\cf2\\fs16 " + word + "}";
    out += (out.empty() ? "" : " ") + word;
  }
  return out;
}

std::string Dib() {
  TDibFixture dib;
  dib.Width = 40;
  dib.Height = 20;
  dib.Bits.assign(40 * 3 * 20, 0x5A);
  return PictureHex(PackedDibBytes(dib));
}

// A metafile that draws a rectangle in a window of 1440 x 720 units.
std::string Metafile() {
  struct TRecord {
    std::uint16_t Function;
    std::vector<std::int16_t> Params;
  };
  const TRecord records[] = {
      {0x020B, {0, 0}}, {0x020C, {720, 1440}}, {0x041B, {600, 1200, 100, 100}}, {0x0000, {}}};
  TByteWriter body;
  std::uint32_t largest = 0;
  for (const TRecord& r : records) {
    const auto words = static_cast<std::uint32_t>(3 + r.Params.size());
    largest = std::max(largest, words);
    body.U32(words);
    body.U16(r.Function);
    for (std::int16_t p : r.Params) body.I16(p);
  }
  constexpr std::uint16_t kHeaderWords = 9;
  TByteWriter wmf;
  wmf.U16(1);
  wmf.U16(kHeaderWords);
  wmf.U16(0x0300);
  wmf.U32(static_cast<std::uint32_t>(kHeaderWords + body.Data().size() / 2));
  wmf.U16(0);
  wmf.U32(largest);
  wmf.U16(0);
  std::vector<std::uint8_t> bytes = wmf.Data();
  bytes.insert(bytes.end(), body.Data().begin(), body.Data().end());
  return PictureHex(bytes);
}

std::string Source(const std::vector<std::string>& p) {
  std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fmodern Courier New;}"
      "{\\f2\\fswiss Arial;}}{\\colortbl;\\red192\\green0\\blue0;\\red0\\green96\\blue160;}"
      "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440\n";
  rtf += "\\pard\\plain\\fs24 " + Runs(p[0]) + "\\par\n";
  rtf += "\\pard\\qc\\li720\\ri720\\plain\\fs24 " + Runs(p[1]) + "\\par\n";
  rtf += "\\pard\\qr\\fi360\\plain\\fs24 " + Runs(p[2]) + "\\par\n";
  rtf += "\\pard\\qj\\li1440\\fi-360\\plain\\fs24 " + Runs(p[3]) + "\\par\n";
  rtf += "\\pard{\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\li720\\fi-360\\plain\\fs24 " + Runs(p[4].substr(0, 80)) +
         "\\par\n";
  rtf += "\\pard{\\pn\\pnlvlbody\\pndec{\\pntxta .}}\\li720\\fi-360\\plain\\fs24 " +
         Runs(p[5].substr(0, 80)) + "\\par\n";
  // A one-column table of three rows.
  for (int row = 0; row < 3; ++row)
    rtf += "\\trowd\\trgaph108\\cellx6000\\pard\\intbl\\plain\\fs24 " + Runs(p[6].substr(row * 20, 20)) +
           "\\cell\\row\n";
  // A table whose first row merges its first two cells, of unequal widths.
  rtf +=
      "\\trowd\\trgaph108\\cellx2000\\clmrg\\cellx5000\\cellx9360\\pard\\intbl\\plain\\fs24 merged\\cell "
      "\\cell " +
      Runs(p[7].substr(0, 30)) + "\\cell\\row\n";
  rtf +=
      "\\trowd\\trgaph108\\cellx2000\\cellx5000\\cellx9360\\pard\\intbl\\plain\\fs24 one\\cell two\\cell "
      "three\\cell\\row\n";
  rtf +=
      "\\pard\\plain\\fs24 A metafile {\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 " +
      Metafile() + "} and a bitmap {\\pict\\dibitmap0\\picwgoal600\\pichgoal300 " + Dib() +
      "} in a line.\\par\n";
  rtf += "\\pard\\plain\\fs24 " + Runs(p[8].substr(0, 60)) +
         "{\\super\\chftn}{\\*\\footnote\\pard\\plain{\\super\\chftn} A note of our own.} goes on.\\par\n";
  rtf += "\\pard\\plain\\fs24 " + Runs(p[9].substr(0, 40)) +
         " {\\*\\bkmkstart place}marked words{\\*\\bkmkend place} end here.\\par\n";
  return rtf + "}";
}

// The number or bullet and the tab LibreOffice writes as text before a list item.
std::size_t ListMarkLength(const TParagraph& par) {
  const TLine* line = par.FirstLine;
  if (line == nullptr) return 0;
  const std::string_view text(line->Text.get(), static_cast<std::size_t>(line->Length));
  const std::size_t tab = text.find('\t');
  if (tab == std::string_view::npos || tab > 4) return 0;
  const std::string_view mark = text.substr(0, tab);
  const bool number =
      mark.size() >= 2 && mark.back() == '.' &&
      mark.substr(0, mark.size() - 1).find_first_not_of("0123456789") == std::string_view::npos;
  return mark == "\xB7" || number ? tab + 1 : 0;
}

// Each paragraph: its alignment and indents, then its text in runs of equal character formats;
// objects are {object}, footnotes {note}, bookmarked text is marked K.
std::vector<std::string> Paragraphs(const TWPRTFText& doc) {
  std::vector<std::string> out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    std::string text = OurParFormat(*par) + ":";
    std::string format;
    std::size_t skip = ListMarkLength(*par);
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        if (skip > 0) {
          --skip;
          continue;
        }
        const TAttr& a = line->Attrs[i];
        if (a.Style & afsIsObject) {
          text += "{object}";
          continue;
        }
        if (a.Style & afsIsFootnote) {
          text += "{note}";
          continue;
        }
        const std::string now = OurCharFormat(doc.Header, a) + ((a.Style & afsBookmark) ? " K" : "");
        if (now != format) text += "[" + now + "]";
        format = now;
        text += line->Text[static_cast<std::size_t>(i)];
      }
    out.push_back(text);
  }
  if (!out.empty() && out.back().find(':') == out.back().size() - 1) out.pop_back();
  return out;
}

// Each row's cell widths in 255ths of the row.
std::vector<std::vector<int>> Rows(const TWPRTFText& doc) {
  std::vector<std::vector<int>> rows;
  bool open = false;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if ((par->Flags & parInTable) == 0) {
      open = false;
      continue;
    }
    if (!open) rows.emplace_back();
    const TParObjectTable* cell = FindTableObject(par);
    rows.back().push_back(cell != nullptr ? cell->Width : -1);
    open = (par->Flags & parCellHasNext) != 0;
  }
  return rows;
}

std::vector<std::pair<int, int>> PictureSizes(const TWPRTFText& doc) {
  std::vector<std::pair<int, int>> sizes;
  for (const TTextObj* object = doc.FirstObject(); object != nullptr; object = object->Next)
    sizes.emplace_back(object->WidthTW, object->HeightTW);
  return sizes;
}

std::vector<std::string> FootnoteTexts(const TWPRTFText& doc) {
  std::vector<std::string> texts;
  for (const auto& note : doc.Footnotes()) texts.push_back(note->Text);
  return texts;
}

// LibreOffice takes a footnote's own mark for the footnote and keeps it as text after it, too.
void DropRepeatedFootnoteMark(std::vector<std::string>& paragraphs) {
  for (std::string& paragraph : paragraphs) {
    const std::size_t note = paragraph.find("{note}");
    if (note == std::string::npos) continue;
    std::size_t mark = paragraph.find_first_not_of("[", note + 6);
    if (paragraph[note + 6] == '[') mark = paragraph.find(']', note) + 1;
    if (mark < paragraph.size() && paragraph[mark] == '#') paragraph.erase(mark, 1);
  }
}

// Differences LibreOffice shows that come from the RTF the system writes, applied to its side:
//   - objects in their private form alone are invisible to other programs, so the document writes
//     its pictures in both forms, as a document saved for other programs does;
//   - list numbers and bullets come back as text before the item, without the list;
//   - a footnote's mark is written as the character it is in the text, which LibreOffice keeps as
//     text after the footnote as well (and so moves what follows in the paragraph by one);
//   - LibreOffice writes a picture's size as a whole-percent scale of the size it gives the picture
//     itself (for a metafile, from its window), so sizes come back within 5 %; a bitmap's
//     goal is written in pixels and scaled, which LibreOffice rounds to its own units, so a bitmap
//     of a few pixels comes back further off (the fixture's has 40 x 20).
TEST_F(LibreOfficeInterop, OurRtfKeepsItsFormatsThroughLibreOffice) {
  RegisterEmbeddedObjectClasses();
  const fs::path dir = FreshFolder("libreoffice-formats");
  const fs::path out = dir / "out";
  fs::create_directories(out);
  const std::vector<std::string> corpus = CorpusParagraphs("moby-dick.txt", 12);
  ASSERT_GE(corpus.size(), 10u);
  const TRtfRead source = ReadRtf(Source(corpus));
  ASSERT_EQ(source.Result, kReadDone);
  for (TTextObj* object = source.Doc->FirstObject(); object != nullptr; object = object->Next)
    if (auto* picture = dynamic_cast<TWPObject*>(object->Object)) picture->WriteRTFMode = wobBoth;
  const fs::path rtf = dir / "ours.rtf";
  std::ofstream(rtf, std::ios::binary) << WriteRtf(*source.Doc);
  ASSERT_TRUE(Convert(rtf, "rtf:Rich Text Format", out, ""));
  const TRtfRead ours = ReadRtf(ReadFile(rtf));
  const TRtfRead theirs = ReadRtf(ReadFile(out / "ours.rtf"));
  ASSERT_EQ(theirs.Result, kReadDone);

  std::vector<std::string> theirParagraphs = Paragraphs(*theirs.Doc);
  DropRepeatedFootnoteMark(theirParagraphs);
  const std::vector<std::string> ourParagraphs = Paragraphs(*ours.Doc);
  EXPECT_EQ(ourParagraphs, Paragraphs(*source.Doc));
  ASSERT_EQ(theirParagraphs.size(), ourParagraphs.size());
  for (std::size_t i = 0; i < ourParagraphs.size(); ++i)
    EXPECT_EQ(theirParagraphs[i], ourParagraphs[i]) << "paragraph " << i;

  const std::vector<std::vector<int>> ourRows = Rows(*ours.Doc), theirRows = Rows(*theirs.Doc);
  ASSERT_EQ(theirRows.size(), ourRows.size());
  EXPECT_EQ(ourRows.size(), 5u);
  for (std::size_t r = 0; r < ourRows.size(); ++r) {
    ASSERT_EQ(theirRows[r].size(), ourRows[r].size()) << "row " << r;
    for (std::size_t c = 0; c < ourRows[r].size(); ++c)
      EXPECT_NEAR(theirRows[r][c], ourRows[r][c], 1) << "row " << r << " cell " << c;
  }
  const std::vector<std::pair<int, int>> ourPictures = PictureSizes(*ours.Doc);
  const std::vector<std::pair<int, int>> theirPictures = PictureSizes(*theirs.Doc);
  EXPECT_EQ(ourPictures, (std::vector<std::pair<int, int>>{{1440, 720}, {600, 300}}));
  ASSERT_EQ(theirPictures.size(), ourPictures.size());
  for (std::size_t i = 0; i < ourPictures.size(); ++i) {
    EXPECT_NEAR(theirPictures[i].first, ourPictures[i].first, ourPictures[i].first / 20) << "picture " << i;
    EXPECT_NEAR(theirPictures[i].second, ourPictures[i].second, ourPictures[i].second / 20)
        << "picture " << i;
  }
  EXPECT_EQ(FootnoteTexts(*theirs.Doc), FootnoteTexts(*ours.Doc));
  EXPECT_EQ(FootnoteTexts(*ours.Doc), std::vector<std::string>{"A note of our own."});
}

}  // namespace
